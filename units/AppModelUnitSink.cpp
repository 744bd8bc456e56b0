/*
 * Lets unit communication work on the running AppModel through the UnitModelSink interface. Model
 * signals are passed on to the sink's own members, and most reads and writes go straight to the
 * model, while requests such as discovery and sampling are sent as actions through Context.
 * Questions about the active view or scene are answered by callbacks set from outside. The model
 * must outlive the calls made here, because the forwarding methods use model_ without a null test.
 */
#include "units/AppModelUnitSink.h"

#include "core/dispatch/Context.h"
#include "core/config/ListExtensions.h"
#include "core/model/SensorData.h"

// The connections use this object as receiver, so Qt drops them when either side is destroyed.
// setInstance comes last, so the sink is installed only once the model's signals are connected.
AppModelUnitSink::AppModelUnitSink(AppModel* model, QObject* parent)
    : UnitModelSink(parent), model_(model) {
    connect(model, &AppModel::OnBluetoothCommStateChanged, this,
            &UnitModelSink::OnBluetoothCommStateChanged);
    connect(model, &AppModel::OnBluetoothFilterChanged, this,
            &UnitModelSink::OnBluetoothFilterChanged);
    connect(model, &AppModel::OnDiscoveredSensorsChanged, this,
            &UnitModelSink::OnDiscoveredSensorsChanged);
    connect(model, &AppModel::OnSelectedSensorsChanged, this,
            &UnitModelSink::OnSelectedSensorsChanged);
    connect(model, &AppModel::OnSensorStatusesChanged, this,
            &UnitModelSink::OnSensorStatusesChanged);
    connect(model, &AppModel::OnSettingsDrawerActive, this, &UnitModelSink::OnSettingsDrawerActive);
    connect(model, &AppModel::OnSamplesLeftChanged, this, &UnitModelSink::OnSamplesLeftChanged);
    setInstance(this);
}

// Cuts the reading handlers first. Left to the QObject destructor, the connections would last
// until after this class's members were destroyed.
AppModelUnitSink::~AppModelUnitSink() {
    for (const auto& c : readings_)
        QObject::disconnect(c);
}

UnitModelSink::ConnectionState AppModelUnitSink::BluetoothConnectionState() const {
    return model_->BluetoothConnectionState;
}
void AppModelUnitSink::SetBluetoothConnectionState(ConnectionState state) {
    // Written directly to the model's member, while the comm state below has a setter. The
    // constructor passes on no change signal for this value.
    model_->BluetoothConnectionState = state;
}
UnitModelSink::CommState AppModelUnitSink::bluetoothCommState() const {
    return model_->bluetoothCommState();
}
void AppModelUnitSink::SetBluetoothCommState(CommState state) {
    model_->SetBluetoothCommState(state);
}
QStringList AppModelUnitSink::BluetoothFilter() const {
    return model_->BluetoothFilter();
}
SensorPtrList AppModelUnitSink::DiscoveredSensors() const {
    return model_->DiscoveredSensors();
}
void AppModelUnitSink::SetDiscoveredSensors(const SensorPtrList& sensors) {
    model_->SetDiscoveredSensors(sensors);
}
QStringList AppModelUnitSink::SelectedSensors() const {
    return model_->SelectedSensors();
}
void AppModelUnitSink::SetSensorStatuses(const QList<SensorStatus>& statuses) {
    model_->SetSensorStatuses(statuses);
}
void AppModelUnitSink::AddToBluetoothLog(const QString& line) {
    // Hands the model's own list to the helper, so the log is changed in place and its length is
    // governed there.
    ListExtensions::AddAndTrim(model_->BluetoothLog, line);
}
void AppModelUnitSink::SetLaserHit(bool hit) {
    // The three laser flags are forwarded separately: setting the M or S flag does not set this
    // one here.
    model_->SetLaserHit(hit);
}
void AppModelUnitSink::SetLaserHitM(bool hit) {
    model_->SetLaserHitM(hit);
}
void AppModelUnitSink::SetLaserHitS(bool hit) {
    model_->SetLaserHitS(hit);
}
bool AppModelUnitSink::TalkativeBluetooth() const {
    return model_->TalkativeBluetooth;
}
bool AppModelUnitSink::SettingsDrawerActive() const {
    return model_->settingsDrawerActive();
}
bool AppModelUnitSink::IsReviewOrSampleViewActive() const {
    // A test that has not been set counts as no, so the sink can be used before the callbacks are
    // supplied; calling an empty std::function would throw.
    return reviewOrSample_ && reviewOrSample_();
}

// Returns a reference to the model's own list, so what a caller adds or removes changes the model
// at once.
QList<float>& AppModelUnitSink::Queue(ReadingQueue queue) {
    switch (queue) {
        case ReadingQueue::myQueue:
            return model_->myQueue;
        case ReadingQueue::mxQueue:
            return model_->mxQueue;
        case ReadingQueue::mrQueue:
            return model_->mrQueue;
        case ReadingQueue::syQueue:
            return model_->syQueue;
        case ReadingQueue::sxQueue:
            return model_->sxQueue;
        case ReadingQueue::srQueue:
            // srQueue leaves the switch and shares the final return, which gives the function a
            // result on every path. With no default label, compilers can warn when a new queue
            // lacks a case.
            break;
    }
    return model_->srQueue;
}

