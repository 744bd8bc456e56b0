/*
 * Turns three readings and the flange dimensions into two slopes, two offsets and a correction per
 * bolt. The bolt formula is shared and calls the virtual slope methods, so it serves both kinds of
 * fit. Nothing is cached: each call reads the current model and points, and a missing one travels
 * through as NaN.
 */
#include "calc/diz/ResultCalculator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/ThreePointFit.h"

namespace DataHelpers::DIZ {

namespace {
constexpr float NaN = Measurement::NaN;
}

float ResultCalculator::Radius() const {
    return MachineDimensionsModel ? MachineDimensionsModel->MachineRadius() : NaN;
}

float ResultCalculator::S2M() const {
    return MachineDimensionsModel ? MachineDimensionsModel->S2M() : NaN;
}

float ResultCalculator::C2M() const {
    return MachineDimensionsModel ? MachineDimensionsModel->C2M() : NaN;
}

float ResultCalculator::d(int i) const {
    const MeasurementPtr p = i < MeasurementPoints.size() ? MeasurementPoints[i] : nullptr;
    return p ? p->MY - p->SY : NaN;
}

float ResultCalculator::m(int i) const {
    const MeasurementPtr p = i < MeasurementPoints.size() ? MeasurementPoints[i] : nullptr;
    return p ? p->MY : NaN;
}

QList<float> ResultCalculator::GetBoltsResult() {
    const int n = MachineDimensionsModel ? MachineDimensionsModel->NumberOfBolts() : 0;
    QList<float> bolts;
    if (n <= 0)
        return bolts;
    const float R = Radius();
    const float a1 = GetA1Result();
    const float a2 = GetA2Result();
    for (int i = 0; i < n; ++i) {
        // With n = 4, R = 100, a1 = 0.001 and a2 = 0 the bolts get about 0.1, 0, −0.1 and 0; less
        // the highest they become 0, −0.1, −0.2 and −0.1.
        const float phi = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / n;
        bolts.append(R * (a1 * std::cos(phi) - a2 * std::sin(phi)));
    }
    // NaN stays NaN: std::max would let a NaN value decide or vanish.
    float highest = bolts[0];
    for (float b : bolts)
        highest = std::isnan(b) || std::isnan(highest) ? NaN : std::max(highest, b);
    for (float& b : bolts)
        b -= highest;
    return bolts;
}

// The three-point sums give the two halves of the curve directly: Nc / D is the
// 9-3 o'clock half (plane 1) and −Ns / D the 12 o'clock half (plane 2), so a
// tri-point measurement lands in the same planes as a clock measurement.
float TriPointCalculator::GetA1Result() {
    const ThreePointFit f = ThreePointFit::Of(MeasurementPoints);
    return finiteOrNaN(f.Nc / (f.D * S2M()));
}

float TriPointCalculator::GetA2Result() {
    const ThreePointFit f = ThreePointFit::Of(MeasurementPoints);
    return finiteOrNaN(-f.Ns / (f.D * S2M()));
}

float TriPointCalculator::GetO1Result() {
    const ThreePointFit f = ThreePointFit::Of(MeasurementPoints);
    // The MY part of the fit, carried along the slope by C2M to the coupling centre.
    return finiteOrNaN(f.NMc / f.D - GetA1Result() * C2M());
}

float TriPointCalculator::GetO2Result() {
    const ThreePointFit f = ThreePointFit::Of(MeasurementPoints);
    return finiteOrNaN(-f.NMs / f.D - GetA2Result() * C2M());
}

float ClockCalculator::GetA1Result() {
    return finiteOrNaN((d(2) - d(0)) / (2.0f * S2M()));
}

float ClockCalculator::GetA2Result() {
    // The 12 o'clock reading less the mean of the other two, over S2M: d = 0.1, 0.3, 0.1 and S2M =
    // 100 give 0.4 / 200 = 0.002. Taking the mean off cancels a constant shared by all three.
    return finiteOrNaN(-(d(0) + d(2) - 2.0f * d(1)) / (2.0f * S2M()));
}

float ClockCalculator::GetO1Result() {
    // With m(0) = −0.2, m(2) = 0.2, a slope of 0.001 and C2M = 50 this is 0.2 − 0.05 = 0.15.
    return finiteOrNaN((m(2) - m(0)) / 2.0f - GetA1Result() * C2M());
}

float ClockCalculator::GetO2Result() {
    return finiteOrNaN(m(1) - GetA2Result() * C2M() - (m(0) + m(2)) / 2.0f);
}

}  // namespace DataHelpers::DIZ
