/*
 * Keeps the soft-foot display fields in step with the scene, the model and the sensor rotation,
 * and turns button presses into dispatched commands. Start connects the model, the sensor data and
 * the buttons, so it has to run before the screen can follow them. Foot values live in the model,
 * with NaN for a foot not measured; refreshValues formats them, while UpdateUI picks the panel
 * from the scene's state and viewpoint. A save runs from SaveButtonOnClick through the keyboard's
 * answer to save and on to SaveRoutine, and endSave closes it. run_ is shared along that path, and
 * while it is set no second save starts.
 */
#include "zev/SoftFootController.h"

#include <cmath>

#include "core/dispatch/CommandData.h"
#include "core/dispatch/Context.h"
#include "core/formats/Formats.h"
#include "core/formats/ValueFormats.h"
#include "core/live/Alignment.h"
#include "core/live/ScreenFilter.h"
#include "core/sensors/DeviceType.h"
#include "platform/Assets.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "storage/RecordSettings.h"
#include "units/SensorList.h"
#include "view/entry/NativeKeyboardController.h"

namespace {

using PopupState = AppModel::PopupState;

// Fills the four values until the first refreshValues replaces them.
const QString kNone = QStringLiteral("-----");

// The name is empty when no sensor is found for the role.
QString advertisedName(const DeviceType& role) {
    const SensorPtr sensor = SensorList::GetSensorFromDeviceType(role);
    return sensor ? sensor->GetName() : QString();
}

// For callers that have no rotation at hand: a changed offset and UpdateUI. The rotation signal
// brings its own value.
float filteredRotation() {
    return Calculators::ScreenFilter::ScreenFilterR(Calculators::ScreenFilter::mrFilterQueue());
}

}  // namespace

// run_ owns it and the picture callbacks hold it weakly, so an answer that comes after the save
// has ended finds nothing to change. An empty written means no answer yet, which differs from
// false, a reported failure.
struct SoftFootController::SaveRun {
    QString name;
    MeasurementRecord::Values values;
    bool taken = false;
    std::optional<bool> written;  // the picture, once the saver has told
};

SoftFootController::SoftFootController(AppModel* model, NativeKeyboardController* keyboard,
                                       ISoftFootSaver* saver, Lights lights, platform::Node* stick,
                                       QObject* parent)
    : QObject(parent),
      model_(model),
      keyboard_(keyboard),
      saver_(saver),
      lights_(std::move(lights)),
      stick_(stick),
      values_(4, kNone) {}

// The tween's callback and the three routines work on this object through plain pointers, so they
// are ended before its members go.
SoftFootController::~SoftFootController() {
    if (drawerTween_)
        drawerTween_->cancel();
    saveRoutine_.stop();
    lightRoutine_.stop();
    messageRoutine_.stop();
    disconnect(keyboardAnswer_);
}

// Call it once: a second call would connect the lambdas again, and each signal would then run them
// twice.
void SoftFootController::Start() {
    SensorData* m = model_->SensorDataM();
    connect(m, &SensorData::OnRChanged, this, [this](float r) { EvalGuideTwelve(r); });
    connect(m, &SensorData::OnRChanged, this,
            [this](float r) { EvalGuideDrawer(model_->SoftFootOffset(), r); });
    // The commands move the camera before they change the view; a move that jumps has
    // told its state before the new viewpoint is set.
    connect(model_, &AppModel::OnActiveViewChanged, this, [this] {
        // The model's active scene may be another one; a view change there must not redraw this
        // screen.
        if (GetScene() && model_->activeScene() == GetScene())
            UpdateUI();
    });
    // The signal carries only the offset, so the rotation is taken from the filter.
    connect(model_, &AppModel::OnSoftFootOffsetChanged, this,
            [this](float offset) { EvalGuideDrawer(offset, filteredRotation()); });
    connect(model_, &AppModel::OnSoftFootValue1Changed, this, [this] { refreshValues(); });
    connect(model_, &AppModel::OnSoftFootValue2Changed, this, [this] { refreshValues(); });
    connect(model_, &AppModel::OnSoftFootValue3Changed, this, [this] { refreshValues(); });
    connect(model_, &AppModel::OnSoftFootValue4Changed, this, [this] { refreshValues(); });
    connect(model_, &AppModel::OnUnitSystemChanged, this, [this] {
        // refreshValues signals before the unit label is renewed, hence the further signal below.
        refreshValues();
        refreshUnitLabel();
        Q_EMIT changed();
    });
    connect(&SaveButton, &Tamrik::Component::Button::onClick, this,
            &SoftFootController::SaveButtonOnClick);
    connect(&ExitButton, &Tamrik::Component::Button::onClick, this,
            &SoftFootController::ConfirmOverviewButtonOnClick);
    connect(&RemeasureButton, &Tamrik::Component::Button::onClick, this,
            &SoftFootController::RemeasureButtonOnClick);
    setDrawerShift(0);
    SaveButton.SetGuided(false);
    ExitButton.SetGuided(false);
    refreshUnitLabel();
    refreshValues();
}

