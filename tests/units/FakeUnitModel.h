/*
 * Stands in for the application model in unit tests: it keeps plain public fields that a test can
 * set or read directly, and answers the UnitModelSink interface from them. Code under test reaches
 * it as the running instance, which the constructor sets. Setters that raise a signal store the
 * value first, so a slot that reads the model back sees the new state. Commands are written to a
 * list and carry out just enough of their effect for the communication code to go on.
 */
#pragma once

#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "calc/MeasurementMethod.h"
#include "core/sensors/DeviceType.h"
#include "core/model/SensorData.h"
#include "core/sensors/SensorImpl.h"
#include "units/UnitModelSink.h"

namespace testsupport {

// The parts of the application model that unit communication uses, with the
// model's defaults and its commands as the global navigator handles them. Setters
// raise their events on every assignment. Installs itself as the running model.
class FakeUnitModel : public UnitModelSink {
public:
    FakeUnitModel() {
        // Every queue starts with ten zeros, so code that reads or shifts a fixed-length history
        // finds it filled from the start. The instance is published last, when this is done.
        for (auto q : {ReadingQueue::myQueue, ReadingQueue::mxQueue, ReadingQueue::mrQueue,
                       ReadingQueue::syQueue, ReadingQueue::sxQueue, ReadingQueue::srQueue})
            queues[q] = QList<float>(10, 0.0f);
        UnitModelSink::setInstance(this);
    }

    ConnectionState BluetoothConnectionState() const override { return connectionState; }
    // Stored without a signal, unlike the communication state below. A test that needs a reaction
    // to it has to trigger that in some other way.
    void SetBluetoothConnectionState(ConnectionState state) override { connectionState = state; }
    CommState bluetoothCommState() const override { return commState; }
    void SetBluetoothCommState(CommState state) override {
        commState = state;
        // The history keeps repeated states too, so a test can check the whole path and not just
        // the final state.
        commStates << state;
        emit OnBluetoothCommStateChanged(state);
    }
    QStringList BluetoothFilter() const override { return filter; }
    void SetBluetoothFilter(const QStringList& f) {
        filter = f;
        emit OnBluetoothFilterChanged(f);
    }
    SensorPtrList DiscoveredSensors() const override { return sensors; }
    void SetDiscoveredSensors(const SensorPtrList& list) override {
        // The list holds shared pointers, so a status changed on a unit is visible in every copy
        // of the list even before this setter is called.
        sensors = list;
        emit OnDiscoveredSensorsChanged(list);
    }
    QStringList SelectedSensors() const override { return selected; }
    void SetSelectedSensors(const QStringList& names) {
        selected = names;
        emit OnSelectedSensorsChanged(names);
    }
    void SetSensorStatuses(const QList<SensorStatus>& list) override {
        statuses = list;
        emit OnSensorStatusesChanged(list);
    }
    void AddToBluetoothLog(const QString& line) override { bluetoothLog << line; }
    // The three laser flags are independent here: setting the overall one does not touch M or S,
    // and the reverse.
    void SetLaserHit(bool hit) override { laserHit = hit; }
    void SetLaserHitM(bool hit) override { laserHitM_ = hit; }
    void SetLaserHitS(bool hit) override { laserHitS_ = hit; }
    bool TalkativeBluetooth() const override { return talkative; }
    bool SettingsDrawerActive() const override { return drawerActive; }
    void SetSettingsDrawerActive(bool active) {
        drawerActive = active;
        emit OnSettingsDrawerActive(active);
    }
    bool IsReviewOrSampleViewActive() const override { return reviewOrSampleView; }

