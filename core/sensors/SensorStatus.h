#pragma once

#include <QtGlobal>

// The state of one measuring unit as a set of flags: where it is in discovery and
// connection, and whether the user has chosen it. The group masks name the flags
// that replace each other (a unit is in one connection state and one selection
// state at a time).
enum class SensorStatus : quint32 {
    None = 0,
    BT_FOUND = 1,
    BONDING = 2,
    BONDED = 4,
    CONNECTING = 8,
    CONNECTED = 16,
    DISCONNECTING = 32,
    DISCONNECTED = 64,
    UNBONDED = 256,
    SELECTED = 512,
    SELECTABLE = 1024,
    REDUNDANT = 2048,
    ERROR = 8192,
    CONNECTION_FAILED = 16384,
    HIDDEN = 32768,
    BONDED_UNKNOWN = 65536,

    COM_FLOW_GROUP = 16509,
    SELECTION_GROUP = 36352,
    DISCOVERY_GROUP = 32773,
    DISCONNECTABLE_GROUP = 20,
};

constexpr SensorStatus operator|(SensorStatus a, SensorStatus b) {
    return SensorStatus(quint32(a) | quint32(b));
}
constexpr SensorStatus operator&(SensorStatus a, SensorStatus b) {
    return SensorStatus(quint32(a) & quint32(b));
}
constexpr SensorStatus operator~(SensorStatus a) {
    return SensorStatus(~quint32(a));
}
constexpr SensorStatus& operator|=(SensorStatus& a, SensorStatus b) {
    return a = a | b;
}
constexpr SensorStatus& operator&=(SensorStatus& a, SensorStatus b) {
    return a = a & b;
}

namespace SensorStatusExtensions {

// The new flags together with what is left of the old ones once every group the
// new flags touch has been cleared (connection flow, selection, then discovery).
constexpr SensorStatus SetStatus(SensorStatus sensorStatus, SensorStatus statusFlags) {
    for (SensorStatus group : {SensorStatus::COM_FLOW_GROUP, SensorStatus::SELECTION_GROUP,
                               SensorStatus::DISCOVERY_GROUP}) {
        if ((statusFlags & group) != SensorStatus::None)
            sensorStatus &= ~group;
    }
    return statusFlags | sensorStatus;
}

constexpr bool HasEveryFlag(SensorStatus sensorStatus, SensorStatus flags) {
    return (sensorStatus & flags) == flags;
}

constexpr bool HasAnyFlag(SensorStatus sensorStatus, SensorStatus flags) {
    return (sensorStatus & flags) != SensorStatus::None;
}

}  // namespace SensorStatusExtensions
