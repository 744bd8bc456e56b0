/*
 * Handles the vertical workflow's commands by changing the AppModel and the machine dimensions. A
 * confirmed entry is read from CurrentNumpadInput, turned into mm, stored according to the active
 * input screen's view, and followed by a dispatched NextView. Scene changes end in goToScene,
 * which notes in pdfReturnScene where the report was opened from; NavigateFromPdfCreator uses that
 * note up.
 */
#include "core/navigators/diz/DizNavigator.h"

#include <limits>

#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/dispatch/NullScene.h"
#include "core/formats/InvariantNumber.h"
#include "core/navigators/Navigation.h"
#include "core/navigators/diz/DizViewStateNavigator.h"
#include "core/ports/IInputScreen.h"

namespace DIZ {

using ID = Actions::ID;
using ViewId = AppModel::ViewId;
using Scene = IGUIScenes::Scene;

namespace {

// Stands for a dimension that has no value, which 0 could not express.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

CommandTable DizNavigator::GetNavigator() {
    // The table entries hold a plain pointer to this navigator, so they must not be run after it
    // is destroyed.
    const auto bind = [this](ActionResult (DizNavigator::*handler)(const QVariant&)) {
        return Navigation::Bind(this, handler);
    };
    return {
        {ID::InitApplication, bind(&DizNavigator::InitApplication)},
        {ID::ConfirmNumpad, bind(&DizNavigator::ConfirmNumpad)},
        {ID::ConfirmNumpadAndReturn, bind(&DizNavigator::ConfirmNumpadAndReturn)},
        {ID::NextView, bind(&DizNavigator::NextView)},
        {ID::Resample, bind(&DizNavigator::Resample)},
        {ID::GoToScene, bind(&DizNavigator::GoToScene)},
        {ID::DiscardSamples, bind(&DizNavigator::DiscardSamples)},
        {ID::NavigateToPdfCreator, bind(&DizNavigator::NavigateToPdfCreator)},
        {ID::NavigateFromPdfCreator, bind(&DizNavigator::NavigateFromPdfCreator)},
    };
}

void DizNavigator::SetMachineDimensions(MachineDimensionsModel* model) {
    // A model of another kind gives null, and store then does nothing. The QPointer also turns
    // null when the model is deleted.
    MachineDimensions = qobject_cast<DizMachineDimensionsModel*>(model);
}

float DizNavigator::InputToFloat(const QString& text) {
    return Navigation::InputToFloat(text);
}

// Differs from Navigation::EnteredValue in that nothing is rounded and the primary unit is used
// even on a screen that enters mils.
float DizNavigator::Convert(const QString& text) {
    const auto number = InvariantNumber::TryParseAny(text);
    if (!number)
        return kNaN;
    return static_cast<float>(Units::ToMM(UnitSystems::GetPrimary(Context::UnitSystem()), *number));
}

ActionResult DizNavigator::InitApplication(const QVariant&) {
    // The flange workflow measures without inclinometers; nobody is told of the change.
    Navigation::Model().SetUseInclinometerWithoutNotify(false, true);
    Navigation::ChangeView(ViewId::START);
    return ActionResult::VOID;
}

// The bolt count comes from the text because mm has already been through a unit conversion, which
// would scale a count. Without a model, or on a view not listed, nothing is stored, yet confirm
// still clears the entry and steps on.
void DizNavigator::store(const IInputScreen& screen, float mm, const QString& text) {
    if (!MachineDimensions)
        return;
    switch (screen.InputViewId()) {
        case ViewId::S2_M:
            MachineDimensions->SetS2M(mm);
            break;
        case ViewId::C2_M:
            MachineDimensions->SetC2M(mm);
            break;
        case ViewId::BOLTS:
            // A count that is no whole number keeps the old one.
            if (const auto bolts = CommandData::Integer(text))
                MachineDimensions->SetNumberOfBolts(*bolts);
            break;
        case ViewId::MOTOR_DIAMETER:
            MachineDimensions->SetMachineDiameter(mm);
            break;
        default:
            break;
    }
}

// The two modes treat the same text differently before conversion to mm: 0.125 stays 0.125 in the
// sequence but becomes 0.12 in a single edit, and text that does not parse gives NaN in the
// sequence but counts as 0 in a non-empty single edit.
ActionResult DizNavigator::confirm(ID command, bool returning) {
    const IInputScreen* screen = Navigation::ActiveInputScreen(command);
    if (!screen)
        return ActionResult::VOID;
    AppModel& model = Navigation::Model();
    const QString text = model.CurrentNumpadInput();
    // A single edit is taken as the horizontal workflow takes it, and an emptied entry
    // leaves the value unset.
    const float mm = !returning       ? Convert(text)
                     : text.isEmpty() ? kNaN
                                      : Navigation::EnteredValue(text, *screen);
    store(*screen, mm, text);
    // Cleared before the step, so that the next input view does not begin with this value's text.
    model.SetCurrentNumpadInput(QString());
    // In the return mode the step goes back to START.
    Navigation::DoAction(ID::NextView);
    return ActionResult::VOID;
}

ActionResult DizNavigator::ConfirmNumpad(const QVariant&) {
    return confirm(ID::ConfirmNumpad, false);
}

ActionResult DizNavigator::ConfirmNumpadAndReturn(const QVariant&) {
    return confirm(ID::ConfirmNumpadAndReturn, true);
}

ActionResult DizNavigator::NextView(const QVariant&) {
    AppModel& model = Navigation::Model();
    // Recorded before SetActiveView, or the new view would be noted as the previous one.
    model.SetPreviousView(model.activeView());
    // Asked once per step, because the call may use up returningFromNumpad.
    const ViewId next = DizViewStateNavigator::GetNextView(model.activeView());
    model.SetActiveView(next);
    if (next == ViewId::SHIMS)
        Navigation::GoToScene(Navigation::SceneOf(Scene::Shims));
    else if (next == ViewId::ALIGNMENT)
        Navigation::GoToScene(Navigation::SceneOf(Scene::Alignment));
    return ActionResult::VOID;
}

ActionResult DizNavigator::GoToScene(const QVariant& data) {
    goToScene(CommandData::Scene(data), data);
    return ActionResult::VOID;
}

void DizNavigator::goToScene(const ScenePtr& scene, const QVariant& data) {
    if (!scene) {
        Navigation::WarnNotScene(data);
        return;
    }
    AppModel& model = Navigation::Model();
    // The return scene must be noted before the active scene changes, and only while none is
    // noted. Opening the report again from the report itself therefore keeps the first return
    // scene.
    if (Navigation::IsSceneOf(scene, Scene::PdfReport) && !model.pdfReturnScene)
        model.pdfReturnScene = model.activeScene();
    model.SetActiveScene(scene);
}

ActionResult DizNavigator::Resample(const QVariant&) {
    if (!Navigation::ResampleConfirmed())
        return ActionResult::VOID;
    Navigation::ClearMeasurement();
    Navigation::ChangeView(ViewId::REVIEW);
    // A real scene object is needed here, since goToScene only logs a null pointer and leaves the
    // active scene as it was.
    Navigation::GoToScene(std::make_shared<NullScene>());
    return ActionResult::VOID;
}

ActionResult DizNavigator::DiscardSamples(const QVariant& data) {
    Navigation::DiscardSamples(data);
    return ActionResult::VOID;
}

ActionResult DizNavigator::NavigateToPdfCreator(const QVariant&) {
    goToScene(Navigation::SceneOf(Scene::PdfReport));
    return ActionResult::VOID;
}

ActionResult DizNavigator::NavigateFromPdfCreator(const QVariant&) {
    AppModel& model = Navigation::Model();
    Navigation::GoToScene(model.pdfReturnScene);
    // Emptied after use, because goToScene notes a new return scene only when this one is empty.
    model.pdfReturnScene = nullptr;
    return ActionResult::VOID;
}

}  // namespace DIZ
