#pragma once

#include <array>

#include "calc/Measurement.h"

// Least-squares fit of a sinusoid z = a + b cos θ + c sin θ to the readings of
// each unit over a set of points, θ being the M unit's rotation MR (degrees). A
// full turn of one shaft moves each detector reading along such a curve, so the
// fit recovers the curve from any spread of positions.
//
// The sums and coefficients are of the Y readings (SY for the S unit, MY for the
// M unit). A coefficient that the points do not determine (fewer than three
// points, positions that do not span the curve, a missing reading) is NaN.
namespace MeasurementExtensions {

// Index of the S and the M unit in a pair of results.
inline constexpr int S = 0;
inline constexpr int M = 1;
using UnitPair = std::array<float, 2>;

float SumX(const MeasurementPointList& points);   // Σ cos θ
float SumY(const MeasurementPointList& points);   // Σ sin θ
float SumX2(const MeasurementPointList& points);  // Σ cos² θ
float SumY2(const MeasurementPointList& points);  // Σ sin² θ
float SumXY(const MeasurementPointList& points);  // Σ cos θ sin θ
UnitPair SumZ(const MeasurementPointList& points);
UnitPair SumXZ(const MeasurementPointList& points);
UnitPair SumYZ(const MeasurementPointList& points);

UnitPair a(const MeasurementPointList& points);
UnitPair b(const MeasurementPointList& points);
UnitPair c(const MeasurementPointList& points);

// All three coefficients of both units, and the curve evaluated.
struct Fit {
    UnitPair a{Measurement::NaN, Measurement::NaN};
    UnitPair b{Measurement::NaN, Measurement::NaN};
    UnitPair c{Measurement::NaN, Measurement::NaN};
    float at(int unit, float angleDegrees) const;
};
Fit FitY(const MeasurementPointList& points);
// The same fit of the X readings (SX, MX).
Fit FitX(const MeasurementPointList& points);

}  // namespace MeasurementExtensions