// Only NaN counts as missing: a foot measured as 0 is measured.
bool SoftFootController::AllMeasured(const AppModel& model) {
    for (int foot = 1; foot <= 4; ++foot) {
        if (std::isnan(model.SoftFootValue(foot)))
            return false;
    }
    return true;
}

// A number outside 1 to 4 is ignored. GoToOverview relies on this, as the active foot is 0 when
// none is under check.
void SoftFootController::SetFootValue(int foot, float value) {
    if (foot >= 1 && foot <= 4)
        model_->SetSoftFootValue(foot, value);
}

// The scene must have come to rest in the Active state; a feet viewpoint alone is not enough while
// it is still changing.
bool SoftFootController::measuringFoot() const {
    const auto scene = GetScene();
    return scene && scene->GetSceneState() == SceneState::Active && scene->IsFeetPerspective();
}

void SoftFootController::UpdateUI() {
    const auto scene = GetScene();
    const bool active = scene && scene->GetSceneState() == SceneState::Active;
    panel_ = active && scene->IsFeetPerspective();
    overviewPanel_ = active && scene->IsOverviewPerspective();
    machineNameShown_ = !model_->CurrentMachineName.isEmpty();
    // Tests the viewpoint without the Active state, so the marker goes even before the overview
    // panel shows. Nothing here turns it on again.
    if (scene && scene->IsOverviewPerspective() && stick_)
        stick_->setActive(false);
    // No drawer outside a foot being measured, whatever moved the screen away.
    if (!panel_)
        EvalGuideDrawer(NAN, filteredRotation());
    // A message about a save stays with the check.
    if (!scene || scene->GetSceneState() == SceneState::Idle) {
        messageRoutine_.stop();
        message_.clear();
    }
    refreshValues();
    Q_EMIT changed();
}

// --- Guides ----------------------------------------------------------------------------

void SoftFootController::EvalGuideDrawer(float offset, float rotation) {
    // NaN means there is no offset to guide by. The rotation must be vertical unless the
    // twelve-o'clock guide was dismissed; after that any rotation will do.
    const bool wanted = !std::isnan(offset) &&
                        (Alignment::isVerticalAligned(rotation) ||
                         model_->GuideTwelve() == PopupState::DISMISSED) &&
                        measuringFoot();
    // Acts only when the wish changes. Rotation signals keep coming, and without the flag each
    // would restart the slide.
    if (wanted && !showingGuideDrawer_) {
        showingGuideDrawer_ = true;
        if (drawerTween_)
            drawerTween_->cancel();
        // Starts from the current shift, so from rest it runs from 0 to 300 px in half a second.
        drawerTween_ = platform::Tween::value(
            drawerShift_, drawerWidth, guideDrawerAnimationTime, platform::AnimationCurve{},
            [this](double shift) { setDrawerShift(shift); }, this);
        Q_EMIT changed();
    } else if (!wanted && showingGuideDrawer_) {
        // Cancelled before the shift is set to 0, or a slide still running would push the drawer
        // out again.
        if (drawerTween_)
            drawerTween_->cancel();
        showingGuideDrawer_ = false;
        setDrawerShift(0);
    }
}

void SoftFootController::setDrawerShift(double shift) {
    drawerShift_ = shift;
    Q_EMIT changed();
}

// Switches the guide between ACTIVE when tilted and INACTIVE when vertical. DISMISSED is left
// alone, so a guide the user has closed does not come back from here.
void SoftFootController::EvalGuideTwelve(float rotation) {
    if (!measuringFoot() || model_->GuideTwelve() == PopupState::DISMISSED)
        return;
    if (!Alignment::isVerticalAligned(rotation))
        model_->SetGuideTwelve(PopupState::ACTIVE);
    else if (model_->GuideTwelve() == PopupState::ACTIVE)
        model_->SetGuideTwelve(PopupState::INACTIVE);
}

// --- Values ----------------------------------------------------------------------------

