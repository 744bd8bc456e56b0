/*
 * Drives a service panel that shows live readings of the M and S units, with an optional zero
 * point and a ten-reading recording. Opening it subscribes to the model once, clears the counts of
 * fresh readings and starts sampling. From then on model events do the work: readings raise their
 * counts, the M unit's Y also moves a running recording forward, and UpdateView rewrites texts and
 * button states. Closing stops sampling unless it ran before.
 */
#include "units/SystemTest.h"

#include <algorithm>
#include <cmath>

#include "calc/Measurement.h"
#include "calc/NumberText.h"
#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "core/model/SensorData.h"
#include "core/sensors/DeviceType.h"
#include "units/IDataSampler.h"
#include "units/SampleEnquer.h"
#include "units/SensorList.h"

namespace {

const QString kMissing = QStringLiteral("-----");

// "+0.500", "-1.250": the sign always shown; a value that rounds to zero reads "+".
QString signedText(float value, int decimals) {
    const QString text = NumberText::Fixed(double(value), decimals);
    return text.startsWith(u'-') ? text : u'+' + text;
}

QString detectorText(float value) {
    return std::isfinite(value) ? signedText(value, 3) : kMissing;
}

QString rotationText(float degrees) {
    return std::isfinite(degrees) ? signedText(degrees, 2) + QStringLiteral("°") : kMissing;
}

// Into -180..180 by one turn at most.
float wrapped(float degrees) {
    // 190 becomes -170 and -200 becomes 160; 180 and -180 themselves stay, and NaN fails both
    // tests and passes through.
    if (degrees > 180.0f)
        return degrees - 360.0f;
    if (degrees < -180.0f)
        return degrees + 360.0f;
    return degrees;
}

// A zero point that cannot be taken is no zero point.
float offsetOf(float mean) {
    // NaN as an offset would turn every later difference into NaN, and its text into dashes, until
    // the zero is undone.
    return std::isfinite(mean) ? mean : 0.0f;
}

}  // namespace

SystemTest::SystemTest(AppModel& model, Communication::IDataSampler& sampler, QObject* parent)
    : QObject(parent), model_(model), sampler_(sampler) {}

// ---- Opening and closing -----------------------------------------------------------------

void SystemTest::SecretButtonOnClick() {
    const int before = clickCounter++;
    // Only the first tap starts the window, so the third must come within 2 s of the first, not of
    // the second.
    if (before == 0)
        clickTimeout.start(
            TAP_WINDOW_SECONDS, false, [this] { OnClickTimeout(); }, this);
    if (before != 2)
        return;
    model_.SetSettingsDrawerActive(false);
    ShowSystemTest();
    OnClickTimeout();
}

void SystemTest::OnClickTimeout() {
    clickCounter = 0;
    clickTimeout.stop();
}

void SystemTest::ShowSystemTest() {
    // The connections outlive the closing of the panel, so a second Subscribe would count each
    // reading twice.
    if (firstTime) {
        Subscribe();
        firstTime = false;
    }
    // Readings from before this opening stop counting, though they may still be in the queues.
    std::fill(std::begin(fresh_), std::end(fresh_), 0);
    sampler_.EnqueueFirmwareVersionSampling();
    // Read before StartSampling is dispatched; afterwards it could no longer tell whether sampling
    // already ran.
    wasSampling_ = model_.CurrentSamplingState() == AppModel::SamplingState::SAMPLING;
    Context::DoAction(Actions::ID::StartSampling);
    panel_.visible = true;
    // A panel closed in mid-recording still has its spinners on, as LiveButtonOnClick leaves them
    // alone.
    panel_.spinnersVisible = false;
    panel_.valuesVisible = true;
    UpdateView();
}

void SystemTest::Subscribe() {
    // The counts come first, so a reading is counted before the view reads its queue.
    const auto count = [this](SensorData* unit, auto reading, Queue q) {
        connect(unit, reading, this,
                [this, q] { fresh_[q] = std::min(fresh_[q] + 1, SampleEnquer::MaxQueueLength); });
    };
    SensorData* m = model_.SensorDataM();
    SensorData* s = model_.SensorDataS();
    count(m, &SensorData::OnYChanged, MY);
    count(m, &SensorData::OnXChanged, MX);
    count(m, &SensorData::OnRChanged, MR);
    count(s, &SensorData::OnYChanged, SY);
    count(s, &SensorData::OnXChanged, SX);
    count(s, &SensorData::OnRChanged, SR);

    const auto update = [this] { UpdateView(); };
    connect(&model_, &AppModel::OnLaserHitChanged, this, update);
    connect(&model_, &AppModel::OnLaserHitM, this, update);
    connect(&model_, &AppModel::OnLaserHitS, this, update);
    connect(&model_, &AppModel::OnSamplesLeftChanged, this, update);
    connect(m, &SensorData::OnXChanged, this, update);
    connect(m, &SensorData::OnRChanged, this, update);
    connect(s, &SensorData::OnXChanged, this, update);
    connect(s, &SensorData::OnRChanged, this, update);
    // The M unit's Y is the beat of a recording: one step per reading, then the refresh, which
    // finds a finished result already marked by liveVisible.
    connect(m, &SensorData::OnYChanged, this, [this] {
        AdvanceRecording();
        UpdateView();
    });
}

void SystemTest::HideSystemTest() {
    if (!wasSampling_)
        Context::DoAction(Actions::ID::StopSampling);
    // Ends a running recording and brings the record button back, so the next opening starts live.
    // The zero point is kept.
    LiveButtonOnClick();
    panel_.visible = false;
    Changed();
}

