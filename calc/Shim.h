#pragma once

// Shim thicknesses and the shim arrows of the shims screen.
class Shim {
public:
    // mm: rounded to 0.01 mm (halves to even), then to the nearest 0.05 mm step;
    // negative only when allowed and the value is negative.
    static double RoundToShimMetric(double value, bool allowNegative);
    // mils: to the nearest integer, halves to even.
    static double RoundToShimImperial(double value);

    // Signed arrow size of a foot (Feet::LEFT front, RIGHT rear) from the coupling
    // result; 0 (no arrow) while there is no result.
    static int GetShimArrow(int feetType);
};
