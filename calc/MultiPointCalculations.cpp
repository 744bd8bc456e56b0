/*
 * Reduces many readings, or the sweep coefficients of the units, to three points 120 degrees
 * apart. Measured points go through a Y and an X fit, sweep coefficients are evaluated directly,
 * and both paths build their result in threePoints, which also records the angles used. The state
 * is shared by the whole class: a reduction that stores its points, or the sweep setters, must run
 * before RecalculateMultiPointsToThreePoints can derive a result for another end angle.
 */
#include "calc/MultiPointCalculations.h"

#include "calc/MeasurementExtensions.h"
#include "calc/ResultInputs.h"
#include "platform/Log.h"
#include "platform/Statics.h"

namespace {

constexpr float NaN = Measurement::NaN;
using MeasurementExtensions::M;
using MeasurementExtensions::S;

struct State {
    std::array<float, 3> angles{MultiPointCalculations::ANGLE1, MultiPointCalculations::ANGLE2,
                                MultiPointCalculations::ANGLE3};
    MeasurementPointList multiPoints;
    // The units' own sweep fits.
    MeasurementExtensions::Fit sweep;
};

State& state() {
    // The initializer runs once, on first use, and registers a callback that puts the defaults
    // back. The callback calls state() only later, when s is already built, so it does not recurse
    // into the initializer.
    static State s = [] {
        platform::registerStaticReset([] { state() = State{}; });
        return State{};
    }();
    return s;
}

// A NaN from here passes through the reduction, so an empty list gives three points whose angles
// and readings are all NaN.
float lastAngle(const MeasurementPointList& points) {
    return points.isEmpty() || !points.last() ? NaN : points.last()->MR;
}

// The three reduction angles ending at e, remembered as the last ones.
std::array<float, 3> anglesEndingAt(float e) {
    // For e = 60 this gives -180, -60 and 60. The angles are not wrapped, so they can fall below
    // -180.
    state().angles = {e - 240.0f, e - 120.0f, e};
    return state().angles;
}

struct Readings {
    float SY, MY, SX, MX;
};

// One-element sample lists go through the setters so that each value and the samples behind it
// agree, as in a measured point.
MeasurementPtr point(float angle, const Readings& r) {
    auto m = std::make_shared<Measurement>();
    m->SetSRValues({angle});
    m->SetMRValues({angle});
    m->SetSYValues({r.SY});
    m->SetMYValues({r.MY});
    m->SetSXValues({r.SX});
    m->SetMXValues({r.MX});
    return m;
}

// Calls readingsAt once per angle, in ascending order, so the end angle is always the third point.
template <class ReadingsAt>
MeasurementPointList threePoints(float endAngle, ReadingsAt readingsAt) {
    MeasurementPointList out;
    for (float alpha : anglesEndingAt(endAngle))
        out.append(point(alpha, readingsAt(alpha)));
    return out;
}

MeasurementPointList reduce(const MeasurementPointList& points, float endAngle) {
    // Y and X are fitted separately, so a missing X reading turns only the X results of that unit
    // into NaN and leaves Y usable.
    const MeasurementExtensions::Fit y = MeasurementExtensions::FitY(points);
    const MeasurementExtensions::Fit x = MeasurementExtensions::FitX(points);
    return threePoints(endAngle, [&](float alpha) {
        return Readings{y.at(S, alpha), y.at(M, alpha), x.at(S, alpha), x.at(M, alpha)};
    });
}

}  // namespace

std::array<float, 3> MultiPointCalculations::ANGLES() {
    return state().angles;
}

MeasurementPointList MultiPointCalculations::multiPoints() {
    return state().multiPoints;
}

