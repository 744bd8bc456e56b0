#pragma once

#include <array>

// A unit's battery reading in percent.
struct Battery {
    int BatteryPercent = 0;

    static constexpr std::array<int, 6> Levels{-1, 10, 20, 60, 80, 101};
    static constexpr int WarningLevel = 10;

    // Index of the first level above the percentage (0 to 5); -1 from 101 up.
    int GetLevel() const {
        for (int i = 0; i < static_cast<int>(Levels.size()); ++i) {
            if (Levels[i] > BatteryPercent)
                return i;
        }
        return -1;
    }
    bool IsBelowThreshold() const { return BatteryPercent < WarningLevel; }
};
