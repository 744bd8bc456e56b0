/*
 * Stores the distances and bolt circle, fills the three points and then asks for the result view,
 * in that order, so the result view opens on complete data.
 */
#include "view/sim/diz/DIZDataSimulatorControllerScript.h"

#include "core/dispatch/Context.h"

DIZDataSimulatorControllerScript::DIZDataSimulatorControllerScript(
    DataSimulator* simulator, DizMachineDimensionsModel* dimensions, AppModel* model,
    QObject* parent)
    : DataSimulatorController(simulator, dimensions, model, parent) {}

void DIZDataSimulatorControllerScript::StoreDistances() {
    // The downcast holds because the constructor accepts only a DizMachineDimensionsModel.
    auto* dims = static_cast<DizMachineDimensionsModel*>(dimensions_);
    if (!dims)
        return;
    dims->SetS2M(_defaultS2M);
    dims->SetC2M(_defaultC2M);
    dims->SetMachineDiameter(_defaultDiameter);
    dims->SetNumberOfBolts(_defaultBolts);
}

void DIZDataSimulatorControllerScript::SetSampleData() {
    SetMeasurements();
    // Only the R and Y readings are written; the X values of the points stay untouched.
    WritePoints({Reading::MR, Reading::MY, Reading::SR, Reading::SY});
    Context::DoAction(Actions::ID::changeView, QVariant::fromValue(AppModel::ViewId::RESULT));
    emit changed();
}
