#include "core/SensorConfiguration.h"

const SensorConfiguration SensorConfiguration::NONE({});
const SensorConfiguration SensorConfiguration::S_M({&DeviceType::M, &DeviceType::S});
const SensorConfiguration SensorConfiguration::SR_SM({&DeviceType::SM, &DeviceType::SR});

SensorConfiguration::SensorConfiguration(std::vector<const DeviceType*> types)
    : types(std::move(types)) {}

const std::vector<const SensorConfiguration*>& SensorConfiguration::Values() {
    static const std::vector<const SensorConfiguration*> values{&S_M};
    return values;
}

bool SensorConfiguration::Match(const QList<const DeviceType*>& list) const {
    for (const DeviceType* type : types) {
        if (!list.contains(type))
            return false;
    }
    return true;
}