// ---- The buttons ---------------------------------------------------------------------------

bool SystemTest::IsReadyToSample() const {
    const int needed = model_.NumberOfSamplesPerMeasurement();
    return fresh_[MY] >= needed && fresh_[SY] >= needed && fresh_[MR] >= needed &&
           fresh_[SR] >= needed;
}

void SystemTest::ZeroButtonOnClick() {
    if (!IsReadyToSample())
        return;
    MYoffset = offsetOf(FreshMean(MY));
    MXoffset = offsetOf(FreshMean(MX));
    SYoffset = offsetOf(FreshMean(SY));
    SXoffset = offsetOf(FreshMean(SX));
    panel_.zeroVisible = false;
    panel_.unZeroVisible = true;
    UpdateView();
}

void SystemTest::UnZeroButtonOnClick() {
    MYoffset = MXoffset = SYoffset = SXoffset = 0.0f;
    panel_.unZeroVisible = false;
    panel_.zeroVisible = true;
    UpdateView();
}

void SystemTest::RecordButtonOnClick() {
    if (!IsReadyToSample())
        return;
    panel_.zeroInteractable = false;
    recording = 1;
    panel_.spinnersVisible = true;
    panel_.valuesVisible = false;
    panel_.recordVisible = false;
    panel_.samplesLeft = QString::number(SamplesPerRecording);
    Changed();
}

void SystemTest::LiveButtonOnClick() {
    panel_.zeroInteractable = true;
    recording = 0;
    panel_.liveVisible = false;
    panel_.recordVisible = true;
    UpdateView();
}

// ---- Recording ------------------------------------------------------------------------------

void SystemTest::AdvanceRecording() {
    if (recording <= 0)
        return;
    // With recording at 1 the first reading shows 9; the tenth shows 0, raises recording to 11 and
    // so ends it.
    panel_.samplesLeft = QString::number(SamplesPerRecording - recording);
    ++recording;
    if (recording > SamplesPerRecording) {
        recording = 0;
        ShowRecordedResult();
    }
}

void SystemTest::ShowRecordedResult() {
    panel_.liveVisible = true;
    panel_.spinnersVisible = false;
    panel_.valuesVisible = true;
    panel_.m.Y = detectorText(FreshMean(MY) - MYoffset);
    panel_.m.X = detectorText(FreshMean(MX) - MXoffset);
    panel_.m.R = rotationText(FreshMean(MR));
    panel_.s.Y = detectorText(FreshMean(SY) - SYoffset);
    panel_.s.X = detectorText(FreshMean(SX) - SXoffset);
    panel_.s.R = rotationText(FreshMean(SR));
    Changed();
}

const QList<float>& SystemTest::queue(Queue q) const {
    // Must follow the order of the Queue enum, which indexes it. The array holds pointers, so the
    // returned reference is to the model's own list and stays valid after the call.
    const QList<float>* queues[] = {&model_.myQueue, &model_.mxQueue, &model_.mrQueue,
                                    &model_.syQueue, &model_.sxQueue, &model_.srQueue};
    return *queues[q];
}

float SystemTest::FreshMean(Queue q) const {
    const QList<float>& values = queue(q);
    // With 4 fresh readings in a queue of 20, the mean covers the first 4, the newest; the size
    // limit keeps first() within the list.
    const qsizetype taken =
        std::min<qsizetype>({qsizetype(fresh_[q]), qsizetype(SamplesPerRecording), values.size()});
    return Measurement::Mean(values.first(taken));
}

// ---- The view -------------------------------------------------------------------------------

void SystemTest::UpdateView() {
    if (!model_.laserHitM() || !model_.laserHitS()) {
        if (recording > 0) {
            // A recording without both lasers is no recording: back to the live values.
            recording = 0;
            panel_.zeroInteractable = true;
        }
        // Neither button showing means a recording was under way, as its result would show the
        // live button.
        if (!panel_.recordVisible && !panel_.liveVisible) {
            panel_.spinnersVisible = false;
            panel_.valuesVisible = true;
            panel_.recordVisible = true;
        }
        panel_.recordInteractable = false;
    } else {
        panel_.recordInteractable = true;
    }
    // A closed panel still gets the events, and a recorded result must stand until the live view
    // returns, so both skip the rewriting of the texts.
    if (panel_.visible && !panel_.liveVisible) {
        UpdateUnit(panel_.m, DeviceType::M);
        UpdateUnit(panel_.s, DeviceType::S);
    }
    Changed();
}

void SystemTest::UpdateUnit(UnitTexts& texts, const DeviceType& role) {
    // Roles are told apart by address, so callers must pass the DeviceType constants themselves,
    // not a copy.
    const bool m = &role == &DeviceType::M;
    const SensorPtr unit = SensorList::GetSensorFromDeviceType(role);
    // Drops the first three characters of the name: "ABC12-34" reads "12 34".
    texts.Name = unit ? unit->GetName().mid(3).replace(u'-', u' ') : kMissing;
    const SensorData* data = m ? model_.SensorDataM() : model_.SensorDataS();
    const bool hit = m ? model_.laserHitM() : model_.laserHitS();
    const float y = data->CurrentY() - (m ? MYoffset : SYoffset);
    const float x = data->CurrentX() - (m ? MXoffset : SXoffset);
    texts.Y = hit ? detectorText(y) : kMissing;
    texts.X = hit ? detectorText(x) : kMissing;
    texts.R = rotationText(wrapped(data->CurrentR()));
    texts.Batt = QString::number(m ? model_.BatteryM() : model_.BatteryS()) + u'%';
    texts.Fw = m ? model_.FwVerM() : model_.FwVerS();
}
