#pragma once

#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "core/model/AppModel.h"
#include "units/UnitModelSink.h"

// Unit communication's view of the running AppModel: the same properties and
// events under the names unit code uses. Installs itself as the sink while it
// lives.
class AppModelUnitSink : public UnitModelSink {
    Q_OBJECT
public:
    // Whether the active view is a review or sampling view; the screen
    // descriptors know, so the composition supplies it.
    using ViewTest = std::function<bool()>;

    explicit AppModelUnitSink(AppModel* model, QObject* parent = nullptr);
    ~AppModelUnitSink() override;

    void setReviewOrSampleViewTest(ViewTest test) { reviewOrSample_ = std::move(test); }
    // Whether the active scene is a sampling scene, or a result scene (subclasses
    // included); the workflow's scenes know, so the composition supplies them.
    void setSampleSceneTest(ViewTest test) { sampleScene_ = std::move(test); }
    void setResultSceneTest(ViewTest test) { resultScene_ = std::move(test); }

    ConnectionState BluetoothConnectionState() const override;
    void SetBluetoothConnectionState(ConnectionState state) override;
    CommState bluetoothCommState() const override;
    void SetBluetoothCommState(CommState state) override;
    QStringList BluetoothFilter() const override;
    SensorPtrList DiscoveredSensors() const override;
    void SetDiscoveredSensors(const SensorPtrList& sensors) override;
    QStringList SelectedSensors() const override;
    void SetSensorStatuses(const QList<SensorStatus>& statuses) override;
    void AddToBluetoothLog(const QString& line) override;
    void SetLaserHit(bool hit) override;
    void SetLaserHitM(bool hit) override;
    void SetLaserHitS(bool hit) override;
    bool TalkativeBluetooth() const override;
    bool SettingsDrawerActive() const override;
    bool IsReviewOrSampleViewActive() const override;
    QList<float>& Queue(ReadingQueue queue) override;
    void SubscribeReading(ReadingQueue queue, std::function<void(float)> handler) override;
    void AddDiscoveredSensor(const QString& name) override;
    void StartDiscovery() override;
    void CancelDiscovery() override;
    void StartSampling() override;
    void StopSampling() override;
    void ToggleSensorIndex(int index) override;

    SamplingState CurrentSamplingState() const override;
    SensorData* SensorDataM() const override;
    SensorData* SensorDataS() const override;
    bool laserHitM() const override;
    bool laserHitS() const override;
    void SetBatteryM(int percent) override;
    void SetBatteryS(int percent) override;
    QString FwVerM() const override;
    QString FwVerS() const override;
    void SetFwVerM(const QString& version) override;
    void SetFwVerS(const QString& version) override;
    MethodPtr MeasurementMethod() const override;
    ViewId activeView() const override;
    bool IsSampleSceneActive() const override;
    bool IsSampleOrResultSceneActive() const override;
    int SamplesLeft() const override;
    int CurrentMeasurementPointIndex() const override;
    int NumberOfSamplesPerMeasurement() const override;
    MeasurementPointList MeasurementPoints() const override;
    void SetMeasurementPoints(const MeasurementPointList& points) override;

private:
    QPointer<AppModel> model_;
    ViewTest reviewOrSample_;
    ViewTest sampleScene_;
    ViewTest resultScene_;
    std::vector<QMetaObject::Connection> readings_;
};
