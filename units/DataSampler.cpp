/*
 * Polls the S and M units with text commands and writes their replies into the model. On each tick
 * Update sends one queued single command or else the next entry of the pair's sequence, and sends
 * no more until the reply arrives or times out. Replies enter at HandleMessage, which matches them
 * to the waiting unit and passes them through HandleResponse to PutData; sweep replies take their
 * own path through HandleSweepReply. The waiting list, the queue, the counter and the timers are
 * shared by all sampler objects.
 */
#include "units/DataSampler.h"

#include <cmath>
#include <limits>

#include "calc/AngleConverters.h"
#include "calc/MultiPointCalculations.h"
#include "core/dispatch/Context.h"
#include "core/formats/InvariantNumber.h"
#include "core/model/AppModel.h"
#include "core/model/SensorData.h"
#include "core/navigators/Navigation.h"
#include "core/sensors/DeviceGeneration.h"
#include "platform/Log.h"
#include "platform/StaticValue.h"
#include "units/Bluetooth.h"
#include "units/FirmwareUpgrade.h"
#include "units/MessageSender.h"
#include "units/SensorList.h"

namespace Communication {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The traffic state common to all samplers. A unit is in waiting from the accepted send until its
// reply, a timeout or a reset; sporadic holds single commands, which go out before the regular
// sequence.
struct State {
    qint64 counter = 0;
    SensorPtrList waiting;
    QList<DataSampler::Sample> sporadic;
    bool batteryTimeSet = false;
    double lastBatterySampleTime = 0.0;
    double lastSampleTime = -std::numeric_limits<double>::infinity();
};

State& state() {
    static platform::StaticValue<State> s;
    return s.value;
}

double now() {
    return platform::FrameLoop::instance().unscaledTime();
}

// The sampling screen's scene, or with `orResult` also the result screen's
// (subclasses included).
bool sampleSceneActive(const AppModel& model, bool orResult) {
    const ScenePtr scene = model.activeScene();
    return Navigation::IsSceneOf(scene, IGUIScenes::Scene::Sample) ||
           (orResult && Navigation::IsSceneOf(scene, IGUIScenes::Scene::Result));
}

bool isSweepMethod(const AppModel& model) {
    const MethodPtr method = model.MeasurementMethod();
    return method && (method->Type == MeasurementMethod::SWEEP ||
                      method->Type == MeasurementMethod::SWEEPXPRESS);
}

// A decimal reading of a reply; NaN when it is no number.
float parseReading(const QString& text) {
    const auto value = InvariantNumber::TryParse(text);
    // Text that TryParse refuses but TryParseAny accepts is logged; other text becomes NaN without
    // a log line.
    if (!value && InvariantNumber::TryParseAny(text))
        platform::Log::warning(lcBt(), QStringLiteral("Reading refused: \"%1\"").arg(text));
    return value ? static_cast<float>(*value) : kNaN;
}

// The battery reading "[036]"; -1 when it is no integer.
int parseBattery(QString text) {
    text.remove(u'[').remove(u']');
    bool ok = false;
    // The number is read in base 10 despite its leading zero, so "[036]" gives 36.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : -1;
}

// A ten-character number of a sweep reply at the position; NaN when the reply is too
// short or the field is no number.
float sweepNumber(const QString& response, qsizetype position) {
    constexpr qsizetype kWidth = 10;
    // A field at position 38 needs a reply of at least 48 characters; a shorter one yields NaN
    // instead of a number cut off in the middle.
    if (response.size() < position + kWidth)
        return kNaN;
    return parseReading(response.mid(position, kWidth));
}

// Decides by the address text alone, without looking at the active units: an address containing a
// 1 means S, and everything else, even an empty one, means M.
const DeviceType& sweepRole(const QString& from) {
    return from.contains(u'1') ? DeviceType::S : DeviceType::M;
}

}  // namespace

DataSampler::DataSampler(QObject* parent) : QObject(parent) {
    State& s = state();
    // Only the first sampler sets the battery timer, so creating another one does not put off a
    // poll that is already due.
    if (!s.batteryTimeSet) {
        s.batteryTimeSet = true;
        s.lastBatterySampleTime = now();
    }
}

