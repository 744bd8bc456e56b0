#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

#include "calc/Measurement.h"
#include "core/model/AppModel.h"
#include "core/sensors/ISensor.h"
#include "core/config/MethodDescriptions.h"
#include "core/sensors/SensorStatus.h"

class SensorData;

// What unit communication reads and writes of the application model (AppModel) and
// the commands it dispatches through Context.DoAction. The composition root installs
// an adapter over the running model; tests install a fake. Getters and setters mean
// the model's properties of the same names; each signal must be emitted whenever the
// model raises the event of the same name (on every assignment), synchronously,
// before the setter returns.
class UnitModelSink : public QObject {
    Q_OBJECT
public:
    // The model's own enumerations, so values pass between them unconverted.
    using ConnectionState = AppModel::ConnectionState;
    using CommState = AppModel::CommState;
    using SamplingState = AppModel::SamplingState;
    using ViewId = AppModel::ViewId;
    // The rotation of the clock position a sampling view measures at (-90, 0 or 90
    // degrees); none for other views.
    static std::optional<float> ClockAngleOf(ViewId view);
    // The model's six raw reading queues, newest reading first.
    enum class ReadingQueue { myQueue, mxQueue, mrQueue, syQueue, sxQueue, srQueue };
    Q_ENUM(ReadingQueue)

    using QObject::QObject;
    ~UnitModelSink() override;

    // The running model's sink, or none; not owned. A sink that is destroyed
    // uninstalls itself.
    static UnitModelSink* instance();
    static void setInstance(UnitModelSink* sink);

    virtual ConnectionState BluetoothConnectionState() const = 0;
    virtual void SetBluetoothConnectionState(ConnectionState state) = 0;
    virtual CommState bluetoothCommState() const = 0;
    virtual void SetBluetoothCommState(CommState state) = 0;
    virtual QStringList BluetoothFilter() const = 0;
    virtual SensorPtrList DiscoveredSensors() const = 0;
    virtual void SetDiscoveredSensors(const SensorPtrList& sensors) = 0;
    virtual QStringList SelectedSensors() const = 0;
    virtual void SetSensorStatuses(const QList<SensorStatus>& statuses) = 0;
    // ListExtensions.AddAndTrim on AppModel.BluetoothLog.
    virtual void AddToBluetoothLog(const QString& line) = 0;
    virtual void SetLaserHit(bool hit) = 0;
    virtual void SetLaserHitM(bool hit) = 0;
    virtual void SetLaserHitS(bool hit) = 0;
    virtual bool TalkativeBluetooth() const = 0;
    virtual bool SettingsDrawerActive() const = 0;
    // ViewCollection.isReview or ViewCollection.isSampleView of the active view.
    virtual bool IsReviewOrSampleViewActive() const = 0;

    // The sampling loop and the simulated units.
    virtual SamplingState CurrentSamplingState() const = 0;
    // The live records of the M and S unit; never replaced while the model lives.
    virtual SensorData* SensorDataM() const = 0;
    virtual SensorData* SensorDataS() const = 0;
    virtual bool laserHitM() const = 0;
    virtual bool laserHitS() const = 0;
    virtual void SetBatteryM(int percent) = 0;
    virtual void SetBatteryS(int percent) = 0;
    virtual QString FwVerM() const = 0;
    virtual QString FwVerS() const = 0;
    virtual void SetFwVerM(const QString& version) = 0;
    virtual void SetFwVerS(const QString& version) = 0;
    // The effective measurement method (never null while a model runs).
    virtual MethodPtr MeasurementMethod() const = 0;
    virtual ViewId activeView() const = 0;
    // Whether the active scene is a sampling scene, or a sampling or result scene
    // (subclasses included).
    virtual bool IsSampleSceneActive() const = 0;
    virtual bool IsSampleOrResultSceneActive() const = 0;
    virtual int SamplesLeft() const = 0;
    virtual int CurrentMeasurementPointIndex() const = 0;
    virtual int NumberOfSamplesPerMeasurement() const = 0;
    // A copy of the three point slots; a writer assigns the copy back.
    virtual MeasurementPointList MeasurementPoints() const = 0;
    virtual void SetMeasurementPoints(const MeasurementPointList& points) = 0;

    // The reading queue itself, for the sample queues to update in place.
    virtual QList<float>& Queue(ReadingQueue queue) = 0;
    // Subscribes the handler, now, to the reading event that feeds the queue
    // (SensorDataM.OnYChanged for myQueue ... SensorDataS.OnRChanged for srQueue), so
    // it runs after the handlers subscribed before it.
    virtual void SubscribeReading(ReadingQueue queue, std::function<void(float)> handler) = 0;

    // Commands dispatched through Context.DoAction.
    virtual void AddDiscoveredSensor(const QString& name) = 0;
    virtual void StartDiscovery() = 0;
    virtual void CancelDiscovery() = 0;
    virtual void StartSampling() = 0;
    virtual void StopSampling() = 0;
    // A tap on the row of the unit list with that index.
    virtual void ToggleSensorIndex(int index) = 0;

signals:
    void OnBluetoothCommStateChanged(UnitModelSink::CommState state);
    void OnBluetoothFilterChanged(const QStringList& filter);
    void OnDiscoveredSensorsChanged(const SensorPtrList& sensors);
    void OnSelectedSensorsChanged(const QStringList& names);
    void OnSensorStatusesChanged(const QList<SensorStatus>& statuses);
    void OnSettingsDrawerActive(bool active);
    void OnSamplesLeftChanged(int samplesLeft);
};