void SoftFootController::refreshValues() {
    const bool metric = AppModel::IsMetric();
    for (int foot = 1; foot <= 4; ++foot)
        values_[foot - 1] = SoftFootFormat::ToString(model_->SoftFootValue(foot), metric);
    // With no foot under check the number is 0, and NaN is formatted in place of a value.
    const int foot = model_->ActiveFoot();
    footValue_ = SoftFootFormat::ToString(
        foot >= 1 && foot <= 4 ? model_->SoftFootValue(foot) : NAN, metric);
    Q_EMIT changed();
}

// Sends no signal itself; the caller has to do so after it.
void SoftFootController::refreshUnitLabel() {
    unitLabel_ = model_->UnitSystem() == UnitSystem::METRIC ? QStringLiteral("[mm]")
                                                            : QStringLiteral("[mils]");
}

// --- Buttons ---------------------------------------------------------------------------

void SoftFootController::ConfirmFootButtonOnClick() {
    Context::DoAction(Actions::ID::SoftFootValueConfirm);
    // Asked after the command, so that a value it has just stored counts. With feet 1 to 3
    // measured and 4 still NaN, Save stays unguided.
    SaveButton.SetGuided(AllMeasured(*model_));
    ExitButton.SetGuided(false);
}

void SoftFootController::RevisitFootButtonOnClick(int foot) {
    Context::DoAction(Actions::ID::SoftFootRevisit, QString::number(foot));
    // A second revisit within the delay starts the wait afresh instead of leaving two timers
    // running.
    lightRoutine_.stop();
    lightRoutine_ = platform::FrameLoop::instance().start(RevisitLightRoutine(this), this);
}

platform::Routine SoftFootController::RevisitLightRoutine(SoftFootController* self) {
    co_await platform::seconds(revisitLightSeconds);
    self->showLights(true);
}

// Exactly one of the two set-ups is on afterwards, if both exist.
void SoftFootController::showLights(bool standard) {
    if (lights_.standard)
        lights_.standard->setActive(standard);
    if (lights_.overview)
        lights_.overview->setActive(!standard);
}

void SoftFootController::GoToOverview() {
    showLights(false);
    // Read before the active foot is set to 0, since the old value must go back to this foot.
    // Leaving a revisit of foot 3 whose old value was 0.05 calls SetFootValue(3, 0.05).
    const int foot = model_->ActiveFoot();
    model_->SetActiveFoot(0);
    if (!std::isnan(model_->RevisitedFootOldValue)) {
        SetFootValue(foot, model_->RevisitedFootOldValue);
        // NaN marks that no revisit is open; otherwise the next return to the overview would write
        // the old value again.
        model_->RevisitedFootOldValue = NAN;
    }
    if (const auto scene = GetScene())
        scene->GoToPerspective(scene->SoftfootOverView);
    Context::DoAction(Actions::ID::changeView, CommandData::FromView(AppModel::ViewId::SOFTFOOT));
}

void SoftFootController::ConfirmOverviewButtonOnClick() {
    showLights(true);
    Context::DoAction(Actions::ID::SoftFootExit);
}

// Only opens the question; the command is sent by PopUpRemeasureButtonOnClick.
void SoftFootController::RemeasureButtonOnClick() {
    confirmRemeasure_ = true;
    Q_EMIT changed();
}

void SoftFootController::PopUpRemeasureButtonOnClick() {
    Context::DoAction(Actions::ID::SoftFootRemeasure);
    SaveButton.SetGuided(false);
    ExitButton.SetGuided(false);
    confirmRemeasure_ = false;
    Q_EMIT changed();
}

void SoftFootController::PopUpCancelRemeasureButtonOnClick() {
    confirmRemeasure_ = false;
    Q_EMIT changed();
}

// --- Save ------------------------------------------------------------------------------

void SoftFootController::SaveButtonOnClick() {
    // One prompt or save at a time.
    if (!keyboard_ || run_ || keyboard_->IsEnabled())
        return;
    keyboard_->DefaultText = saveFileName;
    // Connected before the keyboard is enabled, so its answer cannot be missed.
    keyboardAnswer_ = connect(keyboard_, &NativeKeyboardController::OnFinished, this,
                              [this](const std::optional<QString>& text) { save(text); });
    keyboard_->SetEnabled(true);
}

