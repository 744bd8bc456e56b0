#pragma once

#include <QtGlobal>

// A flag set of a unit's discovery, connection and selection state, with the
// group masks that keep a unit in one connection state and one selection state.
enum class SensorStatus : qint32 {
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
    return static_cast<SensorStatus>(static_cast<qint32>(a) | static_cast<qint32>(b));
}
constexpr SensorStatus operator&(SensorStatus a, SensorStatus b) {
    return static_cast<SensorStatus>(static_cast<qint32>(a) & static_cast<qint32>(b));
}
constexpr SensorStatus operator~(SensorStatus a) {
    return static_cast<SensorStatus>(~static_cast<qint32>(a));
}

namespace SensorStatusExtensions {

constexpr bool HasEveryFlag(SensorStatus status, SensorStatus flags) {
    return (status & flags) == flags;
}

constexpr bool HasAnyFlag(SensorStatus status, SensorStatus flags) {
    return (status & flags) != SensorStatus::None;
}

// The new flags replace the old ones of each group they touch: any connection
// flag clears the old connection flags, any selection flag the old selection
// flags, and then any discovery flag the discovery flags that are left.
constexpr SensorStatus SetStatus(SensorStatus sensorStatus, SensorStatus statusFlags) {
    SensorStatus kept = sensorStatus;
    for (SensorStatus group : {SensorStatus::COM_FLOW_GROUP, SensorStatus::SELECTION_GROUP}) {
        if (HasAnyFlag(statusFlags, group))
            kept = kept & ~group;
    }
    if (HasAnyFlag(statusFlags, SensorStatus::DISCOVERY_GROUP))
        kept = kept & ~SensorStatus::DISCOVERY_GROUP;
    return statusFlags | kept;
}

}  // namespace SensorStatusExtensions