// The entries form a cycle in which laser switching carries over from one entry to the next. For
// S_M, the S unit turns its laser on in the first entry and off in the third, while M turns its
// own off in the second and on in the fourth. Reordering them would change which laser is lit when
// a reading is taken.
const QList<DataSampler::Sample>& DataSampler::SamplingSequence(
    const SensorConfiguration& configuration) {
    static const QList<Sample> sM{
        {&DeviceType::S, QStringLiteral("G(R);S(Shutter);S(Laser.On)")},
        {&DeviceType::M, QStringLiteral("G(R);S(Laser.Off);S(Shutter)")},
        {&DeviceType::S, QStringLiteral("S(Laser.Off);G(R);S(Y.Bg);G(Y)")},
        {&DeviceType::M, QStringLiteral("G(R);S(Y.Bg);G(Y);S(Laser.On)")},
    };
    static const QList<Sample> srSm{
        {&DeviceType::S, QStringLiteral("S(Laser.On);G(R);G(YX)")},
        {&DeviceType::M, QStringLiteral("S(Laser.On);G(R);G(YX)")},
        {&DeviceType::M, QStringLiteral("G(R);G(YX)")},
        {&DeviceType::S, QStringLiteral("G(R);G(YX)")},
    };
    static const QList<Sample> none;
    if (configuration == SensorConfiguration::S_M)
        return sM;
    if (configuration == SensorConfiguration::SR_SM)
        return srSm;
    // An empty sequence means there is nothing to cycle through; callers must test for it before
    // taking the counter modulo its size.
    return none;
}

void DataSampler::Start() {
    // Polling: the sampler keeps the ticks coming only while it samples.
    update_ = platform::FrameLoop::instance().onUpdate([this] { Update(); }, this,
                                                       platform::FrameLoop::Pace::Polling);
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    connect(model, &AppModel::OnBluetoothCommStateChanged, this,
            [this](CommState s) { OnCommStateChanged(s); });
    connect(model, &AppModel::OnDiscoveredSensorsChanged, this,
            [this] { OnDiscoveredSensorsChanged(); });
    connect(model, &AppModel::OnSamplesLeftChanged, this,
            [this](int left) { OnSamplesLeftChanged(left); });
}

bool DataSampler::IsSampling(SamplingState samplingState, CommState commState) {
    return commState == CommState::SAMPLE_READY && samplingState == SamplingState::SAMPLING;
}

// The rotation that a dial view stands for, in degrees; other views have none, and the caller then
// leaves the current rotation unchanged.
std::optional<float> DataSampler::ClockAngleOf(AppModel::ViewId view) {
    switch (view) {
        case AppModel::ViewId::DIALS9_OCLOCK:
            return -90.0f;
        case AppModel::ViewId::DIALS12_OCLOCK:
            return 0.0f;
        case AppModel::ViewId::DIALS3_OCLOCK:
            return 90.0f;
        default:
            return std::nullopt;
    }
}

void DataSampler::Update() {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    // Sampling with no active unit (or no sequence for the pair) has nothing to send:
    // it waits for a connection notice, which wakes the loop, instead of every frame.
    const bool active = !SensorList::GetCurrentActiveDevices().isEmpty();
    const bool sampling = IsSampling(model->CurrentSamplingState(), model->bluetoothCommState()) &&
                          active &&
                          !SamplingSequence(SensorList::GetCurrentSensorConfiguration()).isEmpty();
    // Single commands are sent even when sampling is off, so a queued battery read does not depend
    // on the sampling state.
    const bool due = sampling || !state().sporadic.isEmpty();
    // The waiting test also clears an expired wait, so it has to come before each send.
    if (due && !IsWaitingForResponse())
        PerformSampling();
    BatteryPoll();
    // The battery poll comes round on time even while nothing else ticks.
    const double nextPoll = active ? state().lastBatterySampleTime + _batterySampleInterval
                                   : std::numeric_limits<double>::infinity();
    // A wake time of 0.0 has already passed, which keeps the ticks coming while there is something
    // to send.
    update_.setWakeAt(due ? 0.0 : nextPoll);
}

