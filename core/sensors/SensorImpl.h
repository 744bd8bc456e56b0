/*
 * Holds one unit's name, role, address, socket and status, and answers the interface's questions
 * from them. The yes-or-no getters read the flag set through HasStatus, so a change made by
 * SetStatus shows in them at once. Role objects are static and are only pointed to, never owned.
 */
#pragma once

#include <limits>

#include "core/sensors/ISensor.h"

// The record of one measuring unit found by discovery.
class SensorImpl : public ISensor {
public:
    // Protocol addresses are "T" and the serial, never the role's number.
    static constexpr bool T_ADDRESSING = true;
    // A selection toggle is ignored this long after the previous one.
    static constexpr double ToggleLockSeconds = 10.0;

    // With a name alone the unit has no socket, an unknown role and no flags. The status is stored
    // as given, without the group clearing that SetStatus does.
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
    bool HasStatus(SensorStatus sensorStatus) const override;
    bool HasAnyStatus(SensorStatus sensorStatus) const override;
    bool IsConnected() const override { return HasStatus(SensorStatus::CONNECTED); }
    bool IsRedundant() const override { return HasStatus(SensorStatus::REDUNDANT); }
    // Turns true once a role other than UNKNOWN is set, by SetDeviceType or by the identity
    // record.
    bool IsQualified() const override { return !(*deviceType == DeviceType::UNKNOWN); }
    bool IsSelected() const override { return HasStatus(SensorStatus::SELECTED); }
    bool IsSelectable() const override { return HasStatus(SensorStatus::SELECTABLE); }
    void TryToggleSelected() override;
    void SetSelectable() override;
    QString GetHardwareAddress() const override { return hardwareAddress; }
    void SetHardwareAddress(const QString& value) override { hardwareAddress = value; }

    int GetSerial() const { return serial; }

private:
    // Minus infinity plus the lock time is still minus infinity, so a toggle is never held back by
    // it.
    static constexpr double kNever = -std::numeric_limits<double>::infinity();

    QString btName;
    // Never null: it is set from references or from a record whose role starts as UNKNOWN.
    const DeviceType* deviceType;
    int address;
    // "T" and the last five characters of the name, until a record with a numeric serial replaces
    // it.
    QString tAddress;
    // Stays 0 until a record brings a numeric serial; leading zeros are lost here, so "00123" is
    // 123.
    int serial = 0;
    int socket;
    SensorStatus connectionStatus;
    QString hardwareAddress;
    // Frame-loop time (unscaled seconds) of the last accepted selection toggle.
    double lastToggle = kNever;
};
