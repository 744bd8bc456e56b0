#pragma once

#include <QDateTime>
#include <array>
#include <functional>

#include "core/ISensor.h"

// The record of one measuring unit.
class SensorImpl : public ISensor {
public:
    static constexpr bool T_ADDRESSING = true;
    // Selection toggles closer together than this are ignored.
    static constexpr int TOGGLE_LOCK_SECONDS = 10;

    explicit SensorImpl(const QString& name, int socket = -1,
                        const DeviceType& type = DeviceType::UNKNOWN,
                        SensorStatus status = SensorStatus::None);

    SensorStatus GetSensorStatus() const override { return connectionStatus; }
    int GetSocket() const override { return socket; }
    void SetSocket(int value) override { socket = value; }
    const DeviceType& GetDeviceType() const override { return *deviceType; }
    QString GetName() const override { return btName; }
    QString GetAddress() const override;
    QString GetDeviceGeneration() const override;
    void UpdateWithMetaTeds(const QString& metaTedsString) override;
    void SetStatus(SensorStatus sensorStatus) override;
    void SetDeviceType(const DeviceType& type) override { deviceType = &type; }
    bool HasStatus(SensorStatus flags) const override;
    bool HasAnyStatus(SensorStatus flags) const override;
    bool IsConnected() const override { return HasStatus(SensorStatus::CONNECTED); }
    bool IsRedundant() const override { return HasStatus(SensorStatus::REDUNDANT); }
    bool IsQualified() const override { return deviceType != &DeviceType::UNKNOWN; }
    bool IsSelected() const override { return HasStatus(SensorStatus::SELECTED); }
    bool IsSelectable() const override { return HasStatus(SensorStatus::SELECTABLE); }
    void TryToggleSelected() override;
    void SetSelectable() override;

    // The clock of the selection lock; tests set their own.
    static void SetClock(std::function<QDateTime()> now);

    struct Reading {
        float value = 0.0f;
        bool valid = false;
    };

    QString btName;
    const DeviceType* deviceType;
    int address;
    QString tAddress;
    int serial = 0;
    int socket;
    SensorStatus connectionStatus;
    std::array<Reading, 22> Yraw{};
    // Invalid until the first toggle: the lock has never started.
    QDateTime lastToggle;
};
