/*
 * Drives the machine configuration screen: it copies distances, target values and tolerances from
 * the model into display texts and turns button presses into view and scene changes. The Refresh
 * methods rebuild those texts and the changed signal announces them, so a change in the model
 * shows only after a refresh. Start makes the lasting signal connections, while OnEnter and OnExit
 * frame each visit. The return scene decides where confirming leads, and the save folder
 * remembered on the way to the machine list tells whether another machine was picked meanwhile.
 * Storing a new machine runs in stages, from keyboard answer through record file to picture, with
 * storing_ blocking a second start until the last stage has ended.
 */
#include "zev/ConfigurationController.h"

#include <QDir>
#include <cmath>

#include "calc/Measurement.h"
#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "calc/Tolerance.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "core/model/AppModel.h"
#include "core/ports/IGUIScenes.h"
#include "platform/Log.h"
#include "storage/CloudHelpers.h"
#include "storage/MeasurementRecord.h"
#include "storage/RecordSettings.h"
#include "view/ValueLabel.h"
#include "view/effects/EngineSwitcherScript.h"
#include "view/entry/NativeKeyboardController.h"
#include "view/scenes/ReviewScene.h"
#include "view/scenes/WorkflowScenes.h"
#include "zev/IMachineSaver.h"
#include "zev/MotorAnimationHandlerScript.h"
#include "zev/TolerancePanel.h"
#include "zev/machine/MachineSelector.h"
#include "zev/scenes/ShimsScene.h"

namespace {

using V = AppModel::ViewId;
using ID = Actions::ID;

// A null node is skipped, so callers can pass arrows that were not supplied, as with the
// constructor that leaves the parts empty.
void show(platform::Node* node, bool shown) {
    if (node)
        node->setActive(shown);
}

// An empty scene pointer matches no type, and a scene derived from S matches as well as S itself.
template <class S>
bool is(const ScenePtr& scene) {
    return scene && dynamic_cast<const S*>(scene.get());
}

ScenePtr sceneOf(IGUIScenes::Scene kind) {
    IGUIScenes* scenes = Context::GetGUIScenes();
    return scenes ? scenes->GetScene(kind) : nullptr;
}

// Goes through a temporary ValueLabel, so the text gets that class's formatting for the value type
// instead of a second set of rules kept here.
QString label(ValueLabel::ValueTypes type, float value) {
    ValueLabel l(type);
    l.SetValue(value);
    return l.text();
}

// NaN marks a value that was not set; target values that are shown beside a set one appear as zero
// instead.
float orZero(float v) {
    return std::isnan(v) ? 0.0f : v;
}

}  // namespace

ConfigurationController::Arrows ConfigurationController::Arrows::FromScene(platform::Node& root) {
    Arrows a;
    a.ConfigDistArrows = root.find(u"ConfigDistArrows");
    a.ConfigDistArrowsFlipped = root.find(u"ConfigDistArrowsFlipped");
    // The spacer shaft's and the coupling's arrows go with the rest of their side.
    a.ConfigDistSpacerShaftArrows = root.find(u"ConfigDistArrows/ConfigDistSpacerShaftArrows");
    a.ConfigDistSpacerShaftArrowsFlipped =
        root.find(u"ConfigDistArrowsFlipped/ConfigDistSpacerShaftArrowsFlipped");
    a.ConfigDistC2MArrows = root.find(u"ConfigDistArrows/ConfigDistC2MArrows");
    a.ConfigDistC2MArrowsFlipped = root.find(u"ConfigDistArrowsFlipped/ConfigDistC2MArrowsFlipped");
    return a;
}

// The parameter has been moved from by the time model_ is initialised, so model_ reads
// parts_.model, the member. This needs parts_ to be declared ahead of model_ in the class.
ConfigurationController::ConfigurationController(Parts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)), model_(parts_.model) {}

