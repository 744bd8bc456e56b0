/*
 * Maps IMPERIAL to inch and mils; any other value, even one outside the enum, gets mm for both.
 */
#include "core/formats/UnitSystem.h"

namespace UnitSystems {

UnitSystemAttributes GetAttributes(UnitSystem system) {
    if (system == UnitSystem::IMPERIAL)
        return {Unit::INCH, Unit::MILS};
    return {Unit::MM, Unit::MM};
}

Unit GetPrimary(UnitSystem system) {
    return GetAttributes(system).Primary;
}

Unit GetSecondary(UnitSystem system) {
    return GetAttributes(system).Secondary;
}

}  // namespace UnitSystems