bool DataSampler::IsWaitingForResponse() {
    State& s = state();
    if (!s.waiting.isEmpty() && s.lastSampleTime + _messageTimeout < now()) {
        // No retry: the loop goes on with the next command, and the silent unit
        // counts as not hit until it answers again.
        lastSentMessage.clear();
        // The waiting list must still be filled here, because the silent unit's role is read from
        // its first entry.
        UpdateLaserHit(&s.waiting.first()->GetDeviceType(), kNaN, Context::GetModel());
        s.waiting.clear();
    }
    return !s.waiting.isEmpty();
}

// Sends at most one command per call, single commands first and in the order they were queued.
// During a firmware upgrade nothing is sent and the queue is kept.
void DataSampler::PerformSampling() {
    if (FirmwareUpgrade::isActive)
        return;
    State& s = state();
    if (!s.sporadic.isEmpty()) {
        SendSample(s.sporadic.takeFirst());
        return;
    }
    const QList<Sample>& sequence = SamplingSequence(SensorList::GetCurrentSensorConfiguration());
    if (sequence.isEmpty())
        return;
    // The counter moves on first, so the first command after a start is the
    // sequence's second entry.
    ++s.counter;
    // With four entries the counter values 1, 2, 3 and 4 pick the indexes 1, 2, 3 and 0.
    const Sample& sample = sequence[static_cast<qsizetype>(s.counter % sequence.size())];
    // The counter has already moved on, so the turn of an inactive unit is passed over and the
    // next call tries the following entry.
    if (!SensorList::GetCurrentActiveDevices().contains(sample.type))
        return;
    SendSample(sample);
}

// The role is resolved to a unit only now, so a command goes to whichever unit holds the role at
// sending time; without one the command is dropped.
void DataSampler::SendSample(const Sample& sample) {
    const SensorPtr unit = SensorList::GetSensorFromDeviceType(*sample.type);
    if (!unit)
        return;
    const QString answer = MessageSender::SendMessage(sample.message, unit);
    lastSentMessage = sample.message;
    // Only an accepted frame is waited for. After any other answer the next tick goes on with the
    // following command instead of waiting for a timeout.
    if (answer == QLatin1String("Ack")) {
        state().waiting << unit;
        state().lastSampleTime = now();
    }
}

// Relies on Update having checked the model, which is used here without a test.
void DataSampler::BatteryPoll() {
    AppModel* model = Context::GetModel();
    State& s = state();
    if (!(s.lastBatterySampleTime + _batterySampleInterval < now()))
        return;
    // Moving the timer on while the sweep screens are active means that a full interval passes
    // after them before the next poll.
    if (sampleSceneActive(*model, true) && isSweepMethod(*model)) {
        // No battery traffic during and after a sweep.
        s.lastBatterySampleTime = now();
        return;
    }
    EnqueueBatterySampling();
    // A version of fewer than two characters counts as unknown. If either unit's version is
    // unknown, the read is queued for all active units.
    if (model->FwVerM().size() < 2 || model->FwVerS().size() < 2) {
        // While a battery read is still queued the poll comes round every frame; one
        // queued version read per unit is enough.
        for (const Sample& queued : s.sporadic) {
            if (queued.message == QLatin1String(FIRMWAREVERSION_MESSAGE))
                return;
        }
        EnqueueFirmwareVersionSampling();
    }
}

void DataSampler::EnqueueForActiveUnits(const QString& message) {
    for (const SensorPtr& unit : SensorList::GetCurrentActive())
        state().sporadic << Sample{&unit->GetDeviceType(), message};
}

void DataSampler::EnqueueBatterySampling() {
    const AppModel* model = Context::GetModel();
    // Refuses on the sampling screen only, whereas BatteryPoll also holds back on the result
    // screen; a direct call there is still accepted.
    if (!model || (sampleSceneActive(*model, false) && isSweepMethod(*model)))
        return;
    State& s = state();
    // One queued battery read blocks further ones. The timer is left alone in that case, so the
    // poll stays due until the queued read has been sent.
    for (const Sample& queued : s.sporadic) {
        if (queued.message == QLatin1String(BATTERY_MESSAGE))
            return;
    }
    for (const SensorPtr& unit : SensorList::GetCurrentActive()) {
        // The timer moves only when there is an active unit to ask.
        s.lastBatterySampleTime = now();
        s.sporadic << Sample{&unit->GetDeviceType(), QLatin1String(BATTERY_MESSAGE)};
    }
}

