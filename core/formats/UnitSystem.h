#pragma once

#include <QtGlobal>

#include "core/formats/Unit.h"

// The user's choice of display units. The numbers are stored in the preferences.
enum class UnitSystem : qint32 { IMPERIAL = 0, METRIC = 1 };

struct UnitSystemAttributes {
    Unit Primary;    // distances
    Unit Secondary;  // small values: offsets, feet, shims
};

namespace UnitSystems {

UnitSystemAttributes GetAttributes(UnitSystem system);
Unit GetPrimary(UnitSystem system);
Unit GetSecondary(UnitSystem system);

}  // namespace UnitSystems
