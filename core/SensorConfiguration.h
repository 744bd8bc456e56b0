#pragma once

#include <QList>
#include <vector>

#include "core/DeviceType.h"

// A pair of unit roles the app works with; compared by identity.
class SensorConfiguration {
public:
    static const SensorConfiguration NONE;
    static const SensorConfiguration S_M;
    static const SensorConfiguration SR_SM;

    // The configurations in use: S_M only.
    static const std::vector<const SensorConfiguration*>& Values();

    // True when every role of this configuration is in the list.
    bool Match(const QList<const DeviceType*>& list) const;

    const std::vector<const DeviceType*> types;

    SensorConfiguration(const SensorConfiguration&) = delete;
    SensorConfiguration& operator=(const SensorConfiguration&) = delete;

private:
    explicit SensorConfiguration(std::vector<const DeviceType*> types);
};
