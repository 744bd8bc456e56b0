/*
 * Runs a sweep from the press to its verdict with three frame-loop routines: the wait for the
 * turn, the start of the units and the time-out watch. Reports reach SweepInfoHandler from the
 * data sampler, which stores each unit's numbers until both are in and Judge can hold them against
 * the limits. listening_ decides whether a report counts, while the guide and the spinner keep the
 * time-out watch alive. StartSweep clears the old reports before it opens listening_; verdict,
 * refusal and abort close it through Finish.
 */
#include "zev/SweepSampling.h"

#include <cmath>

#include "core/dispatch/Context.h"
#include "core/live/SampleButtons.h"
#include "core/model/AppModel.h"
#include "core/model/SensorData.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "units/Bluetooth.h"
#include "units/DataSampler.h"
#include "units/MessageSender.h"
#include "zev/ActivitySpinner.h"
#include "zev/guides/SweepGuidePopup.h"
#include "zev/machine/MachineModel.h"

namespace {

using V = AppModel::ViewId;

// A report column: a decimal integer with blanks and a sign allowed; empty when it is
// not a number or lies beyond the text.
std::optional<int> column(const QString& report, qsizetype position, qsizetype length) {
    // mid() quietly cuts at the end of the text, so a short report would yield part of a number:
    // 1234 at position 35 of a 37-character report would read as 12.
    if (position + length > report.size())
        return std::nullopt;
    bool ok = false;
    const int value = report.mid(position, length).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The -1 for an empty column lies below the limit of 40 bins, so sweepBinsOk fails on it without a
// test of its own.
int shown(const std::optional<int>& value) {
    return value.value_or(-1);
}

}  // namespace

SweepSampling::SweepSampling(AppModel* model, Widgets::ActivitySpinner& spinner, Parts parts,
                             QObject* parent)
    : QObject(parent), model_(model), spinner_(spinner), parts_(parts) {
    if (parts_.dataSampler)
        connect(parts_.dataSampler, &Communication::DataSampler::OnSweepInfoReceived, this,
                &SweepSampling::SweepInfoHandler);
}

SweepSampling::~SweepSampling() {
    // The routines work through a bare pointer to this object, so they have to end before its
    // members go.
    wait_.stop();
    start_.stop();
    timeout_.stop();
}

bool SweepSampling::isXpress() const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && method->Type == MeasurementMethod::SWEEPXPRESS;
}

void SweepSampling::SetGuide(bool shown) {
    guideShown_ = shown;
    if (parts_.sweepGuidePopup)
        parts_.sweepGuidePopup->SetSweepActive(shown);
}

void SweepSampling::SetSweepArrowsActive(bool clockwise, bool affectBoth) {
    arrows_[0] = clockwise;
    // (true, true) lights both arrows; (false, false) lights the counter-clockwise one alone.
    arrows_[1] = affectBoth ? clockwise : !clockwise;
    Q_EMIT changed();
}

void SweepSampling::SendToBoth(const QString& payload) {
    const QString frame = MessageSender::ComposeFrame(QStringLiteral("FFF"), payload);
    Bluetooth::service().SendCommand(frame, 1);
    Bluetooth::service().SendCommand(frame, 2);
}

void SweepSampling::MeasureButtonOnClick() {
    // A second press drops the running wait, and the new one measures from the angle at that
    // press.
    wait_.stop();
    everWaited_ = true;
    wait_ = platform::FrameLoop::instance().start(WaitForDirectionToStartSweepRoutine(this), this);
}

platform::Routine SweepSampling::WaitForDirectionToStartSweepRoutine(SweepSampling* self) {
    self->confirm_ = false;
    // The guide has to show before the loop starts, because the loop takes a hidden guide as the
    // sign to give up.
    self->SetGuide(true);
    self->SetSweepArrowsActive(true, true);
    if (self->parts_.machine)
        self->parts_.machine->EvaluateGhostUnits(self->model_->activeScene().get());
    const float start = SampleButtons::Angle();
    float current = start;
    // A NaN angle never counts as a turn.
    while (!(std::abs(current - start) >= directionTriggerSensitivity)) {
        if (!self->guideShown_)
            co_return;
        co_await platform::nextFixedStep();
        current = SampleButtons::Angle();
    }
    // From a start of 100, an angle of 103 ends the wait as clockwise and 97 as counter-clockwise;
    // 102 keeps it waiting.
    const bool clockwise = !(current < start);
    self->model_->StopGXRotationFromInput = true;
    if (self->parts_.sweepGuidePopup)
        self->parts_.sweepGuidePopup->StartSweepGuideRoutine(current, clockwise);
    self->SetSweepArrowsActive(clockwise, false);
    self->StartSweep();
    self->confirm_ = !self->isXpress();
    Q_EMIT self->changed();
}