float MultiPointCalculations::Sa() {
    return state().sweep.a[S];
}
float MultiPointCalculations::Sb() {
    return state().sweep.b[S];
}
float MultiPointCalculations::Sc() {
    return state().sweep.c[S];
}
float MultiPointCalculations::Ma() {
    return state().sweep.a[M];
}
float MultiPointCalculations::Mb() {
    return state().sweep.b[M];
}
float MultiPointCalculations::Mc() {
    return state().sweep.c[M];
}

namespace {
void setSweepFit(int unit, float a, float b, float c) {
    MeasurementExtensions::Fit& f = state().sweep;
    f.a[unit] = a;
    f.b[unit] = b;
    f.c[unit] = c;
}
}  // namespace

void MultiPointCalculations::SetSweepFitS(float a, float b, float c) {
    setSweepFit(S, a, b, c);
}

void MultiPointCalculations::SetSweepFitM(float a, float b, float c) {
    setSweepFit(M, a, b, c);
}

MeasurementPointList MultiPointCalculations::MultiPointsToThreePoints(
    const MeasurementPointList& multiPoints) {
    // The list is copied but its records are shared, so a later change to one of these points also
    // affects a recalculation from the stored data.
    state().multiPoints = multiPoints;
    return reduce(multiPoints, lastAngle(multiPoints));
}

MeasurementPointList MultiPointCalculations::ThreePointsFromSweepFit(float endPointAngle,
                                                                     float MXoffset,
                                                                     float SXoffset) {
    const MeasurementExtensions::Fit f = state().sweep;
    // The X axis of a unit sees the same curve a quarter turn away; the S unit
    // faces the other way.
    auto sx = [&](float alpha) { return f.at(S, alpha - 90.0f); };
    auto mx = [&](float alpha) { return f.at(M, alpha + 90.0f); };
    const float e = endPointAngle;
    // A constant shift per unit keeps the shape of the curve and pins its end. With SXoffset = 1.5
    // and sx(e) = 0.4 the shift is 1.1, so the third point gets SX = 1.5 and the other two move by
    // the same amount.
    const float sxShift = SXoffset - sx(e);
    const float mxShift = MXoffset - mx(e);
    return threePoints(e, [&](float alpha) {
        return Readings{f.at(S, alpha), f.at(M, alpha), sx(alpha) + sxShift, mx(alpha) + mxShift};
    });
}

MeasurementPointList MultiPointCalculations::RecalculateMultiPointsToThreePoints(
    float endPointAngle, bool isSweep, float MXoffset, float SXoffset) {
    // The sweep branch comes first because it needs no stored points, only the coefficients.
    if (isSweep)
        return ThreePointsFromSweepFit(endPointAngle, MXoffset, SXoffset);
    if (state().multiPoints.isEmpty()) {
        // Runs inside event handlers: a missing reduction keeps the result there is.
        platform::Log::warning(lcCalc(), QStringLiteral("zqt RecalculateMultiPointsToThreePoints() "
                                                        "was called whithout stored multipoint "
                                                        "data."));
        return ResultInputs::current().MeasurementPoints();
    }
    // The stored points are left as they are, so repeated calls with different end angles all
    // start from the same readings and do not accumulate error.
    return reduce(state().multiPoints, endPointAngle);
}

MeasurementPointList MultiPointCalculations::SweepPointsToThreePoints(
    const MeasurementPointList& multiPoints, float endPointAngle) {
    state().multiPoints = multiPoints;
    return reduce(multiPoints, endPointAngle);
}

MeasurementPointList MultiPointCalculations::AddXValuesToSweepPoints(
    const MeasurementPointList& multiPoints) {
    // Only the Y readings are fitted. The points are not stored, so a later recalculation still
    // uses the previously stored set, although ANGLES() does change.
    const MeasurementExtensions::Fit y = MeasurementExtensions::FitY(multiPoints);
    return threePoints(lastAngle(multiPoints), [&](float alpha) {
        return Readings{y.at(S, alpha), y.at(M, alpha), y.at(S, alpha - 90.0f),
                        y.at(M, alpha + 90.0f)};
    });
}