    SamplingState CurrentSamplingState() const override { return samplingState; }
    // The interface asks a const model for a pointer that can be written through, hence the cast.
    // The pointer stays valid as long as this object lives.
    SensorData* SensorDataM() const override { return &const_cast<FakeUnitModel*>(this)->dataM; }
    SensorData* SensorDataS() const override { return &const_cast<FakeUnitModel*>(this)->dataS; }
    bool laserHitM() const override { return laserHitM_; }
    bool laserHitS() const override { return laserHitS_; }
    void SetBatteryM(int percent) override { batteryM = percent; }
    void SetBatteryS(int percent) override { batteryS = percent; }
    QString FwVerM() const override { return fwVerM; }
    QString FwVerS() const override { return fwVerS; }
    void SetFwVerM(const QString& version) override { fwVerM = version; }
    void SetFwVerS(const QString& version) override { fwVerS = version; }
    MethodPtr MeasurementMethod() const override { return method; }
    // A method of that type, as its description would give it.
    void SetMethod(MeasurementMethod::MethodType type) {
        // The leading colons are needed because the member function of the same name hides the
        // type inside this class.
        auto m = std::make_shared<::MeasurementMethod>();
        m->Type = type;
        // The two flags differ for CLOCK_INCL alone, where inclinometers guide the user but do not
        // enter the calculation. CLOCK_NO_INCL has both off, and any other type has both on.
        m->UseInclinometersForCalculations =
            type != MeasurementMethod::CLOCK_INCL && type != MeasurementMethod::CLOCK_NO_INCL;
        m->UseInclinometersForGuiding = type != MeasurementMethod::CLOCK_NO_INCL;
        method = m;
    }
    ViewId activeView() const override { return view; }
    bool IsSampleSceneActive() const override { return sampleScene; }
    bool IsSampleOrResultSceneActive() const override { return sampleScene || resultScene; }
    int SamplesLeft() const override { return samplesLeft; }
    void SetSamplesLeft(int left) {
        samplesLeft = left;
        emit OnSamplesLeftChanged(left);
    }
    int CurrentMeasurementPointIndex() const override { return pointIndex; }
    // The count follows the flag at the time of the call, so changing vibrationMode does not alter
    // a samplesLeft already set.
    int NumberOfSamplesPerMeasurement() const override { return vibrationMode ? 12 : 4; }
    MeasurementPointList MeasurementPoints() const override { return points; }
    void SetMeasurementPoints(const MeasurementPointList& list) override { points = list; }

    // Returns the stored list itself, so changes made by the caller remain. References into a
    // std::map stay valid when other keys are added.
    QList<float>& Queue(ReadingQueue queue) override { return queues[queue]; }
    void SubscribeReading(ReadingQueue queue, std::function<void(float)> handler) override {
        // Handlers are not removed again, so whatever they capture has to live at least as long as
        // readings are raised.
        readingHandlers[queue].push_back(std::move(handler));
    }
    // The model's reading event of that queue.
    void RaiseReading(ReadingQueue queue, float value) {
        // Calls the handlers at once, in the order they subscribed, and leaves the queue's
        // contents alone. A handler must not subscribe to the same queue from here, because
        // growing the vector would invalidate this loop.
        for (auto& h : readingHandlers[queue])
            h(value);
    }

