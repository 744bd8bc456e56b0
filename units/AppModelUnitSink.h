#pragma once

#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "core/AppModel.h"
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

private:
    QPointer<AppModel> model_;
    ViewTest reviewOrSample_;
    std::vector<QMetaObject::Connection> readings_;
};
