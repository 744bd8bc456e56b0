#pragma once

#include <QString>
#include <memory>

#include "core/DeviceType.h"
#include "core/SensorStatus.h"

// One measuring unit found by discovery.
class ISensor {
public:
    virtual ~ISensor() = default;

    virtual SensorStatus GetSensorStatus() const = 0;
    virtual int GetSocket() const = 0;
    virtual void SetSocket(int socket) = 0;
    virtual const DeviceType& GetDeviceType() const = 0;
    virtual QString GetName() const = 0;
    // The address a command frame carries for this unit.
    virtual QString GetAddress() const = 0;
    // The unit generation from the advertised name ("QX-M9-12345" gives "9").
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
};

using SensorPtr = std::shared_ptr<ISensor>;
