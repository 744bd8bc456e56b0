/*
 * Converts lengths to and from mm, and names units, through one constant table built on first use.
 */
#include "core/formats/Unit.h"

#include <array>

namespace Units {

namespace {
const std::array<UnitAttributes, 4>& table() {
    static const std::array<UnitAttributes, 4> attributes = {{
        {QStringLiteral("m"), QStringLiteral("m"), 1000.0f},
        {QStringLiteral("mm"), QStringLiteral("mm"), 1.0f},
        {QStringLiteral("inch"), QStringLiteral("\u2033"), 25.4f},
        {QStringLiteral("mils"), QStringLiteral("mils"), 0.0254f},
    }};
    return attributes;
}
}  // namespace

// The enum's number is the row index, so the rows must keep the order of Unit; at() throws for a
// number outside 0 to 3. INCH is 2, giving 25.4f.
const UnitAttributes& GetAttributes(Unit unit) {
    return table().at(static_cast<std::size_t>(unit));
}

double ToMM(Unit unit, double value) {
    return value * GetAttributes(unit).Factor;
}

double FromMM(Unit unit, double mm) {
    return mm / GetAttributes(unit).Factor;
}

QString GetAbbreviation(Unit unit) {
    return GetAttributes(unit).Abbreviation;
}

QString GetDescription(Unit unit) {
    return GetAttributes(unit).Description;
}

QString GetConverted(Unit unit) {
    return GetDescription(unit);
}

}  // namespace Units
