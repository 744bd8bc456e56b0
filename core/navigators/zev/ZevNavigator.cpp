/*
 * Handles the horizontal workflow's commands: GetNavigator builds a table that maps each command
 * id to a method here, and the methods change the shared AppModel, the active view and the active
 * scene. A side trip saves the view and scene it starts from, and its exit method goes back to
 * them and empties the scene slot so that the next trip can fill it. Unset distances and target
 * values are NaN throughout. That decides whether a distance must be typed first, which view
 * follows a resample and whether a kind of target values still counts as chosen.
 */
#include "core/navigators/zev/ZevNavigator.h"

#include <cmath>
#include <limits>

#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "core/dispatch/AppController.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/formats/InvariantNumber.h"
#include "core/formats/ValueFormats.h"
#include "core/navigators/GlobalNavigator.h"
#include "core/navigators/Navigation.h"
#include "core/navigators/zev/SoftFootNavigator.h"
#include "core/ports/IInputScreen.h"
#include "platform/Log.h"

using ID = Actions::ID;
using ViewId = AppModel::ViewId;
using Scene = IGUIScenes::Scene;
using Viewpoint = IGUIScenes::Viewpoint;

namespace {

// Marks a value as not entered, since 0 is a valid entry. Test for it with std::isnan: NaN
// compares unequal even to itself.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// One entered value is enough to return false, and a 0 counts as entered: {NaN, 0, NaN, NaN} is
// not all unset.
bool allUnset(std::initializer_list<float> values) {
    for (float v : values) {
        if (!std::isnan(v))
            return false;
    }
    return true;
}

}  // namespace

ZevNavigator::ZevNavigator() {
    navigators.push_back(std::make_shared<SoftFootNavigator>());
}

CommandTable ZevNavigator::GetNavigator() {
    const auto bind = [this](ActionResult (ZevNavigator::*handler)(const QVariant&)) {
        return Navigation::Bind(this, handler);
    };
    // The two confirmations go on to the next view through their own small table.
    const auto nextView = std::make_shared<const CommandTable>(
        CommandTable{{ID::NextView, Actions{&GlobalNavigator::NextView, nullptr}}});
    // Binds a handler whose result names a further command. confirm() returns NextView, and the
    // nested table attached here is where that id has its entry.
    const auto chained = [&](ActionResult (ZevNavigator::*handler)(const QVariant&)) {
        Actions entry = bind(handler);
        entry.nestedNavigator = nextView;
        return entry;
    };
    CommandTable table{
        {ID::ConfirmNumpad, chained(&ZevNavigator::ConfirmNumpad)},
        {ID::ToggleFootLock, bind(&ZevNavigator::ToggleFootLock)},
        {ID::NavigateToTargetValuesCoupling, bind(&ZevNavigator::NavigateToTargetValuesCoupling)},
        {ID::NavigateToTargetValuesFeet, bind(&ZevNavigator::NavigateToTargetValuesFeet)},
        {ID::TargetValuesConfirm, bind(&ZevNavigator::TargetValuesConfirm)},
        {ID::TargetValuesAbort, bind(&ZevNavigator::TargetValuesAbort)},
        {ID::Remeasure, bind(&ZevNavigator::Remeasure)},
        {ID::InitApplication, bind(&ZevNavigator::InitApplication)},
        {ID::NavigateToTargetValues, bind(&ZevNavigator::NavigateToTargetValues)},
        {ID::NavigateToFeetLockAdjust, bind(&ZevNavigator::NavigateToFeetLockAdjust)},
        {ID::NavigateToFeetLockShims, bind(&ZevNavigator::NavigateToFeetLockShims)},
        {ID::Resample, bind(&ZevNavigator::Resample)},
        {ID::FeetLockExit, bind(&ZevNavigator::FeetLockExit)},
        {ID::UnlockFeet, bind(&ZevNavigator::UnlockAllFeet)},
        {ID::GoToScene, bind(&ZevNavigator::GoToScene)},
        {ID::DiscardSamples, bind(&ZevNavigator::DiscardSamples)},
        {ID::NavigateToPdfCreator, bind(&ZevNavigator::NavigateToPdfCreator)},
        {ID::NavigateFromPdfCreator, bind(&ZevNavigator::NavigateFromPdfCreator)},
        {ID::GoToConfiguration, bind(&ZevNavigator::GoToConfiguration)},
        {ID::GoToMachineList, bind(&ZevNavigator::GoToMachineList)},
        {ID::ConfirmNumpadAndReturn, chained(&ZevNavigator::ConfirmNumpadAndReturn)},
    };
    // Uses the list filled by the constructor, so a navigator pushed after this call is not in the
    // returned table.
    for (const auto& navigator : navigators) {
        const CommandTable appended = navigator->GetNavigator();
        AppController::AddNavigator(table, &appended);
    }
    return table;
}

