#include "core/navigators/Navigation.h"

#include <stdexcept>

#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/dispatch/ContextConfiguration.h"
#include "core/ports/IInputScreen.h"
#include "core/ports/IViewController.h"
#include "platform/Log.h"

namespace Navigation {

AppModel& Model() {
    AppModel* model = Context::GetModel();
    if (!model)
        throw std::runtime_error("no running model");
    return *model;
}

bool IsHorizontalWorkflow() {
    return ContextConfiguration().GetCurrentScene() ==
           QLatin1String(ContextConfiguration::ZEV_SCENE_NAME);
}

bool IsVerticalWorkflow() {
    return ContextConfiguration().GetCurrentScene() ==
           QLatin1String(ContextConfiguration::DIZ_SCENE_NAME);
}

bool RequireHorizontalWorkflow(Actions::ID command) {
    if (IsHorizontalWorkflow())
        return true;
    platform::Log::warning(
        lcCore(), QStringLiteral("%1 is a horizontal workflow command; ignored in %2")
                      .arg(Actions::NameOf(command), ContextConfiguration().GetCurrentScene()));
    return false;
}

IGUIScenes* Scenes() {
    return Context::GetGUIScenes();
}

namespace {

class NoScreens : public IWorkflowScreens {
public:
    void ClearMultiPointMeasurements() override {}
    void OpenMultipleFeetResult() override {}
    void ShowMachineModel(int) override {}
    void SetConfigurationReturnScene(ScenePtr) override {}
    void SetMachineListReturnScene(ScenePtr) override {}
};

}  // namespace

IWorkflowScreens& WorkflowScreens() {
    static NoScreens none;
    IWorkflowScreens* screens = Context::GetWorkflowScreens();
    return screens ? *screens : none;
}

ScenePtr SceneOf(IGUIScenes::Scene kind) {
    const IGUIScenes* scenes = Scenes();
    return scenes ? scenes->GetScene(kind) : nullptr;
}

bool IsSceneOf(const ScenePtr& scene, IGUIScenes::Scene kind) {
    const IGUIScenes* scenes = Scenes();
    return scene && scenes && scenes->IsSceneOf(*scene, kind);
}

void MoveCamera(IGUIScenes::Scene kind, IGUIScenes::Viewpoint viewpoint) {
    const IGUIScenes* scenes = Scenes();
    if (!scenes)
        return;
    const ScenePtr scene = scenes->GetScene(kind);
    const PerspectivePtr perspective = scenes->GetPerspective(viewpoint);
    if (scene && perspective)
        scene->GoToPerspective(perspective);
}

IInputScreen* ActiveInputScreen(Actions::ID command) {
    IViewController* views = Context::GetViews();
    IInputScreen* screen = views ? views->GetActiveInputScreen() : nullptr;
    if (!screen)
        platform::Log::warning(lcCore(),
                               QStringLiteral("%1 on %2, which is no input screen; nothing stored")
                                   .arg(Actions::NameOf(command),
                                        QVariant::fromValue(Model().activeView()).toString()));
    return screen;
}

void WarnNotScene(const QVariant& data) {
    platform::Log::warning(lcCore(), QStringLiteral("Trying to go to scene %1 that is not IScene.")
                                         .arg(CommandData::Describe(data)));
}

bool ResampleConfirmed() {
    AppModel& model = Model();
    if (model.ConfirmRemeasurePopup() != AppModel::PopupState::INACTIVE)
        return true;
    // The popup's confirmation dispatches the command again.
    model.SetConfirmRemeasurePopup(AppModel::PopupState::ACTIVE);
    return false;
}

void ClearMeasurement() {
    AppModel& model = Model();
    model.Saved = false;
    model.SetCurrentMeasurementPointIndex(-1);
    model.SetSamplesLeft(-1);
    // Points not taken yet are empty slots.
    for (const MeasurementPtr& point : model.MeasurementPoints()) {
        if (point)
            point->reset();
    }
}

void DiscardSamples(const QVariant& data) {
    AppModel& model = Model();
    model.SetCurrentMeasurementPointIndex(CommandData::IntegerValue(data).value_or(-1));
    model.SetSamplesLeft(-1);
}

void DoAction(Actions::ID command, const QVariant& data) {
    Context::DoAction(command, data);
}

void ChangeView(AppModel::ViewId view) {
    Context::DoAction(Actions::ID::changeView, CommandData::FromView(view));
}

void GoToScene(const ScenePtr& scene) {
    Context::DoAction(Actions::ID::GoToScene, CommandData::FromScene(scene));
}

}  // namespace Navigation