void DataSampler::EnqueueFirmwareVersionSampling() {
    EnqueueForActiveUnits(QLatin1String(FIRMWAREVERSION_MESSAGE));
}

void DataSampler::EnqueueGyroCalibrationCommand() {
    if (!DeviceGeneration::IsGX8())
        EnqueueForActiveUnits(QLatin1String(CALIBRATE_GYRO_MESSAGE));
}

void DataSampler::EnqueueGyroAutoCalibOffCommand() {
    if (!DeviceGeneration::IsGX8())
        EnqueueForActiveUnits(QLatin1String(DISABLE_AUTOCALIB_MESSAGE));
}

void DataSampler::EnqueueDisplayToggle() {
    EnqueueForActiveUnits(QLatin1String(DISPLAYTOGGLE_MESSAGE));
}

void DataSampler::EnqueueCustomCommand() {
    EnqueueForActiveUnits(command);
}

// Keeps the pending wait only when sampling is running in SAMPLE_READY. In every other case the
// wait is dropped and the battery interval starts again; a reply that arrives after that no longer
// matches a waiting unit.
void DataSampler::OnCommStateChanged(CommState commState) {
    const AppModel* model = Context::GetModel();
    if (!model)
        return;
    if (commState == CommState::SAMPLE_READY &&
        model->CurrentSamplingState() == SamplingState::SAMPLING)
        return;
    state().waiting.clear();
    state().lastBatterySampleTime = now();
}

void DataSampler::OnDiscoveredSensorsChanged() {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    // With no active unit left, no further reading would reset the hit flags, so they are cleared
    // here.
    if (SensorList::GetCurrentActive().isEmpty()) {
        model->SetLaserHitM(false);
        model->SetLaserHitS(false);
        model->SetLaserHit(false);
    }
    // A changed unit list is then treated like a change of comm state, so outside sampling it also
    // drops the pending wait.
    OnCommStateChanged(model->bluetoothCommState());
}

void DataSampler::OnSamplesLeftChanged(int samplesLeft) {
    const AppModel* model = Context::GetModel();
    if (!model)
        return;
    // The collection of the first point begins.
    if (samplesLeft == model->NumberOfSamplesPerMeasurement() &&
        model->CurrentMeasurementPointIndex() < 0) {
        // The queue keeps its order, so the calibration command goes out before the one that turns
        // automatic calibration off.
        EnqueueGyroCalibrationCommand();
        EnqueueGyroAutoCalibOffCommand();
    }
}

const SensorPtrList& DataSampler::WaitingSensorList() {
    return state().waiting;
}

const QList<DataSampler::Sample>& DataSampler::SporadicSamples() {
    return state().sporadic;
}

int DataSampler::Counter() {
    return static_cast<int>(state().counter);
}

// -- Replies ---------------------------------------------------------------------

QString DataSampler::ParseMessage(const QString& message, MsgContent content) {
    const QStringList fields = message.split(u':');
    const auto index = static_cast<qsizetype>(content);
    return index < fields.size() ? fields[index] : QString();
}

// Accepts a reply only from the unit at the head of the waiting list and removes it there. This
// frees Update to send the next command, and a second copy of the same reply is no longer
// accepted.
bool DataSampler::VerifyMessage(const QString&, const QString& fromAddress) {
    SensorPtrList& waiting = state().waiting;
    if (waiting.isEmpty() || waiting.first()->GetAddress() != fromAddress)
        return false;
    waiting.removeFirst();
    return true;
}

// VerifyMessage has to be the first condition because it also ends the wait. Placed after the text
// tests, it would be skipped for a battery or version reply, and the unit would stay in the
// waiting list until the timeout.
void DataSampler::HandleMessage(const QString& message) {
    const QString from = ParseMessage(message, MsgContent::FROM);
    const QString response = ParseMessage(message, MsgContent::RESPONSE);
    // Battery and version replies are taken from any unit at any time.
    if (VerifyMessage(message, from) || response.contains(u"Battery") ||
        response.contains(u"SwVer")) {
        HandleResponse(response, from);
        return;
    }
    if (HandleSweepReply(from, response))
        return;
    platform::Log::warning(lcBt(),
                           QStringLiteral("DataSampler: Message [%1] not valid").arg(message));
}