// Null or a model of another kind leaves the pointer null and drops the earlier model. dimension()
// then returns NaN, so all distances count as missing.
void ZevNavigator::SetMachineDimensions(MachineDimensionsModel* model) {
    machineDimensions = qobject_cast<ZevMachineDimensionsModel*>(model);
}

float ZevNavigator::InputToFloat(const QString& text) {
    return Navigation::InputToFloat(text);
}

float ZevNavigator::Convert(float value, const IInputScreen& screen) {
    return Navigation::Convert(value, screen);
}

float ZevNavigator::EnteredValue(const QString& text, const IInputScreen& screen) {
    return Navigation::EnteredValue(text, screen);
}

// Stores the typed text through the active input screen, empties the numpad and asks for the next
// view. Without an input screen nothing changes and the typed text stays. On empty text
// ConfirmNumpad stores 0, a real value, while ConfirmNumpadAndReturn stores NaN and so leaves the
// value unset.
ActionResult ZevNavigator::confirm(ID command, bool emptyIsNaN) {
    AppModel& model = Navigation::Model();
    IInputScreen* screen = Navigation::ActiveInputScreen(command);
    if (!screen)
        return ActionResult::VOID;
    const QString text = model.CurrentNumpadInput();
    screen->StoreInModel(emptyIsNaN && text.isEmpty() ? kNaN : EnteredValue(text, *screen));
    // Emptied only after the value is stored, so that the next input view does not start with this
    // text.
    model.SetCurrentNumpadInput(QString());
    return ActionResult{ID::NextView, {}};
}

ActionResult ZevNavigator::ConfirmNumpad(const QVariant&) {
    return confirm(ID::ConfirmNumpad, false);
}

ActionResult ZevNavigator::ConfirmNumpadAndReturn(const QVariant&) {
    return confirm(ID::ConfirmNumpadAndReturn, true);
}

ActionResult ZevNavigator::GoToScene(const QVariant& data) {
    goToScene(CommandData::Scene(data), data);
    return ActionResult::VOID;
}

// The return scene must be noted before SetActiveScene, while activeScene() is still the scene
// being left. A filled slot is kept: going from the coupling targets straight to the feet targets,
// which share one slot, still leads back to the scene before both.
void ZevNavigator::goToScene(const ScenePtr& scene, const QVariant& data) {
    if (!scene) {
        Navigation::WarnNotScene(data);
        return;
    }
    AppModel& model = Navigation::Model();
    // Each side trip remembers where it started, once, until its exit clears it.
    if (Navigation::IsSceneOf(scene, Scene::Measurement)) {
        if (!model.measurementReturnScene)
            model.measurementReturnScene = model.activeScene();
    } else if (Navigation::IsSceneOf(scene, Scene::TargetValuesCoupling) ||
               Navigation::IsSceneOf(scene, Scene::TargetValuesFeet)) {
        if (!model.targetValuesReturnScene)
            model.targetValuesReturnScene = model.activeScene();
    } else if (Navigation::IsSceneOf(scene, Scene::PdfReport)) {
        if (!model.pdfReturnScene)
            model.pdfReturnScene = model.activeScene();
    }
    model.SetActiveScene(scene);
}

