/*
 * Reads a percentage against fixed steps: 15 gives level 2, and a negative reading never warns.
 */
#include "core/model/Battery.h"

int Battery::GetLevel() const {
    for (int i = 0; i < int(Levels.size()); ++i) {
        if (Levels[i] > BatteryPercent)
            return i;
    }
    return int(Levels.size()) - 1;
}

bool Battery::IsBelowThreshold() const {
    return !IsUnknown() && BatteryPercent < WarningLevel;
}
