/*
 * Rounds shim thicknesses and sizes a foot's shim arrow by passing the current coupling and foot
 * results to Tolerance.
 */
#include "calc/Shim.h"

#include <cmath>

#include "calc/Coupling.h"
#include "calc/Feet.h"
#include "calc/ResultInputs.h"
#include "calc/Tolerance.h"

double Shim::RoundToShimMetric(double value, bool allowNegative) {
    const double h = std::nearbyint(std::fabs(value) * 100.0);
    // The hundredths digit decides: 0 to 2 goes down, 3 to 7 gives 0.05, 8 and 9 go up, so 1.22
    // gives 1.2, 1.23 gives 1.25 and 1.28 gives 1.3.
    const double t = std::fmod(h, 10.0);
    double result = std::floor(h / 10.0) / 10.0;
    if (t >= 8.0)
        result += 0.1;
    else if (t >= 3.0)
        result += 0.05;
    return allowNegative && value < 0 ? -result : result;
}

double Shim::RoundToShimImperial(double value) {
    return std::nearbyint(value);
}

int Shim::GetShimArrow(int feetType) {
    const ResultInputs& inputs = ResultInputs::current();
    return Tolerance::getArrowTypeOfValues(feetType, Coupling::getVOResult(),
                                           Coupling::getVAResult(), Feet::GetF1V(), Feet::GetF2V(),
                                           inputs.ToleranceLevel(), inputs.IsMetric());
}