void SoftFootController::save(const std::optional<QString>& fileName) {
    // One answer per prompt: the connection is dropped first, whatever the answer turns out to be.
    disconnect(keyboardAnswer_);
    if (!fileName || fileName->contains(u"Cancelled") || run_)
        return;
    // A name from the user is checked before it touches a path.
    const QString name = fileName->trimmed();
    // Tested after trimming, so blanks around a name do not matter.
    if (!platform::Paths::isSafeName(name)) {
        platform::Log::info(lcZev(), QStringLiteral("Refused soft-foot name \"%1\"").arg(name));
        fail(tr("\"%1\" cannot be a file name").arg(name));
        return;
    }
    if (!saver_)
        return;
    run_ = std::make_shared<SaveRun>();
    MeasurementRecord::Values& v = run_->values;
    // Replaces the whole record, so the machine name and the sensor names have to be set after it.
    v = CurrentRecordSettings();
    v.machineName = model_->CurrentMachineName;
    v.sensorM = advertisedName(DeviceType::M);
    v.sensorS = advertisedName(DeviceType::S);
    // The picture and the save panel use the name the saver returns, not the one typed.
    run_->name = saver_->ValidateFilename(name);
    if (!message_.isEmpty()) {
        messageRoutine_.stop();
        message_.clear();
    }
    saveInfoPanel_ = true;
    buttonsShown_ = false;
    saveInfo_ = {run_->name,
                 v.date.toString(Formats::DateFormat()),
                 v.date.toString(Formats::ClockFormat()),
                 v.appName + u' ' + v.version,
                 MeasurementRecord::PanelUnitName(v.sensorS),
                 MeasurementRecord::PanelUnitName(v.sensorM)};
    Q_EMIT changed();
    // Started last, because the routine reads run_ and the picture should show the save panel
    // without the buttons.
    saveRoutine_ = platform::FrameLoop::instance().start(SaveRoutine(this), this);
}

platform::Routine SoftFootController::SaveRoutine(SoftFootController* self) {
    SaveRun* const run = self->run_.get();
    // Gives the screen time to redraw with the panel before the picture is asked for.
    co_await platform::seconds(screenshotDelay);
    const std::weak_ptr<SaveRun> weak = self->run_;
    const QString relative = self->saver_->SaveScreenshot(
        run->name,
        [weak] {
            if (const auto r = weak.lock())
                r->taken = true;
        },
        [weak](bool written) {
            if (const auto r = weak.lock())
                r->written = written;
        });
    if (relative.isEmpty()) {
        self->endSave(false);
        self->fail(tr("\"%1\" cannot be saved here").arg(run->name));
        co_return;
    }
    // Both waits below share this one start, so the five seconds cover taking and writing
    // together. A picture taken after 1 s is shown until 3 s, which leaves 2 s for the writing.
    // One taken after 4.5 s is shown until 6.5 s, and by then the answer must already be there.
    const double asked = platform::FrameLoop::instance().time();
    const auto waiting = [asked] {
        return platform::FrameLoop::instance().time() - asked < screenshotTimeout;
    };
    co_await platform::whileTrue([run, waiting] { return !run->taken && waiting(); });
    if (run->taken)
        co_await platform::seconds(showSavedSeconds);
    // Waits for an answer of either kind: a reported false ends the wait as well.
    co_await platform::whileTrue([run, waiting] { return !run->written && waiting(); });
    // No answer in time counts the same as a failed write.
    if (!run->written.value_or(false)) {
        platform::Log::warning(lcZev(), QStringLiteral("save failed: no picture ") + relative);
        self->endSave(false);
        self->fail(tr("The soft-foot picture could not be saved"));
        co_return;
    }
    // The record lies beside its picture, written once the picture stands.
    MeasurementRecord::Values values = run->values;
    values.fileName = relative + QStringLiteral(".txt");
    QString error;
    if (!self->saver_->WriteRecord(relative, values, &error)) {
        platform::Log::warning(lcZev(), QStringLiteral("save failed ") + error);
        self->endSave(false);
        self->fail(tr("The soft-foot record could not be saved"));
        co_return;
    }
    self->endSave(true);
}

// Dropping run_ lets the next save start. The guide then moves to Exit after a success, or back to
// Save after a failure if all four feet are measured.
void SoftFootController::endSave(bool saved) {
    run_.reset();
    saveInfoPanel_ = false;
    buttonsShown_ = true;
    // A save that failed is still to be done.
    SaveButton.SetGuided(!saved && AllMeasured(*model_));
    ExitButton.SetGuided(saved);
    Q_EMIT changed();
}

void SoftFootController::fail(const QString& text) {
    message_ = text;
    // The old timer must stop, or it would clear the new message before its four seconds are over.
    messageRoutine_.stop();
    messageRoutine_ = platform::FrameLoop::instance().start(MessageRoutine(this), this);
    Q_EMIT changed();
}

platform::Routine SoftFootController::MessageRoutine(SoftFootController* self) {
    co_await platform::seconds(messageSeconds);
    self->message_.clear();
    Q_EMIT self->changed();
}