// Leaves the other parts null or empty, which is why methods test such parts before using them.
// The model and the dimensions are used without a test and must be given.
ConfigurationController::ConfigurationController(AppModel* model,
                                                 ZevMachineDimensionsModel* dimensions,
                                                 QObject* parent)
    : ConfigurationController(
          Parts{model, dimensions, {}, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
          parent) {}

ConfigurationController::~ConfigurationController() {
    disconnect(keyboardAnswer_);
}

// Meant to run once per controller: a second call would connect the handlers again and each signal
// would then be handled twice. Passing this as the context ends the connections with the
// controller.
void ConfigurationController::Start() {
    model_->CurrentSaveFolder = CloudHelpers::DefaultSavePath();
    model_->CurrentWorkOrderId = -1;
    workOrderSymbol_ = false;
    connect(model_, &AppModel::OnSettingsDrawerActive, this, [this] { RefreshAll(); });
    connect(&AngleErrorFormat::Events(), &AngleErrorFormatEvents::OnPerDistanceChanged, this,
            [this] {
                // A message about an earlier input is dropped once the reference distance changes.
                message_.clear();
                RefreshAll();
            });
    connect(model_, &AppModel::OnSpacerSHaftToggled, this, [this] {
        RefreshAll();
        // ShowArrowsOfOrientation switches the parent arrows on as well, so without this test
        // toggling the spacer shaft would bring up arrows while no panel is needed.
        if (panelNeeded())
            ShowArrowsOfOrientation();
    });
    // The value formats follow the unit system: the labels are written anew.
    connect(model_, &AppModel::OnUnitSystemChanged, this, [this] { RefreshAll(); });
    // No refresh is needed here, because customCouplingDiameter() reads the switch straight from
    // the model; listeners only have to ask again.
    connect(model_, &AppModel::OnCouplingDiameterToggled, this, [this] { Q_EMIT changed(); });
}

bool ConfigurationController::spacerShaft() const {
    return model_->SpacerShaft();
}

bool ConfigurationController::customCouplingDiameter() const {
    return model_->CustomCouplingDiameter();
}

void ConfigurationController::OnEnter() {
    RefreshAll();
    // Exactly one of the two panels is shown after entering, the one that matches the screen's
    // orientation.
    panel_ = !model_->ScreenFlipped;
    panelFlipped_ = model_->ScreenFlipped;
    buttonsShown_ = true;
    // Resetting is offered when there is no scene to return to or when that scene is the review,
    // not when the user came from a result, shims or alignment scene.
    resetButton_ = !returnScene_ || is<::ReviewScene>(returnScene_);
    // A reference distance other than the unit's default was set with a custom diameter;
    // it is never switched off here.
    const float standard = AppModel::IsMetric() ? 100.0f : 25.4f;
    const float perDistance = AngleErrorFormat::AnglePerMetricDistance();
    // The comparison is relative, so float rounding does not count as a custom diameter. With a
    // standard of 100, a stored 100.00005 differs by 0.00005, below the limit of about 0.0001, and
    // changes nothing; a stored 80 differs by 20 and switches the custom diameter on.
    if (std::abs(perDistance - standard) > 1e-6f * std::max(std::abs(perDistance), standard))
        model_->SetCustomCouplingDiameter(true);
    RefreshNames();
    ShowArrowsOfOrientation();
    RefreshAll();
    model_->ConfigurationGoingOn = true;
}

// ConfigurationGoingOn is left alone here, so it stays set during a trip to a measurement or the
// machine list. Confirming or resetting clears it.
void ConfigurationController::OnExit() {
    HideConfigArrows();
    panel_ = panelFlipped_ = false;
    message_.clear();
    Q_EMIT changed();
}

// Only the named panel changes; a caller that swaps orientation has to hide the other one itself.
void ConfigurationController::ShowPanel(bool flipped, bool shown) {
    (flipped ? panelFlipped_ : panel_) = shown;
    Q_EMIT changed();
}

void ConfigurationController::HideConfigArrows() {
    show(parts_.arrows.ConfigDistArrows, false);
    show(parts_.arrows.ConfigDistArrowsFlipped, false);
}

// Switches on just the parent node of the current orientation. The arrows below it keep their last
// state; ShowArrowsOfOrientation is the method that sets those too.
void ConfigurationController::ShowConfigArrows() {
    show(model_->ScreenFlipped ? parts_.arrows.ConfigDistArrowsFlipped
                               : parts_.arrows.ConfigDistArrows,
         true);
}

// Spacer shaft arrows and coupling arrows exclude each other: one pair is on exactly when the
// other is off. The arrows of the opposite orientation are not touched, so they must already be
// hidden.
void ConfigurationController::ShowArrowsOfOrientation() {
    const Arrows& a = parts_.arrows;
    const bool flipped = model_->ScreenFlipped;
    const bool ss = model_->SpacerShaft();
    show(flipped ? a.ConfigDistArrowsFlipped : a.ConfigDistArrows, true);
    show(flipped ? a.ConfigDistSpacerShaftArrowsFlipped : a.ConfigDistSpacerShaftArrows, ss);
    show(flipped ? a.ConfigDistC2MArrowsFlipped : a.ConfigDistC2MArrows, !ss);
}

// The changed signal comes after the three refreshes, so listeners never read a mix of new
// distances and old tolerances. Names are not included and need RefreshNames.
void ConfigurationController::RefreshAll() {
    RefreshDistances();
    RefreshTargetValues();
    RefreshTolerance();
    Q_EMIT changed();
}

void ConfigurationController::RefreshNames() {
    machineName_ = model_->CurrentMachineName;
    workOrderTitle_ = model_->CurrentWoTitle;
    // An id of -1 stands for no work order, while 0 is a valid id and shows the title.
    workOrderTitleShown_ = model_->CurrentWorkOrderId >= 0;
}

void ConfigurationController::RefreshDistances() {
    const ZevMachineDimensionsModel& d = *parts_.dimensions;
    distances_.clear();
    // The order of this list is the order of distances_, so a reader that picks entries by
    // position depends on it. Unset distances reach the label as NaN, unlike target values, which
    // go through orZero.
    for (float v : {d.S2M(), d.C2M(), d.M2F(), d.F2F(), d.Fs2Fs(), d.Fs2F(), d.SS(), d.SS2M()})
        distances_.append(label(ValueLabel::Dimension, v));
    // Metric diameters are shown as whole numbers and imperial ones as thousandths of the stored
    // figure with two decimals: a metric 99.7 gives "100", an imperial 5000 gives "5.00".
    if (AppModel::IsMetric())
        couplingDiameter_ =
            QString::number(std::nearbyint(AngleErrorFormat::AnglePerMetricDistance()), 'f', 0);
    else
        couplingDiameter_ =
            QString::number(AngleErrorFormat::AnglePerImperialDistance() / 1000.0f, 'f', 2);
    // Fs2Fs alone decides whether stationary dimensions count as present; a set Fs2F without it
    // does not.
    stationaryDimensions_ = !std::isnan(d.Fs2Fs());
}

// Shows one kind of target at most. Coupling targets win if at least one is set, and feet targets
// are looked at only when no coupling target is. The lists are cleared first, so the kind not
// shown ends up empty.
void ConfigurationController::RefreshTargetValues() {
    const Models::TargetValuesCoupling* c = model_->targetValuesCoupling;
    const Models::TargetValuesFeet* f = model_->targetValuesFeet;
    couplingTargets_.clear();
    couplingTargetsTurned_.clear();
    feetTargets_.clear();
    targetValuesCoupling_ = targetValuesFeet_ = false;
    // A missing object is treated like one with nothing set, so the code below needs no null test.
    // Angles stand at even positions and offsets at odd ones, which the loop relies on to choose
    // the format.
    const std::array<float, 4> coupling =
        c ? std::array{c->VerticalAngle(), c->VerticalOffset(), c->HorizontalAngle(),
                       c->HorizontalOffset()}
          : std::array{NAN, NAN, NAN, NAN};
    const std::array<float, 8> feet =
        f ? std::array{f->VerticalFootS2(),   f->VerticalFootS1(),   f->VerticalFootM1(),
                       f->VerticalFootM2(),   f->HorizontalFootS2(), f->HorizontalFootS1(),
                       f->HorizontalFootM1(), f->HorizontalFootM2()}
          : std::array{NAN, NAN, NAN, NAN, NAN, NAN, NAN, NAN};
    const auto anySet = [](const auto& values) {
        return std::any_of(values.begin(), values.end(), [](float v) { return !std::isnan(v); });
    };
    if (anySet(coupling)) {
        targetValuesCoupling_ = true;
        for (size_t i = 0; i < coupling.size(); ++i) {
            const bool angle = i % 2 == 0;
            couplingTargets_.append(label(angle ? ValueLabel::AngleError : ValueLabel::OffsetError,
                                          orZero(coupling[i])));
            // One set value is enough to list all four. If only the vertical offset is set, to
            // -0.05, the texts are those for 0, -0.05, 0 and 0, and the turned flags are false,
            // true, false, false, since a comparison of NaN with zero is false.
            couplingTargetsTurned_.append(coupling[i] < 0);
        }
        return;
    }
    if (!anySet(feet))
        return;
    targetValuesFeet_ = true;
    for (float v : feet)
        feetTargets_.append(label(ValueLabel::FeetError, orZero(v)));
}

void ConfigurationController::RefreshTolerance() {
    const int level = model_->ToleranceLevel();
    const bool metric = AppModel::IsMetric();
    // Breaks a range after its hyphen so it takes two lines: "1000-2000" becomes "1000-" above
    // "2000".
    rpm_ = Tolerance::getRpmTol(level, metric).replace(u'-', QStringLiteral("-\r\n"));
    angleTolerance_ = Tolerance::getAngleTol(level, metric);
    // With a spacer shaft there is no offset tolerance, so the field is disabled and its text
    // emptied together.
    offsetToleranceEnabled_ = !model_->SpacerShaft();
    offsetTolerance_ = model_->SpacerShaft() ? QString() : Tolerance::getOffsetTol(level, metric);
}

// The message stays up until the controller is left, the reference distance changes or a new
// machine's record has been stored.
void ConfigurationController::Refuse(const QString& text) {
    message_ = text;
    Q_EMIT changed();
}

void ConfigurationController::OnConfirmButtonPressed() {
    // Only a picker that is out slides away: hiding a hidden one would slide it out of
    // sight as shown, and the next tap on the colour button would then only hide it.
    if (EngineSwitcherScript* switcher = parts_.engineSwitcher) {
        if (switcher->colorPickerShown())
            switcher->HideColorPicker();
        else if (switcher->colorPickerFlippedShown())
            switcher->HideColorPickerFlipped();
    }
    show(parts_.arrows.ConfigDistArrows, false);
    show(parts_.arrows.ConfigDistArrowsFlipped, false);
    model_->ConfigurationGoingOn = false;
    // Working on a copy keeps the destination the same throughout, even if one of the actions
    // below leads to a new returnScene_.
    const ScenePtr r = returnScene_;
    // Another machine picked from the list while here: the result shown is not its own.
    const auto leaveSaveFolder = [this] {
        // The holder is filled when the machine list is opened, so an empty one means the list was
        // not visited. Picking the same machine again leaves the folders equal and causes no
        // resampling. Clearing it afterwards keeps the next confirmation from comparing with an
        // old folder.
        if (!saveFolderPathHolder.isEmpty() && saveFolderPathHolder != model_->CurrentSaveFolder)
            Context::DoAction(ID::Resample, QString());
        saveFolderPathHolder.clear();
    };
    if (is<::ReviewScene>(r)) {
        const ZevMachineDimensionsModel& d = *parts_.dimensions;
        // Which distances are required depends on the spacer shaft. With S2M, M2F and F2F set but
        // C2M still NaN, confirming leads to START without a spacer shaft; with one, C2M is not
        // asked for, and SS and SS2M must be set to reach REVIEW.
        QList<float> needed{d.S2M(), d.M2F(), d.F2F()};
        if (model_->SpacerShaft())
            needed << d.SS() << d.SS2M();
        else
            needed << d.C2M();
        const bool missing =
            std::any_of(needed.begin(), needed.end(), [](float v) { return std::isnan(v); });
        Context::DoAction(ID::changeView, CommandData::FromView(missing ? V::START : V::REVIEW));
    } else if (is<::ResultScene>(r)) {
        leaveSaveFolder();
        Context::DoAction(ID::changeView, CommandData::FromView(V::RESULT));
    } else if (is<::ZEV::ShimsScene>(r)) {
        leaveSaveFolder();
        Context::DoAction(ID::changeView, CommandData::FromView(V::SHIMS));
    } else if (is<::ZEV::AlignmentScene>(r)) {
        leaveSaveFolder();
        Context::DoAction(ID::changeView, CommandData::FromView(V::ALIGNMENT));
        // The view is switched to alignment before the motor is set moving, and a controller built
        // without the animation simply skips this.
        if (parts_.motorAnimation)
            parts_.motorAnimation->SetMachineToAngleAndOffsetWithAnim();
    }
    // Nowhere to go back to: the screen stays.
    if (r)
        Context::DoAction(ID::GoToScene, CommandData::FromScene(r));
}

// Puts the shared model back to a state with no machine: NaN for unset numbers, -1 for unset ids
// and indexes, and the default save folder. It then moves to the review scene. A new value that
// belongs to a machine has to be cleared here too, or it would carry over to the next one.
void ConfigurationController::ResetAll() {
    saveFolderPathHolder.clear();
    model_->CurrentSaveFolder = CloudHelpers::DefaultSavePath();
    model_->CurrentWorkOrderId = -1;
    model_->CurrentMachineName.clear();
    model_->CurrentWoTitle.clear();
    workOrderSymbol_ = false;
    Context::DoAction(ID::changeView, CommandData::FromView(V::START));
    ZevMachineDimensionsModel& d = *parts_.dimensions;
    constexpr float NaN = ZevMachineDimensionsModel::NaN;
    d.SetS2M(NaN);
    d.SetC2M(NaN);
    d.SetM2F(NaN);
    d.SetF2F(NaN);
    d.SetFs2F(NaN);
    d.SetFs2Fs(NaN);
    d.SetSS(NaN);
    d.SetSS2M(NaN);
    // Feet are numbered from 1. All five are cleared whatever the current amount is, so raising
    // the amount later does not bring old distances back.
    for (int k = 1; k <= 5; ++k)
        d.SetMultiFeet(k, NaN);
    model_->MultiFeetAmount = 2;
    // These are the same defaults OnEnter compares with, so the next visit does not take the reset
    // distance for a custom diameter.
    AngleErrorFormat::SetAnglePerMetricDistance(AppModel::IsMetric() ? 100.0f : 25.4f);
    model_->SetSoftFoot1Value(NaN);
    model_->SetSoftFoot2Value(NaN);
    model_->SetSoftFoot3Value(NaN);
    model_->SetSoftFoot4Value(NaN);
    // The target objects stay in place and only their values are unset; RefreshTargetValues then
    // finds nothing to show.
    if (Models::TargetValuesCoupling* c = model_->targetValuesCoupling) {
        c->SetVerticalAngle(NaN);
        c->SetVerticalOffset(NaN);
        c->SetHorizontalAngle(NaN);
        c->SetHorizontalOffset(NaN);
    }
    if (Models::TargetValuesFeet* f = model_->targetValuesFeet) {
        f->SetVerticalFootM1(NaN);
        f->SetVerticalFootM2(NaN);
        f->SetVerticalFootS1(NaN);
        f->SetVerticalFootS2(NaN);
        f->SetHorizontalFootM1(NaN);
        f->SetHorizontalFootM2(NaN);
        f->SetHorizontalFootS1(NaN);
        f->SetHorizontalFootS2(NaN);
    }
    model_->Saved = false;
    model_->PdfCreated = false;
    model_->SetCurrentMeasurementPointIndex(-1);
    model_->SetSamplesLeft(-1);
    // The arrow matters: it resets the measurement itself and keeps the list and its pointers as
    // they are.
    for (const MeasurementPtr& point : model_->MeasurementPoints())
        if (point)
            point->reset();
    model_->TargetValues = AppModel::TargetValuesType::UNDEFINED;
    if (const ScenePtr review = sceneOf(IGUIScenes::Scene::Review))
        Context::DoAction(ID::GoToScene, CommandData::FromScene(review));
    model_->ConfigurationGoingOn = false;
    if (MachineSelector* selector = parts_.machineSelector)
        selector->SelectMachine(0);
    if (EngineSwitcherScript* switcher = parts_.engineSwitcher) {
        switcher->currentColor = 0;
        switcher->setColor(0);
        switcher->OnValueChanged(standardMachineModel);
    }
    // Setters above can already have triggered refreshes while values were half reset, so the
    // texts are rebuilt once more from the finished state.
    RefreshNames();
    RefreshAll();
}

// Only asks for confirmation; nothing is reset here. The test leaves a popup that is already in
// use undisturbed.
void ConfigurationController::OnRestartButtonPressed() {
    if (model_->ConfirmResetPopup() == AppModel::PopupState::INACTIVE)
        model_->SetConfirmResetPopup(AppModel::PopupState::ACTIVE);
}

void ConfigurationController::OnCouplingClicked() {
    model_->SetCouplingSelectPopup(AppModel::PopupState::ACTIVE);
    // The popup's diameter switch says whether the diameter is drawn as one of its own.
    if (Popups::CouplingSelectPopup* popup = parts_.couplingSelect)
        popup->SetCouplingDiameterToggle(panelNeeded() && customCouplingDiameter());
}

void ConfigurationController::OnTargetValuesButtonPressed() {
    Context::DoAction(ID::NavigateToTargetValues, QString());
}

void ConfigurationController::OnMachineListButtonPressed() {
    // Remembered so that confirming can tell whether the list changed the machine, which would
    // make the result shown belong to another one.
    saveFolderPathHolder = model_->CurrentSaveFolder;
    Context::DoAction(ID::GoToMachineList, CommandData::FromScene(GetScene()));
}

// The view is set before the move to the measurement scene. If that scene is not available, only
// the view changes.
void ConfigurationController::toMeasurement(AppModel::ViewId view) {
    Context::DoAction(ID::changeView, CommandData::FromView(view));
    if (const ScenePtr measurement = sceneOf(IGUIScenes::Scene::Measurement))
        Context::DoAction(ID::GoToScene, CommandData::FromScene(measurement));
}

void ConfigurationController::OnDimensionsButtonPressed() {
    toMeasurement(V::S2_M);
}
void ConfigurationController::OnS2MDimensionsButtonPressed() {
    toMeasurement(V::S2_M);
}
void ConfigurationController::OnC2MDimensionsButtonPressed() {
    toMeasurement(V::C2_M);
}
void ConfigurationController::OnM2FDimensionsButtonPressed() {
    toMeasurement(V::M2_F);
}
void ConfigurationController::OnF2FDimensionsButtonPressed() {
    toMeasurement(V::F2_F);
}
void ConfigurationController::OnSSButtonPressed() {
    toMeasurement(V::SS);
}
void ConfigurationController::OnSS2MButtonPressed() {
    toMeasurement(V::SS2M);
}

void ConfigurationController::OnFs2FsDimensionsButtonPressed() {
    // The return view is saved ahead of the request for the input, while the view to come back to
    // is still the current one.
    Context::DoAction(ID::saveReturnView);
    Context::DoAction(ID::ToNamedDistanceInput, QStringLiteral("FS2_FS"));
}

void ConfigurationController::OnFs2FDimensionsButtonPressed() {
    Context::DoAction(ID::saveReturnView);
    Context::DoAction(ID::ToNamedDistanceInput, QStringLiteral("FS2_F"));
}

void ConfigurationController::OnToleranceButtonPressed() {
    Context::DoAction(ID::changeView, CommandData::FromView(V::TOLERANCE));
    // The panel and its scene are both optional; without them the view still changes to TOLERANCE.
    if (parts_.tolerance && parts_.tolerance->GetScene())
        Context::DoAction(ID::GoToScene, CommandData::FromScene(parts_.tolerance->GetScene()));
}

// --- A new machine ---------------------------------------------------------------------

void ConfigurationController::OnNewMachineButtonPressed() {
    NativeKeyboardController* keyboard = parts_.keyboard;
    if (storing_ || !keyboard || keyboard->IsEnabled())
        return;
    // Set before the keyboard opens and held until the name is given up or refused, the record
    // fails, or the picture has been dealt with. Further taps in that time are ignored.
    storing_ = true;
    keyboard->DefaultText = defaultMachineName;
    // Connected before the keyboard is enabled, so no answer can be missed. The handle is kept so
    // that the connection can be cut after one answer; otherwise later keyboard input would be
    // taken as a machine name too.
    keyboardAnswer_ = connect(keyboard, &NativeKeyboardController::OnFinished, this,
                              &ConfigurationController::machineNameFinished);
    keyboard->SetEnabled(true);
    Q_EMIT changed();
}

// Finds the first free name: if folders for "Pump" and "Pump(1)" exist, the result is "Pump(2)".
// The number is added to the path as well, which relies on the path ending in the name without a
// separator. The caller must have ruled out names that give an empty path, since QDir takes that
// for the current directory.
QString ConfigurationController::addNumberToMachineNameIfExists(const QString& name) {
    const QString path = CloudHelpers::LocalMachineSavePath(name);
    if (!QDir(path).exists())
        return name;
    for (int n = 1;; ++n) {
        const QString numbered = QStringLiteral("%1(%2)").arg(name).arg(n);
        if (!QDir(path + QStringLiteral("(%1)").arg(n)).exists())
            return numbered;
    }
}

// Cuts a centred area 1.3 screen heights wide, leaving out the top fifth. For 1920 by 1080 the
// width is 1404, x is 258, y is 216 and the height 864. The screen must be at least 1.3 times as
// wide as high for the area to fit in it.
QRect ConfigurationController::PictureRect(const QSize& screen) {
    const double w = screen.width();
    const double h = screen.height();
    const double x = (w - 1.3 * h) / 2;
    return QRect(int(x), int(0.2 * h), int(w - 2 * x), int(0.8 * h));
}

void ConfigurationController::machineNameFinished(const std::optional<QString>& name) {
    disconnect(keyboardAnswer_);
    const auto end = [this] {
        storing_ = false;
        Q_EMIT changed();
    };
    // No value means the input was given up, which ends quietly. An empty string is an answer and
    // is refused with a message further down.
    if (!name)
        return end();
    // A name always names one folder directly inside the local machines' folder.
    if (CloudHelpers::LocalMachineSavePath(*name).isEmpty()) {
        // Storing ends before the message goes out, so listeners that react to the message already
        // find the controller ready for another try.
        end();
        return Refuse(name->isEmpty() ? tr("A machine needs a name.")
                                      : tr("\"%1\" cannot be a machine name.").arg(*name));
    }
    const QString numbered = addNumberToMachineNameIfExists(*name);
    const QString folder = CloudHelpers::LocalMachineSavePath(numbered);
    // The model is changed only after the record has been written, so a failed write leaves the
    // previous machine current. The failure text has by then been set inside saveMachineTextFile.
    if (!saveMachineTextFile(folder, numbered))
        return end();
    imagepath = QDir(folder).filePath(QStringLiteral("machine.image"));
    model_->CurrentWorkOrderId = -1;
    model_->CurrentMachineName = numbered;
    model_->CurrentWoTitle.clear();
    model_->CurrentSaveFolder = folder;
    message_.clear();
    RefreshNames();
    Q_EMIT changed();
    // The picture comes later, at the end of a frame; until then this machine is being
    // stored.
    QPointer<ConfigurationController> self(this);
    // The saver is known to exist, because saveMachineTextFile returns false without one. The
    // callback can run after the controller is gone; the QPointer is null then, where a captured
    // this would dangle.
    parts_.saver->SaveMachinePicture(
        imagepath, PictureRect(parts_.saver->ScreenSize()), [self](bool saved) {
            if (!self)
                return;
            // A missing picture is only logged, since the record is already written and the
            // machine is current. Storing ends either way, or the button would stay blocked.
            if (!saved)
                platform::Log::info(
                    lcZev(), QStringLiteral("Machine picture not saved: %1").arg(self->imagepath));
            self->storing_ = false;
            Q_EMIT self->changed();
        });
}

bool ConfigurationController::saveMachineTextFile(const QString& folder, const QString& name) {
    if (!parts_.saver)
        return false;
    // Starts from the current record settings and overwrites the fields set below. When a
    // selector, switcher or target object is absent, its fields keep what the settings supplied.
    MeasurementRecord::Values v = CurrentRecordSettings();
    v.machineName = name;
    if (parts_.machineSelector)
        v.stationaryMachineType = parts_.machineSelector->CurrentMachine();
    if (parts_.engineSwitcher)
        v.motorColor = parts_.engineSwitcher->currentColorIndex();
    const ZevMachineDimensionsModel& d = *parts_.dimensions;
    v.f2f = d.F2F();
    v.fs2fs = d.Fs2Fs();
    v.fs2f = d.Fs2F();
    v.targetValues = model_->TargetValues;
    if (const Models::TargetValuesFeet* f = model_->targetValuesFeet) {
        v.tovfm1 = f->VerticalFootM1();
        v.tovfm2 = f->VerticalFootM2();
        v.tohfm1 = f->HorizontalFootM1();
        v.tohfm2 = f->HorizontalFootM2();
        v.tovfs1 = f->VerticalFootS1();
        v.tovfs2 = f->VerticalFootS2();
        v.tohfs1 = f->HorizontalFootS1();
        v.tohfs2 = f->HorizontalFootS2();
    }
    if (const Models::TargetValuesCoupling* c = model_->targetValuesCoupling) {
        v.tova = c->VerticalAngle();
        v.tovo = c->VerticalOffset();
        v.toha = c->HorizontalAngle();
        v.toho = c->HorizontalOffset();
    }
    QString error;
    if (parts_.saver->WriteMachineRecord(
            folder,
            MeasurementRecord::MachineRecord(v, parts_.machineSelector, parts_.engineSwitcher),
            &error))
        return true;
    platform::Log::info(lcZev(), QStringLiteral("Save text file failed ") + error);
    Refuse(tr("The machine could not be stored: %1").arg(error));
    return false;
}
