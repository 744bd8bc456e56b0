#pragma once

#include <QString>

// Rounding and printing of numbers as every displayed value uses them.
namespace NumberText {

// Round half away from zero at `decimals` places (the value is scaled first).
double RoundHalfAway(double value, int decimals);

// The value rounded half away from zero and printed with exactly `decimals`
// places in the invariant culture; a value that rounds to zero has no sign.
QString Fixed(double value, int decimals);

}  // namespace NumberText