// Handles sweep replies from the most specific text to the most general. "Y.SweepFit" and
// "Y.Sweep_3P" both contain "Y.Sweep", so the general test must stay last. The replies also drive
// a chain: the three-point reply requests the fit, and the fit reply requests SweepStat.
bool DataSampler::HandleSweepReply(const QString& from, const QString& response) {
    AppModel* model = Context::GetModel();
    if (response.contains(u"SweepFit")) {
        const DeviceType& role = sweepRole(from);
        // The coefficients sit in ten-character fields at fixed positions and arrive multiplied by
        // 10000, so a field of 12500 gives 1.25. An unreadable field stays NaN through the
        // division.
        const float a = sweepNumber(response, 12) / 10000.0f;
        const float b = sweepNumber(response, 25) / 10000.0f;
        const float c = sweepNumber(response, 38) / 10000.0f;
        if (role == DeviceType::S)
            MultiPointCalculations::SetSweepFitS(a, b, c);
        else
            MultiPointCalculations::SetSweepFitM(a, b, c);
        SendSweepRequest(role, QStringLiteral("G(Y.SweepStat)"));
        return true;
    }
    if (response.contains(u"YX.Sweep3P.Y") || response.contains(u"Y.Sweep_3P")) {
        const DeviceType& role = sweepRole(from);
        if (model) {
            static constexpr float kAngles[] = {-120.0f, 0.0f, 120.0f};
            static constexpr qsizetype kPositions[] = {14, 27, 40};
            MeasurementPointList points = model->MeasurementPoints();
            // Fills existing entries only: a list of two points takes the first two readings and
            // the third is dropped. An empty entry gets a new measurement, while an existing one
            // keeps the other role's values.
            for (qsizetype i = 0; i < 3 && i < points.size(); ++i) {
                if (!points[i])
                    points[i] = std::make_shared<Measurement>();
                Measurement& point = *points[i];
                const float y = sweepNumber(response, kPositions[i]);
                if (role == DeviceType::S) {
                    point.SetSRValues({kAngles[i]});
                    point.SetSYValues({y});
                    point.SetSXValues({0.0f});
                } else {
                    point.SetMRValues({kAngles[i]});
                    point.SetMYValues({y});
                    point.SetMXValues({0.0f});
                }
            }
            model->SetMeasurementPoints(points);
        }
        SendSweepRequest(role, QStringLiteral("G(Y.SweepFit)"));
        return true;
    }
    if (response.contains(u"Y.Sweep") || response.contains(u"Nack") ||
        response.contains(u"YX.Sweep")) {
        // A sweep notice or a refusal ends every pending wait; listeners get the sender's address
        // and the reply joined without a separator.
        state().waiting.clear();
        emit OnSweepInfoReceived(from + response);
        return true;
    }
    return false;
}

// Goes straight to the transport, past the queue and the waiting list. No wait is recorded for the
// request, so its reply is recognised by its text in HandleSweepReply.
void DataSampler::SendSweepRequest(const DeviceType& role, const QString& payload) {
    const SensorPtr unit = SensorList::GetSensorFromDeviceType(role);
    if (!unit)
        return;
    Bluetooth::service().SendCommand(MessageSender::ComposeFrame(QStringLiteral("FFF"), payload),
                                     unit->GetSocket());
}

// Splits a reply into pairs, so "a=1;b=2" leads to two PutData calls. Items without an equals sign
// are skipped, except for the error word in any letter case.
void DataSampler::HandleResponse(const QString& response, const QString& fromAddress) {
    for (const QString& item : response.split(u';')) {
        const QStringList parts = item.split(u'=');
        if (parts.size() >= 2 || item.compare(QLatin1String(ERROR), Qt::CaseInsensitive) == 0)
            PutData(parts, fromAddress);
    }
}

