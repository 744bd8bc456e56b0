/*
 * Writes all six readings of the chosen set into the three points, either quietly when a tolerance
 * is picked or as part of going to the result. Both routes run through SetSampleData(), whose flag
 * decides whether distances are stored and the view and scene are changed.
 */
#include "view/sim/zev/ZevDataSimulatorController.h"

#include "core/dispatch/Context.h"
#include "platform/Log.h"

ZevDataSimulatorController::ZevDataSimulatorController(DataSimulator* simulator,
                                                       ZevMachineDimensionsModel* dimensions,
                                                       AppModel* model, const IGUIScenes* scenes,
                                                       QObject* parent)
    : DataSimulatorController(simulator, dimensions, model, parent), scenes_(scenes) {}

void ZevDataSimulatorController::StoreDistances() {
    auto* dims = static_cast<ZevMachineDimensionsModel*>(dimensions_);
    if (!dims)
        return;
    dims->SetS2M(_defaultS2M);
    dims->SetC2M(_defaultC2M);
    dims->SetM2F(_defaultM2F);
    dims->SetF2F(_defaultF2F);
}

void ZevDataSimulatorController::UpdateChosenTolerance(int i) {
    // The base call has to come first: it stores the new set index that WritePoints() then loads
    // from.
    DataSimulatorController::UpdateChosenTolerance(i);
    SetSampleData(false);
}

void ZevDataSimulatorController::SetSampleData(bool setScene) {
    if (setScene)
        SetMeasurements();
    // WritePoints() ends on point 3, so the panel's current point is kept and put back afterwards.
    const int before = _point;
    WritePoints({Reading::MR, Reading::MY, Reading::MX, Reading::SR, Reading::SY, Reading::SX});
    SetMeasurementPoint(before);
    if (setScene) {
        Context::DoAction(Actions::ID::changeView, QVariant::fromValue(AppModel::ViewId::RESULT));
        // The view and the scene are switched by separate actions. Without a result scene the view
        // change has already been dispatched, and only the scene change is replaced by a warning.
        const ScenePtr scene = scenes_ ? scenes_->GetScene(IGUIScenes::Scene::Result) : nullptr;
        if (scene)
            Context::DoAction(Actions::ID::GoToScene, QVariant::fromValue(scene));
        else
            platform::Log::warning(lcSim(), QStringLiteral("Simulator: no result scene to go to"));
    }
    emit changed();
}
