#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "core/sensors/DeviceType.h"
#include "core/sensors/SensorStatus.h"

// One measuring unit found by discovery: advertised name, role, protocol address,
// socket (1, 2 or -1 for none) and its status flags.
class ISensor {
public:
    virtual ~ISensor() = default;

    virtual SensorStatus GetSensorStatus() const = 0;
    virtual int GetSocket() const = 0;
    virtual void SetSocket(int socket) = 0;
    virtual const DeviceType& GetDeviceType() const = 0;
    virtual QString GetName() const = 0;
    // The address that unit command frames carry ("T" and the serial).
    virtual QString GetAddress() const = 0;
    virtual QString GetDeviceGeneration() const = 0;
    virtual void UpdateWithMetaTeds(const QString& metaTedsString) = 0;
    virtual void SetStatus(SensorStatus sensorStatus) = 0;
    virtual void SetDeviceType(const DeviceType& type) = 0;
    virtual bool HasStatus(SensorStatus sensorStatus) const = 0;
    virtual bool HasAnyStatus(SensorStatus sensorStatus) const = 0;
    virtual bool IsConnected() const = 0;
    virtual bool IsRedundant() const = 0;
    virtual bool IsQualified() const = 0;
    virtual bool IsSelected() const = 0;
    virtual bool IsSelectable() const = 0;
    virtual void TryToggleSelected() = 0;
    virtual void SetSelectable() = 0;

    // The Bluetooth hardware address the plug-in reported with the unit (empty when
    // it gave none). A remembered unit is trusted by name and this address.
    virtual QString GetHardwareAddress() const = 0;
    virtual void SetHardwareAddress(const QString& hardwareAddress) = 0;
};

using SensorPtr = std::shared_ptr<ISensor>;
using SensorPtrList = QList<SensorPtr>;