void SweepSampling::ResetReports() {
    // The columns become 0, not empty; whether a unit has reported is told by the two flags alone.
    SBins = SStartAngle = SEndAngle = STotSamples = 0;
    MBins = MStartAngle = MEndAngle = MTotSamples = 0;
    sReport_ = mReport_ = false;
}

void SweepSampling::StartSweep() {
    // The reports of an earlier sweep must not judge this one.
    ResetReports();
    listening_ = true;
    const bool xpress = isXpress();
    // The setting is padded to three digits, so 40 goes out as 040.
    const QString payload =
        xpress ? QStringLiteral("S(YX.Sweep3P[%1])").arg(AutoSweepSetting, 3, 10, QLatin1Char('0'))
               : QStringLiteral("S(YX.Sweep3PInf)");
    // An earlier start still in its half-second pause would otherwise send its command as well.
    start_.stop();
    // The units stop by themselves in the express sweep: nothing else would ever start
    // the watch if they stay silent.
    start_ =
        platform::FrameLoop::instance().start(PerformSweepSampling(this, payload, xpress), this);
}

// payload is taken by value because the text has to last through the pause, after the caller has
// returned. Polling stops before the pause and the units get their command after it. The watch
// begins last, so the express sweep's time counts from the sending.
platform::Routine SweepSampling::PerformSweepSampling(SweepSampling* self, QString payload,
                                                      bool watch) {
    Context::DoAction(Actions::ID::StopSampling, QVariant());
    self->unitsRunning_ = true;
    Q_EMIT self->changed();
    co_await platform::seconds(0.5);
    self->hidesRemeasure_ = true;
    Q_EMIT self->changed();
    SendToBoth(payload);
    if (watch)
        self->StartTimeoutWatch();
}

void SweepSampling::SweepConfirmOnClick() {
    SendToBoth(QStringLiteral("S(YX.SweepStop)"));
    // The spinner goes up before the watch starts, since the watch ends itself as soon as it finds
    // neither spinner nor guide showing.
    spinner_.SetShown(true);
    confirm_ = false;
    SetGuide(false);
    Q_EMIT changed();
    StartTimeoutWatch();
}

void SweepSampling::SweepInfoHandler(const QString& text) {
    if (!listening_ || model_->activeView() != V::DIALS9_OCLOCK)
        return;
    // One refusal ends the sweep for both units, whatever the other has reported.
    if (text.contains(u"Nack")) {
        Refuse(text);
        return;
    }
    if (!text.contains(u"AngCount"))
        return;
    // The first character tells the unit, 1 for S and anything else for M; the column positions
    // count from the character after it.
    const QString report = text.mid(1);
    if (text.startsWith(u'1')) {
        // The spinner covers the wait for the M unit and keeps the watch alive once
        // DeactivateSweep has hidden the guide. If M has already reported, Judge takes it down
        // again below.
        spinner_.SetShown(true);
        StartTimeoutWatch();
        DeactivateSweep(true);
        hidesRemeasure_ = false;
        Q_EMIT refreshRequested();
        SBins = column(report, 17, 3);
        SStartAngle = column(report, 23, 3);
        SEndAngle = column(report, 29, 3);
        STotSamples = column(report, 35, 4);
        sReport_ = true;
    } else {
        if (guideShown_)
            DeactivateSweep(true);
        MBins = column(report, 17, 3);
        MStartAngle = column(report, 23, 3);
        MEndAngle = column(report, 29, 3);
        MTotSamples = column(report, 35, 4);
        model_->SweepMEndAngle = shown(MEndAngle);
        mReport_ = true;
    }
    // The units may report in either order. A repeated report overwrites that unit's numbers but
    // does not count as the other's.
    if (sReport_ && mReport_)
        Judge();
    Q_EMIT changed();
}

// With the guide already down, hiding the spinner also lets the time-out watch end at its next
// step.
void SweepSampling::Finish() {
    listening_ = false;
    unitsRunning_ = false;
    hidesRemeasure_ = false;
    spinner_.SetShown(false);
}

void SweepSampling::Judge() {
    Finish();
    // Both checks run before the branch, so each flag in the model holds its own result even when
    // the other check fails.
    model_->sweepAngleOk = sweepAngleIsOk();
    model_->sweepSpeedOk = sweepBinsOk();
    if (model_->sweepAngleOk && model_->sweepSpeedOk) {
        Context::DoAction(Actions::ID::StartSampling, QVariant());
        if (parts_.machine)
            parts_.machine->SetRotatingShaftsAngle(float(model_->SweepMEndAngle));
        // SEndAngle has a value here, since sweepAngleIsOk returns true only when all four angles
        // were read.
        model_->SensorDataS()->SetOffsetR(float(*SEndAngle));
        model_->SensorDataM()->SetOffsetR(float(model_->SweepMEndAngle));
        Context::DoAction(Actions::ID::NextView, QVariant());
        return;
    }
    model_->StopGXRotationFromInput = false;
    model_->SetFailedSweepPopup(AppModel::PopupState::ACTIVE);
}