void DataSampler::PutData(const QStringList& data, const QString& fromAddress) {
    AppModel* model = Context::GetModel();
    if (!model || data.isEmpty())
        return;
    if (fromAddress.size() < 5) {
        platform::Log::error(lcBt(),
                             QStringLiteral("DataSampler received a message from address: %1, with "
                                            "data[%2]: %3, %4")
                                 .arg(fromAddress)
                                 .arg(data.size())
                                 .arg(data.value(0), data.value(1)));
        return;
    }
    // The role stays null when the address belongs to no active unit. Roles are compared by
    // address below, so the pointer must refer to the shared DeviceType objects.
    const DeviceType* role = nullptr;
    for (const SensorPtr& unit : SensorList::GetCurrentActive()) {
        if (unit->GetAddress() == fromAddress) {
            role = &unit->GetDeviceType();
            break;
        }
    }
    // Keys are lowered before the comparison, so the key constants must be in lower case to match.
    const QString key = data[0].toLower();
    // An error item may have no second part; value(1) then gives an empty string where plain
    // indexing would be out of range.
    const QString value = data.value(1);
    if (key == QLatin1String(BATTERY_PERCENT)) {
        const int percent = parseBattery(value);
        if (role == &DeviceType::M)
            model->SetBatteryM(percent);
        else if (role == &DeviceType::S)
            model->SetBatteryS(percent);
        // Any battery reply restarts the interval, so the next poll is counted from the latest
        // answer and not from the request.
        state().lastBatterySampleTime = now();
        return;
    }
    if (key == QLatin1String(FIRMWAREVERSION)) {
        if (role == &DeviceType::M)
            model->SetFwVerM(value);
        else if (role == &DeviceType::S)
            model->SetFwVerS(value);
        return;
    }
    // The rest are readings of the unit's role; a unit that is not active has none.
    if (!role)
        return;
    if (key == QLatin1String(ERROR)) {
        // An error voids the hit and both distance readings of the unit; its rotation keeps the
        // last value.
        UpdateLaserHit(role, kNaN, model);
        SensorData* readings = role == &DeviceType::M ? model->SensorDataM() : model->SensorDataS();
        readings->SetCurrentY(kNaN);
        readings->SetCurrentX(kNaN);
        return;
    }
    SensorData* readings = GetSensorData(role);
    if (!readings)
        return;
    if (key == QLatin1String(R_VALUE)) {
        const MethodPtr method = model->MeasurementMethod();
        // The rotation sent by the unit is ignored for this method, and on a view without a clock
        // position the last rotation stays.
        if (method && method->Type == MeasurementMethod::CLOCK_NO_INCL) {
            // Without inclinometer the position on screen is the rotation.
            if (const auto angle = ClockAngleOf(model->activeView()))
                readings->SetCurrentR(*angle);
            return;
        }
        // The converter is looked up by role name; without one the parsed angle is used as it
        // came.
        float angle = parseReading(value);
        if (const IConverter* converter = AngleConverters::GetConverter(role->Name()))
            angle = converter->Convert(angle);
        readings->SetCurrentR(angle);
    } else if (key == QLatin1String(Y_VALUE)) {
        // Both Y and X update the hit flag, so when a reply carries both, the later item decides.
        readings->SetCurrentY(parseReading(value));
        UpdateLaserHit(role, readings->CurrentY(), model);
    } else if (key == QLatin1String(X_VALUE)) {
        readings->SetCurrentX(parseReading(value));
        UpdateLaserHit(role, readings->CurrentX(), model);
    }
}

// Gives null for a missing model or for a role other than M and S, and PutData then drops the
// reading.
SensorData* DataSampler::GetSensorData(const DeviceType* deviceType) {
    const AppModel* model = Context::GetModel();
    if (!model || !deviceType)
        return nullptr;
    if (*deviceType == DeviceType::M)
        return model->SensorDataM();
    if (*deviceType == DeviceType::S)
        return model->SensorDataS();
    return nullptr;
}

// A reading counts as a hit unless it is NaN. The common flag needs both units: with a number from
// M and NaN from S, laserHitM is true and the common flag is false. It is recomputed from the
// stored flags, so each unit can report by itself.
void DataSampler::UpdateLaserHit(const DeviceType* type, float value, AppModel* mdl) {
    if (!mdl)
        return;
    const bool hit = !std::isnan(value);
    if (type == &DeviceType::M)
        mdl->SetLaserHitM(hit);
    else if (type == &DeviceType::S)
        mdl->SetLaserHitS(hit);
    mdl->SetLaserHit(mdl->laserHitM() && mdl->laserHitS());
}

}  // namespace Communication
