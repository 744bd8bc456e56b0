/*
 * Derives live angle and offset from the current Y readings of both units, relative to the first
 * and third stored points. The helper live() gathers the inputs anew on each call and leaves NaN
 * for whatever is missing, which carries through to the result.
 */
#include "core/live/diz/AlignmentCalculator.h"

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"

namespace DataHelpers::DIZ {

namespace {

constexpr float NaN = Measurement::NaN;

struct Live {
    float MY = NaN, SY = NaN;
    // MY − SY and MY of points 1 and 3.
    float d0 = NaN, d2 = NaN, m0 = NaN, m2 = NaN;
};

Live live() {
    Live r;
    const AppModel* model = Context::GetModel();
    if (!model)
        return r;
    r.MY = model->SensorDataM()->CurrentY();
    r.SY = model->SensorDataS()->CurrentY();
    const MeasurementPointList points = model->MeasurementPoints();
    const MeasurementPtr p0 = points.size() > 0 ? points[0] : nullptr;
    const MeasurementPtr p2 = points.size() > 2 ? points[2] : nullptr;
    if (p0) {
        r.d0 = p0->MY - p0->SY;
        r.m0 = p0->MY;
    }
    if (p2) {
        r.d2 = p2->MY - p2->SY;
        r.m2 = p2->MY;
    }
    return r;
}

}  // namespace

float AlignmentCalculator::GetLiveAngle() const {
    const float s2M = machineDimensions ? machineDimensions->S2M() : NaN;
    const Live l = live();
    // With S2M 200, a live difference of 0.3 and stored differences 0 and 0.2, this is 0.0015 −
    // 0.0005 = 0.001.
    return (l.MY - l.SY) / s2M - (l.d2 + l.d0) / (2.0f * s2M);
}

float AlignmentCalculator::GetLiveOffset() const {
    const float c2M = machineDimensions ? machineDimensions->C2M() : NaN;
    const Live l = live();
    // The angle's share over C2M and the mean MY of the two points are both removed: 0.5 − 0.001 ×
    // 100 − 0.2 = 0.2.
    return l.MY - GetLiveAngle() * c2M - (l.m2 + l.m0) / 2.0f;
}

}  // namespace DataHelpers::DIZ