// Reopens the kind of target values already in use. The kind is UNDEFINED until one is chosen, and
// again after resetTargetKindWhenUnset finds nothing entered, so the popup comes back in that
// case.
ActionResult ZevNavigator::NavigateToTargetValues(const QVariant&) {
    AppModel& model = Navigation::Model();
    switch (model.TargetValues) {
        case TargetValuesType::FEET:
            Navigation::DoAction(ID::NavigateToTargetValuesFeet);
            break;
        case TargetValuesType::COUPLING:
            Navigation::DoAction(ID::NavigateToTargetValuesCoupling);
            break;
        default:
            // The user picks the kind first.
            model.SetTargetValuesPopup(AppModel::PopupState::ACTIVE);
    }
    return ActionResult::VOID;
}

ActionResult ZevNavigator::NavigateToTargetValuesCoupling(const QVariant&) {
    Navigation::Model().TargetValues = TargetValuesType::COUPLING;
    // Runs before ChangeView, while the view being left is still the active one; leaveTargetValues
    // restores it.
    Navigation::DoAction(ID::saveReturnView);
    Navigation::ChangeView(ViewId::TV_COUPLING);
    goToScene(Navigation::SceneOf(Scene::TargetValuesCoupling));
    return ActionResult::VOID;
}

ActionResult ZevNavigator::NavigateToTargetValuesFeet(const QVariant&) {
    AppModel& model = Navigation::Model();
    model.TargetValues = TargetValuesType::FEET;
    Navigation::DoAction(ID::saveReturnView);
    Navigation::ChangeView(ViewId::TV_FEET);
    model.SetTargetValuesPopup(AppModel::PopupState::INACTIVE);
    goToScene(Navigation::SceneOf(Scene::TargetValuesFeet));
    return ActionResult::VOID;
}

// Checks only the kind passed in; for UNDEFINED nothing happens. A missing coupling or feet model
// counts as unset.
void ZevNavigator::resetTargetKindWhenUnset(TargetValuesType kind) {
    AppModel& model = Navigation::Model();
    bool unset = false;
    if (kind == TargetValuesType::COUPLING) {
        const Models::TargetValuesCoupling* c = model.targetValuesCoupling;
        unset = !c || allUnset({c->VerticalAngle(), c->VerticalOffset(), c->HorizontalAngle(),
                                c->HorizontalOffset()});
    } else if (kind == TargetValuesType::FEET) {
        // The feet kind also owns two distances. With Fs2F at 300 and all eight foot values NaN
        // the kind stays FEET, because the distance alone counts as entered.
        const Models::TargetValuesFeet* f = model.targetValuesFeet;
        unset = allUnset({dimension(&ZevMachineDimensionsModel::Fs2F),
                          dimension(&ZevMachineDimensionsModel::Fs2Fs)}) &&
                (!f || allUnset({f->VerticalFootM1(), f->VerticalFootM2(), f->VerticalFootS1(),
                                 f->VerticalFootS2(), f->HorizontalFootM1(), f->HorizontalFootM2(),
                                 f->HorizontalFootS1(), f->HorizontalFootS2()}));
    }
    if (unset)
        model.TargetValues = TargetValuesType::UNDEFINED;
}

// The common exit of confirm and abort. The slot is emptied after its last use; if it stayed
// filled, goToScene would keep the old start on the next trip.
void ZevNavigator::leaveTargetValues() {
    AppModel& model = Navigation::Model();
    Navigation::GoToScene(model.targetValuesReturnScene);
    model.targetValuesReturnScene = nullptr;
    Navigation::DoAction(ID::restoreReturnView);
}

ActionResult ZevNavigator::TargetValuesConfirm(const QVariant&) {
    AppModel& model = Navigation::Model();
    // Cleared on every confirmation, even when no value was changed.
    model.Saved = false;
    resetTargetKindWhenUnset(model.TargetValues);
    leaveTargetValues();
    return ActionResult::VOID;
}

