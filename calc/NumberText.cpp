/*
 * Rounds numbers by decimal scaling and prints them.
 */
#include "calc/NumberText.h"

#include <cmath>

namespace NumberText {

double RoundHalfAway(double value, int decimals) {
    // 1.25 at one decimal scales to 12.5, rounds to 13 and gives 1.3.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

QString Fixed(double value, int decimals) {
    double rounded = RoundHalfAway(value, decimals);
    if (rounded == 0.0)
        rounded = 0.0;  // drops the sign of -0
    return QString::number(rounded, 'f', decimals);
}

}  // namespace NumberText