    void AddDiscoveredSensor(const QString& name) override {
        // Recorded before the duplicate check, so a unit reported twice gives two commands but one
        // entry in the list and one signal.
        commands << QStringLiteral("AddDiscoveredSensor:") + name;
        for (const SensorPtr& s : sensors) {
            if (s->GetName() == name)
                return;
        }
        SensorPtrList list = sensors;
        list << std::make_shared<SensorImpl>(name, -1, DeviceType::GetTypeFromDeviceName(name),
                                             SensorStatus::BT_FOUND | SensorStatus::SELECTABLE);
        SetDiscoveredSensors(list);
    }
    void StartDiscovery() override {
        commands << QStringLiteral("StartDiscovery");
        // While a discovery is starting or under way the call is recorded and changes nothing.
        // From any other state, cancelling included, it goes to DISCOVERY_QUERY_BONDED.
        if (commState != CommState::DISCOVERY_STARTING && commState != CommState::DISCOVERY_ONGOING)
            SetBluetoothCommState(CommState::DISCOVERY_QUERY_BONDED);
    }
    void CancelDiscovery() override {
        commands << QStringLiteral("CancelDiscovery");
        // The mirror of StartDiscovery: a cancel takes effect just in the two states that block a
        // start.
        if (commState == CommState::DISCOVERY_STARTING || commState == CommState::DISCOVERY_ONGOING)
            SetBluetoothCommState(CommState::DISCOVERY_CANCELLING);
    }
    void StartSampling() override {
        commands << QStringLiteral("StartSampling");
        // Sets a flag of its own and leaves samplingState alone, so a test that wants SAMPLING has
        // to assign that field itself.
        sampling = true;
    }
    void StopSampling() override {
        commands << QStringLiteral("StopSampling");
        sampling = false;
    }
    // A tap on a row of the unit list.
    void ToggleSensorIndex(int index) override {
        if (index < 0 || index >= sensors.size())
            return;
        // The unit decides itself whether it can be toggled, so the names are collected afresh
        // from all units afterwards and not derived from the index.
        sensors[index]->TryToggleSelected();
        QStringList names;
        for (const SensorPtr& s : sensors) {
            if (s->IsSelected())
                names << s->GetName();
        }
        SetSelectedSensors(names);
        // The setter takes a reference and assigns to this very member before it emits. Passing a
        // copy keeps the emitted list unchanged even if a slot replaces the member.
        SetDiscoveredSensors(SensorPtrList(sensors));
    }

    SensorPtr sensor(const QString& name) const {
        for (const SensorPtr& s : sensors) {
            if (s->GetName() == name)
                return s;
        }
        // An unknown name gives a null pointer, which a caller has to check before using the
        // result.
        return nullptr;
    }

    ConnectionState connectionState = ConnectionState::BT_ON;
    CommState commState = CommState::NONE;
    QList<CommState> commStates;
    // The third pattern fits names such as QX-M7-10007: M or S, one or two digits, a dash and five
    // digits. The last two entries carry no anchors.
    QStringList filter{QStringLiteral("^QX-BT-\\d{5}$"),
                       QStringLiteral("^QX-Vy[MS]\\d{1,2}-\\d{5}$"),
                       QStringLiteral("^QX-[MS]\\d{1,2}-\\d{5}$"), QStringLiteral("TOLV"),
                       QStringLiteral("QX-K4")};
    SensorPtrList sensors;
    // Starts with two empty names, while ToggleSensorIndex stores just the selected ones, so the
    // length can be anything from zero upwards afterwards.
    QStringList selected{QString(), QString()};
    QList<SensorStatus> statuses;
    QStringList bluetoothLog;
    bool laserHit = true;
    bool laserHitM_ = true;
    bool laserHitS_ = true;
    bool talkative = false;
    bool drawerActive = false;
    bool reviewOrSampleView = true;
    bool sampling = false;
    QStringList commands;
    SamplingState samplingState = SamplingState::IDLE;
    SensorData dataM;
    SensorData dataS;
    int batteryM = 55;
    int batteryS = 45;
    QString fwVerM;
    QString fwVerS;
    // The lambda runs once per object, so each fake gets a method of its own. Only the type is
    // set; the inclinometer flags keep the defaults of MeasurementMethod until SetMethod is
    // called.
    MethodPtr method = [] {
        auto m = std::make_shared<::MeasurementMethod>();
        m->Type = MeasurementMethod::TRIPOINT;
        return m;
    }();
    ViewId view = ViewId(11);  // REVIEW
    bool sampleScene = false;
    bool resultScene = false;
    int samplesLeft = -1;
    int pointIndex = -1;
    bool vibrationMode = false;
    // Three empty places, so code can index the points before anything is measured but must check
    // for null.
    MeasurementPointList points{nullptr, nullptr, nullptr};
    std::map<ReadingQueue, QList<float>> queues;
    std::map<ReadingQueue, std::vector<std::function<void(float)>>> readingHandlers;
};

}  // namespace testsupport
