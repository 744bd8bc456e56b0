#pragma once

#include <QList>
#include <span>

#include "core/sensors/DeviceType.h"

// The pair of unit roles that works together; it picks the sampling sequence.
// One object per configuration, compared by identity.
class SensorConfiguration {
public:
    static const SensorConfiguration NONE;
    static const SensorConfiguration S_M;
    static const SensorConfiguration SR_SM;

    // The configurations offered: S_M only.
    static std::span<const SensorConfiguration* const> Values();

    SensorConfiguration(const SensorConfiguration&) = delete;
    SensorConfiguration& operator=(const SensorConfiguration&) = delete;

    std::span<const DeviceType* const> types() const { return types_; }

    // True when every role of the configuration is in the list.
    bool Match(const QList<const DeviceType*>& list) const;

    friend bool operator==(const SensorConfiguration& a, const SensorConfiguration& b) {
        return &a == &b;
    }

private:
    constexpr explicit SensorConfiguration(std::span<const DeviceType* const> types)
        : types_(types) {}

    std::span<const DeviceType* const> types_;
};
