#pragma once

#include <QString>

// Units a length is entered or shown in. Lengths live in memory in mm.
enum class Unit { M = 0, MM = 1, INCH = 2, MILS = 3 };

struct UnitAttributes {
    QString Description;
    QString Abbreviation;
    // Single precision on purpose: stored results and the texts derived from them were
    // always computed with these float factors, so 25.4 is 25.4f here.
    float Factor;
};

namespace Units {

const UnitAttributes& GetAttributes(Unit unit);

// value (in unit) times the unit's factor.
double ToMM(Unit unit, double value);
// mm divided by the unit's factor.
double FromMM(Unit unit, double mm);

QString GetAbbreviation(Unit unit);
QString GetDescription(Unit unit);
// The unit's name as offered in a choice: its description.
QString GetConverted(Unit unit);

}  // namespace Units