void SweepSampling::Refuse(const QString& text) {
    platform::Log::warning(
        lcZev(),
        QStringLiteral("tamrik sweep refused by unit %1: %2").arg(text.left(1), text.mid(1)));
    DeactivateSweep(true);
    Finish();
    model_->sweepAngleOk = false;
    model_->sweepSpeedOk = false;
    model_->StopGXRotationFromInput = false;
    model_->SetFailedSweepPopup(AppModel::PopupState::ACTIVE);
    // SweepInfoHandler returns right after a refusal, ahead of its own signal, so the change is
    // announced here.
    Q_EMIT changed();
}

bool SweepSampling::sweepAngleIsOk() const {
    if (!MEndAngle || !SEndAngle || !MStartAngle || !SStartAngle) {
        platform::Log::error(lcZev(), QStringLiteral("tamrik sweep angle parsing error"));
        return false;
    }
    // A start of 10 and an end of 100 give 90 and pass; an end of 99 gives 89 and fails. Both
    // units have to pass.
    const int m = std::abs(*MEndAngle - *MStartAngle);
    const int s = std::abs(*SEndAngle - *SStartAngle);
    if (m >= 90 && s >= 90)
        return true;
    platform::Log::warning(lcZev(),
                           QStringLiteral("tamrik sweep angle not OK. M: %1, S: %2").arg(m).arg(s));
    return false;
}

bool SweepSampling::sweepBinsOk() const {
    if (shown(MBins) >= 40 && shown(SBins) >= 40)
        return true;
    platform::Log::warning(lcZev(), QStringLiteral("tamrik sweep bins not OK. M: %1, S:%2")
                                        .arg(shown(MBins))
                                        .arg(shown(SBins)));
    return false;
}

// Also the way out of a time-out. Finish comes before refreshRequested so that the screen is
// evaluated with the sweep's flags already cleared.
void SweepSampling::SweepAbortOnClick() {
    SendToBoth(QString::fromLatin1(Communication::DataSampler::BATTERY_MESSAGE));
    DeactivateSweep(true);
    Finish();
    model_->StopGXRotationFromInput = false;
    Q_EMIT refreshRequested();
    if (parts_.machine)
        parts_.machine->EvaluateGhostUnits(model_->activeScene().get());
    Context::DoAction(Actions::ID::StartSampling, QVariant());
    Q_EMIT changed();
}

void SweepSampling::StartTimeoutWatch() {
    // A running watch keeps its count: if the confirm started it and the S report comes 6 seconds
    // later, about 4 seconds are left for the M report.
    if (timeoutRunning_)
        return;
    timeout_ = platform::FrameLoop::instance().start(SweepTimeoutRoutine(this), this);
}

platform::Routine SweepSampling::SweepTimeoutRoutine(SweepSampling* self) {
    self->timeoutRunning_ = true;
    double count = 0;
    for (;;) {
        if (count > sweepTimeoutDuration) {
            platform::Log::warning(lcZev(),
                                   QStringLiteral("yrp- Sweep Timed Out! Cancelling Sweep"));
            // Cleared before leaving, as StartTimeoutWatch starts no new watch while the flag is
            // set.
            self->timeoutRunning_ = false;
            self->SweepAbortOnClick();
            co_return;
        }
        if (!self->spinner_.activitySpinner() && !self->guideShown_) {
            self->timeoutRunning_ = false;
            co_return;
        }
        count += platform::FrameLoop::instance().fixedDeltaTime();
        co_await platform::nextFixedStep();
    }
}

void SweepSampling::DeactivateSweep(bool isSampleView) {
    SetGuide(false);
    arrows_[0] = arrows_[1] = false;
    // everWaited_ stays set from the first press on, so the warning can appear only before that.
    if (!everWaited_ && isSampleView)
        platform::Log::warning(
            lcZev(), QStringLiteral("yrp- the waitForDirectionToStartSweepRoutine was null!"));
    wait_.stop();
    Q_EMIT changed();
}

void SweepSampling::Leave() {
    DeactivateSweep(false);
    start_.stop();
    timeout_.stop();
    // A routine stopped from outside cannot clear its own flag; left set, it would keep the next
    // sweep from getting a watch.
    timeoutRunning_ = false;
    confirm_ = false;
    listening_ = false;
    unitsRunning_ = false;
    hidesRemeasure_ = false;
    Q_EMIT changed();
}
