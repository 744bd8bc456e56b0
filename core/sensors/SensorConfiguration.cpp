/*
 * Defines the role pairs as static arrays; the configurations hold only spans into them, so the
 * arrays must live as long.
 */
#include "core/sensors/SensorConfiguration.h"

namespace {
constexpr const DeviceType* kSM[] = {&DeviceType::M, &DeviceType::S};
constexpr const DeviceType* kSRSM[] = {&DeviceType::SM, &DeviceType::SR};
}  // namespace

constinit const SensorConfiguration SensorConfiguration::NONE{{}};
constinit const SensorConfiguration SensorConfiguration::S_M{kSM};
constinit const SensorConfiguration SensorConfiguration::SR_SM{kSRSM};

std::span<const SensorConfiguration* const> SensorConfiguration::Values() {
    static constexpr const SensorConfiguration* values[] = {&S_M};
    return values;
}

// Further roles in the list do no harm: M, S and SM still match S_M. NONE has no roles and so
// matches any list.
bool SensorConfiguration::Match(const QList<const DeviceType*>& list) const {
    for (const DeviceType* type : types_) {
        if (!list.contains(type))
            return false;
    }
    return true;
}
