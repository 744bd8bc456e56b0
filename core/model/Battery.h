#pragma once

#include <array>

// A unit's battery reading in percent. A negative reading means the unit's answer
// could not be read: the level is unknown, never "low".
class Battery {
public:
    static constexpr std::array<int, 6> Levels{-1, 10, 20, 60, 80, 101};
    static constexpr int WarningLevel = 10;

    explicit Battery(int batteryPercent = 0) : BatteryPercent(batteryPercent) {}

    int BatteryPercent;

    // The battery icon's level, 0 to 5: the index of the first entry of Levels above
    // the reading; a reading above 100 shows the full icon.
    int GetLevel() const;
    // A known reading below the warning level.
    bool IsBelowThreshold() const;
    bool IsUnknown() const { return BatteryPercent < 0; }
};