// The payload text names the screen being left. The coupling branch keeps the values in the model,
// the feet branch clears its values and both distances, and any other payload leaves the user on
// the screen.
ActionResult ZevNavigator::TargetValuesAbort(const QVariant& data) {
    const QString kind = CommandData::Text(data).value_or(QString());
    if (kind == QLatin1String("coupling")) {
        platform::Log::info(lcCore(), QStringLiteral("Coupling aborted without resetting values."));
        resetTargetKindWhenUnset(TargetValuesType::COUPLING);
    } else if (kind == QLatin1String("feet")) {
        if (machineDimensions) {
            machineDimensions->SetFs2Fs(kNaN);
            machineDimensions->SetFs2F(kNaN);
        }
        if (Models::TargetValuesFeet* feet = Navigation::Model().targetValuesFeet)
            feet->Reset();
        // Must follow the clearing above, because the check reads the same distances and foot
        // values.
        resetTargetKindWhenUnset(TargetValuesType::FEET);
    } else {
        platform::Log::warning(lcCore(),
                               QStringLiteral("Target Values abort called without a payload."));
        return ActionResult::VOID;
    }
    leaveTargetValues();
    return ActionResult::VOID;
}

// Opens a feet-lock view at once when Fs2Fs is known, and otherwise sends the user to type that
// distance first. feetLockView stays set during the detour and is cleared by FeetLockExit.
void ZevNavigator::navigateToFeetLock(Scene scene, ViewId feetLockView, ViewId returnView) {
    // The trip, not the saved return view, decides where the distance entry ends.
    Navigation::Model().feetLockView = feetLockView;
    // Comes first in both cases: on the detour below, goToScene then notes the feet-lock scene as
    // the place to return to from Measurement, provided that slot is empty.
    goToScene(Navigation::SceneOf(scene));
    if (!std::isnan(dimension(&ZevMachineDimensionsModel::Fs2Fs))) {
        Navigation::ChangeView(feetLockView);
        // The return view is given explicitly, so FeetLockExit ends at ALIGNMENT or SHIMS whatever
        // view the trip began on.
        Navigation::DoAction(ID::saveReturnView, CommandData::FromView(returnView));
        return;
    }
    // The stationary-foot distances first, then on to the feet-lock view.
    Navigation::DoAction(ID::saveReturnView);
    Navigation::ChangeView(ViewId::FS2_FS);
    Navigation::MoveCamera(Scene::Measurement, Viewpoint::FootStationaryToFootStationary);
    goToScene(Navigation::SceneOf(Scene::Measurement));
}

ActionResult ZevNavigator::NavigateToFeetLockAdjust(const QVariant&) {
    navigateToFeetLock(Scene::FeetLockAlignment, ViewId::FEET_LOCK_ADJUST, ViewId::ALIGNMENT);
    return ActionResult::VOID;
}

ActionResult ZevNavigator::NavigateToFeetLockShims(const QVariant&) {
    navigateToFeetLock(Scene::FeetlockShims, ViewId::FEET_LOCK_SHIMS, ViewId::SHIMS);
    return ActionResult::VOID;
}

// Flips one foot, given by its index from 0. With four feet, index 2 turns [false, false, false,
// false] into [false, false, true, false], while index 4, a negative index or a payload without a
// number changes nothing.
ActionResult ZevNavigator::ToggleFootLock(const QVariant& data) {
    const auto foot = CommandData::Integer(data);
    AppModel& model = Navigation::Model();
    QList<bool> feet = model.FeetStatus();
    if (!foot || *foot < 0 || *foot >= feet.size())
        return ActionResult::VOID;
    feet[*foot] = !feet[*foot];
    // The list was edited as a copy, so the change reaches the model only through this setter.
    model.SetFeetStatus(feet);
    return ActionResult::VOID;
}

ActionResult ZevNavigator::UnlockAllFeet(const QVariant&) {
    AppModel& model = Navigation::Model();
    QList<bool> feet = model.FeetStatus();
    feet.fill(false);
    model.SetFeetStatus(feet);
    return ActionResult::VOID;
}

// Locks do not outlive the trip: every foot is unlocked before the view changes.
ActionResult ZevNavigator::FeetLockExit(const QVariant& data) {
    UnlockAllFeet(data);
    AppModel& model = Navigation::Model();
    model.feetLockView = ViewId::UNDEFINED;
    const ViewId view = model.ReturnToViewId;
    Navigation::ChangeView(view);
    // Only the way back to SHIMS also changes the scene here; for any other return view just the
    // view changes.
    if (view == ViewId::SHIMS)
        goToScene(Navigation::SceneOf(Scene::Shims));
    return ActionResult::VOID;
}

