/*
 * Gives command handlers their common steps: reaching the running model and the scenes, telling
 * which workflow runs, turning typed text into a value to store, and dispatching follow-up
 * commands. No state is kept here between calls; it lives behind Context and in the AppModel, so
 * the helpers look both up afresh. Typed text passes through InputToFloat, is rounded in
 * EnteredValue, and is then either rescaled as an angle or handed to Convert. A missing scene,
 * screen or view yields null or an object that does nothing, whereas a missing model makes Model()
 * throw.
 */
#include "core/navigators/Navigation.h"

#include <cmath>
#include <stdexcept>

#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/dispatch/ContextConfiguration.h"
#include "core/formats/InvariantNumber.h"
#include "core/formats/Unit.h"
#include "core/formats/UnitSystem.h"
#include "core/formats/ValueFormats.h"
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

// The name is compared at each call, so the answer follows a change of scene. Under a third scene
// name both this and IsVerticalWorkflow are false.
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
    // Static because a reference to it is returned and has to outlive the call; it has no state,
    // so all callers can share it.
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
    // A missing view controller ends here too, as a null screen. The log text asks Model() for the
    // active view, so getting null back still needs a running model.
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
    // The popup state is the memory between the two presses: the first finds INACTIVE, raises the
    // popup and returns false, the second finds another state and returns true. The state is not
    // put back here.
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
    // A whole number such as 2 becomes the due point. Unlike ClearMeasurement, this leaves the
    // readings of the points alone.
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

float InputToFloat(const QString& text) {
    // Text that does not parse cannot be told from a typed 0 here; DizNavigator::Convert keeps the
    // two apart with NaN.
    return static_cast<float>(InvariantNumber::TryParseAny(text).value_or(0.0));
}

float Convert(float value, const IInputScreen& screen) {
    const UnitSystem system = Context::UnitSystem();
    // Both conditions are needed: in the metric system the primary unit is used even on a screen
    // that enters mils.
    const Unit unit = system == UnitSystem::IMPERIAL && screen.EntersMils()
                          ? UnitSystems::GetSecondary(system)
                          : UnitSystems::GetPrimary(system);
    return static_cast<float>(Units::ToMM(unit, value));
}

// Rounding comes before the conversion, so it applies to the number as typed and the stored mm may
// have more decimals. A typed 0.125 becomes 12.5, then 12, then 0.12, while 0.375 becomes 37.5,
// then 38, then 0.38.
float EnteredValue(const QString& text, const IInputScreen& screen) {
    // Two decimals, a tie to the even neighbour (the default rounding mode).
    const float value =
        static_cast<float>(std::nearbyint(static_cast<double>(InputToFloat(text)) * 100.0) / 100.0);
    const AppModel::ViewId view = screen.InputViewId();
    if (view == AppModel::ViewId::TOVA || view == AppModel::ViewId::TOHA) {
        // Coupling angle targets are typed per 100 mm or per inch, not converted as lengths.
        if (Context::UnitSystem() == UnitSystem::METRIC)
            return value;
        // Brings an imperial entry to the scale that the metric branch returns unchanged, so both
        // systems store the same kind of number.
        return value * AngleErrorFormat::AnglePerMetricDistance() /
               AngleErrorFormat::AnglePerImperialDistance();
    }
    return Convert(value, screen);
}

}  // namespace Navigation