// Connects the handler to one change signal, chosen in two steps: the queue's group picks the
// sensor object, its letter picks the signal. For mxQueue, `m` is true, so the handler listens to
// OnXChanged of SensorDataM(). The object is fetched once, at this call, and the connection stays
// with it. Subscribing the same handler twice makes it run twice per change.
void AppModelUnitSink::SubscribeReading(ReadingQueue queue, std::function<void(float)> handler) {
    const bool m = queue == ReadingQueue::myQueue || queue == ReadingQueue::mxQueue ||
                   queue == ReadingQueue::mrQueue;
    SensorData* data = m ? model_->SensorDataM() : model_->SensorDataS();
    switch (queue) {
        case ReadingQueue::myQueue:
        case ReadingQueue::syQueue:
            // The connection is kept because the handler is a function object, which cannot be
            // named again to disconnect it; the destructor needs this handle.
            readings_.push_back(connect(data, &SensorData::OnYChanged, this, handler));
            break;
        case ReadingQueue::mxQueue:
        case ReadingQueue::sxQueue:
            readings_.push_back(connect(data, &SensorData::OnXChanged, this, handler));
            break;
        case ReadingQueue::mrQueue:
        case ReadingQueue::srQueue:
            readings_.push_back(connect(data, &SensorData::OnRChanged, this, handler));
            break;
    }
}

void AppModelUnitSink::AddDiscoveredSensor(const QString& name) {
    // Goes through the action dispatcher instead of SetDiscoveredSensors, so the registered action
    // decides what happens to the model.
    Context::DoAction(Actions::ID::AddDiscoveredSensor, name);
}
void AppModelUnitSink::StartDiscovery() {
    Context::DoAction(Actions::ID::StartDiscovery);
}
void AppModelUnitSink::CancelDiscovery() {
    Context::DoAction(Actions::ID::CancelDiscovery);
}
void AppModelUnitSink::StartSampling() {
    Context::DoAction(Actions::ID::StartSampling);
}
void AppModelUnitSink::StopSampling() {
    Context::DoAction(Actions::ID::StopSampling);
}
void AppModelUnitSink::ToggleSensorIndex(int index) {
    // The index travels as decimal text, 3 as "3", so the receiving action has to parse it back.
    Context::DoAction(Actions::ID::ToggleSensorIndex, QString::number(index));
}

UnitModelSink::SamplingState AppModelUnitSink::CurrentSamplingState() const {
    return model_->CurrentSamplingState();
}
SensorData* AppModelUnitSink::SensorDataM() const {
    // The same object SubscribeReading listens to for the three m queues; it is lent by the model
    // and not owned by the caller.
    return model_->SensorDataM();
}
SensorData* AppModelUnitSink::SensorDataS() const {
    return model_->SensorDataS();
}
bool AppModelUnitSink::laserHitM() const {
    return model_->laserHitM();
}
bool AppModelUnitSink::laserHitS() const {
    return model_->laserHitS();
}
void AppModelUnitSink::SetBatteryM(int percent) {
    model_->SetBatteryM(percent);
}
void AppModelUnitSink::SetBatteryS(int percent) {
    model_->SetBatteryS(percent);
}
QString AppModelUnitSink::FwVerM() const {
    return model_->FwVerM();
}
QString AppModelUnitSink::FwVerS() const {
    return model_->FwVerS();
}
void AppModelUnitSink::SetFwVerM(const QString& version) {
    model_->SetFwVerM(version);
}
void AppModelUnitSink::SetFwVerS(const QString& version) {
    model_->SetFwVerS(version);
}
MethodPtr AppModelUnitSink::MeasurementMethod() const {
    return model_->MeasurementMethod();
}
UnitModelSink::ViewId AppModelUnitSink::activeView() const {
    return model_->activeView();
}
bool AppModelUnitSink::IsSampleSceneActive() const {
    return sampleScene_ && sampleScene_();
}
bool AppModelUnitSink::IsSampleOrResultSceneActive() const {
    // The result test runs only when the sample test says no. These scene tests are set separately
    // from the view test behind IsReviewOrSampleViewActive, so the answers can differ.
    return IsSampleSceneActive() || (resultScene_ && resultScene_());
}
int AppModelUnitSink::SamplesLeft() const {
    return model_->SamplesLeft();
}
int AppModelUnitSink::CurrentMeasurementPointIndex() const {
    return model_->CurrentMeasurementPointIndex();
}
int AppModelUnitSink::NumberOfSamplesPerMeasurement() const {
    return model_->NumberOfSamplesPerMeasurement();
}
MeasurementPointList AppModelUnitSink::MeasurementPoints() const {
    // Unlike Queue, this gives a list of its own: adding or removing points reaches the model only
    // when the list is passed back through SetMeasurementPoints.
    return model_->MeasurementPoints();
}
void AppModelUnitSink::SetMeasurementPoints(const MeasurementPointList& points) {
    model_->SetMeasurementPoints(points);
}