ActionResult ZevNavigator::Remeasure(const QVariant&) {
    // Null in each slot drops the earlier points while the list keeps its three places.
    Navigation::Model().SetMeasurementPoints({nullptr, nullptr, nullptr});
    Navigation::ChangeView(ViewId::REVIEW);
    return ActionResult::VOID;
}

// Takes the getter as a member pointer, so one null check serves every distance. The QPointer
// turns null when the model is destroyed, and reads then give NaN.
float ZevNavigator::dimension(float (ZevMachineDimensionsModel::*getter)() const) const {
    return machineDimensions ? (machineDimensions->*getter)() : kNaN;
}

// The spacer shaft decides which distances are required: SS and SS2M with one, C2M without. S2M,
// M2F and F2F are needed either way. With a spacer shaft, an unset C2M is therefore ignored.
bool ZevNavigator::distanceMissing() const {
    using M = ZevMachineDimensionsModel;
    const bool spacer = Navigation::Model().SpacerShaft();
    return std::isnan(dimension(&M::S2M)) || (!spacer && std::isnan(dimension(&M::C2M))) ||
           (spacer && (std::isnan(dimension(&M::SS)) || std::isnan(dimension(&M::SS2M)))) ||
           std::isnan(dimension(&M::M2F)) || std::isnan(dimension(&M::F2F));
}

// Nothing is cleared unless the resample is confirmed. Missing distances lead to START to be
// entered, complete ones straight to REVIEW; the scene is Review in both cases.
ActionResult ZevNavigator::Resample(const QVariant&) {
    if (!Navigation::ResampleConfirmed())
        return ActionResult::VOID;
    Navigation::ClearMeasurement();
    Navigation::ChangeView(distanceMissing() ? ViewId::START : ViewId::REVIEW);
    goToScene(Navigation::SceneOf(Scene::Review));
    return ActionResult::VOID;
}

ActionResult ZevNavigator::DiscardSamples(const QVariant& data) {
    Navigation::DiscardSamples(data);
    return ActionResult::VOID;
}

// Does nothing, but its entry still belongs to the table that is merged over the shared one.
ActionResult ZevNavigator::InitApplication(const QVariant&) {
    return ActionResult::VOID;
}

ActionResult ZevNavigator::NavigateToPdfCreator(const QVariant& data) {
    // Replaces the folder of an earlier trip even when the payload holds no text.
    Navigation::Model().PdfSearchFolder = CommandData::Text(data).value_or(QString());
    Navigation::DoAction(ID::saveReturnView);
    goToScene(Navigation::SceneOf(Scene::PdfReport));
    return ActionResult::VOID;
}

// Mirrors leaveTargetValues with the report's own slot: scene first, then the emptied slot, then
// the saved view.
ActionResult ZevNavigator::NavigateFromPdfCreator(const QVariant&) {
    AppModel& model = Navigation::Model();
    Navigation::GoToScene(model.pdfReturnScene);
    model.pdfReturnScene = nullptr;
    Navigation::DoAction(ID::restoreReturnView);
    return ActionResult::VOID;
}

// The return scene comes from the payload and is kept by the configuration screen, not in an
// AppModel slot. The view is saved before CONFIGURATION replaces it.
ActionResult ZevNavigator::GoToConfiguration(const QVariant& data) {
    Navigation::WorkflowScreens().SetConfigurationReturnScene(CommandData::Scene(data));
    Navigation::DoAction(ID::saveReturnView);
    Navigation::GoToScene(Navigation::SceneOf(Scene::Configuration));
    Navigation::Model().SetActiveView(ViewId::CONFIGURATION);
    return ActionResult::VOID;
}

// Changes only the scene; the active view and the saved return view are left alone here.
ActionResult ZevNavigator::GoToMachineList(const QVariant& data) {
    Navigation::WorkflowScreens().SetMachineListReturnScene(CommandData::Scene(data));
    Navigation::GoToScene(Navigation::SceneOf(Scene::MachineList));
    return ActionResult::VOID;
}
