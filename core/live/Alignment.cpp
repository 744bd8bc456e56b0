/*
 * Turns the laser readings taken while the M machine moves into live angles, offsets and foot
 * values. The helpers start from the measured result and the readings of point 3, add the change
 * seen since then, and give raw values. The GetAlign getters take the targets off and extrapolate
 * along the shaft to the feet, and the arrows and feet-lock values build on those. All distances
 * come from one shared set, which stays NaN until CopyDimensions has run.
 */
#include "core/live/Alignment.h"

#include <array>
#include <cmath>
#include <numbers>

#include "calc/Coupling.h"
#include "calc/TargetValues.h"
#include "calc/Tolerance.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "core/live/FeetLock.h"
#include "core/live/ScreenFilter.h"
#include "core/model/AppModel.h"
#include "core/sensors/DeviceGeneration.h"
#include "platform/StaticValue.h"

using Targets = DataHelpers::TargetValues;
using Calculators::ScreenFilter;

namespace {

constexpr float NaN = MachineDimensionsModel::NaN;

struct Copies {
    float s2M = NaN, c2M = NaN, m2F = NaN, f2F = NaN;
    float s2MOffset = NaN, c2MOffset = NaN, m2FOffset = NaN;
    float fs2Fs = NaN, fs2F = NaN;
    std::array<float, 5> multiFeet{NaN, NaN, NaN, NaN, NaN};
};

Copies& copies() {
    static platform::StaticValue<Copies> c;
    return c.value;
}

AppModel* resolve(AppModel* mdl) {
    return mdl ? mdl : Context::GetModel();
}

bool isMetric(const AppModel& model) {
    return model.UnitSystem() == UnitSystem::METRIC;
}

// Point 3 and the measured result in its direction: the base of every live value.
struct Base {
    bool valid = false;
    double m3 = NaN, s3 = NaN, mx3 = NaN, sx3 = NaN;
    double b = NaN, c = NaN;  // cos and sin of point 3's rotation
    // The measured results before targets.
    double VA = NaN, HA = NaN, VO = NaN, HO = NaN;
};

// The live change has to be added to the full misalignment, so the targets are put back on the
// coupling results here and lessTargets takes them off again. With a result of 0.02 and a target
// of 0.05 the base is 0.07, and an unmoved machine shows 0.02.
Base base(const AppModel& model) {
    const MeasurementPointList points = model.MeasurementPoints();
    const MeasurementPtr p3 = points.size() > 2 ? points[2] : nullptr;
    Base r;
    if (!p3)
        return r;
    r.valid = true;
    r.m3 = p3->MY;
    r.s3 = p3->SY;
    r.mx3 = p3->MX;
    r.sx3 = p3->SX;
    // These weights project both planes onto the direction of point 3: at 0 degrees the vertical
    // result counts alone, at 90 degrees the horizontal one, and at -90 degrees the horizontal one
    // with its sign turned.
    const double th = p3->MR * std::numbers::pi / 180.0;
    r.b = std::cos(th);
    r.c = std::sin(th);
    r.VA = Coupling::getVAResult() + Targets::TOVA();
    r.HA = Coupling::getHAResult() + Targets::TOHA();
    r.VO = Coupling::getVOResult() + Targets::TOVO();
    r.HO = Coupling::getHOResult() + Targets::TOHO();
    return r;
}

// The difference between the M and S readings, compared with point 3, gives the change of slope.
// If it goes from 1.00 to 1.10 mm over 200 mm, 0.0005 is added to the measured slope; a shift
// common to both readings cancels out.
double oneAxisAngle(const AppModel& model) {
    const Base p = base(model);
    if (!p.valid)
        return NaN;
    const double my = ScreenFilter::ScreenFilterLaserPos(ScreenFilter::myFilterQueue(), false);
    const double sy = ScreenFilter::ScreenFilterLaserPos(ScreenFilter::syFilterQueue(), false);
    return ((my - sy) - (p.m3 - p.s3)) / copies().s2MOffset + p.b * p.VA + p.c * p.HA;
}

// Carries the measured offset from the coupling to the M unit, adds the change of the M reading
// there, and goes back along the live slope. Without movement the slope terms cancel and b * VO +
// c * HO remains.
double oneAxisOffset(const AppModel& model) {
    const Base p = base(model);
    if (!p.valid)
        return NaN;
    const double c2m = copies().c2MOffset;
    // The newest raw readings: the offset follows a move without the filter's lag.
    const double avg = Measurement::Mean(model.myQueue.mid(0, 3));
    return p.b * (p.VO + p.VA * c2m) + p.c * (p.HO + p.HA * c2m) + (avg - p.m3) -
           oneAxisAngle(model) * c2m;
}

struct TwoAxis {
    Vector2 angle{NaN, NaN};
    Vector2 offset{NaN, NaN};
};

// Each reading's live change against what it read at point 3 less the measured
// misalignment there, in both planes. The distances are the rod-corrected ones of
// the measured and one-axis values, so a move changes all of them alike.
TwoAxis twoAxis(const AppModel& model) {
    const Base p = base(model);
    TwoAxis r;
    if (!p.valid)
        return r;
    const bool extended = model.VibrationMode && DeviceGeneration::IsGX9();
    const double myf = ScreenFilter::ScreenFilterLaserPos(ScreenFilter::myFilterQueue(), extended);
    const double syf = ScreenFilter::ScreenFilterLaserPos(ScreenFilter::syFilterQueue(), extended);
    const double mxf = ScreenFilter::ScreenFilterLaserPos(ScreenFilter::mxFilterQueue(), extended);
    const double sxf = ScreenFilter::ScreenFilterLaserPos(ScreenFilter::sxFilterQueue(), extended);
    const double L = copies().s2MOffset;
    const double C = copies().c2MOffset;
    const double b = p.b, c = p.c;

    // The measured line at each unit. With L = 200 and C = 80, M lies 80 mm from the coupling and
    // S 120 mm on its other side, hence the minus sign.
    const double VM = p.VO + p.VA * C, HM = p.HO + p.HA * C;
    const double VS = p.VO - p.VA * (L - C), HS = p.HO - p.HA * (L - C);
    // The bracket is what the unit would have read at point 3 without misalignment, so the rest of
    // the live reading is the present misalignment in the unit's own axes. Unmoved, yM equals b *
    // VM + c * HM.
    const double yM = myf - (p.m3 - (b * VM + c * HM));
    const double yS = syf - (p.s3 - (b * VS + c * HS));
    const double xM = mxf - (p.mx3 - (-c * VM + b * HM));
    const double xS = sxf - (p.sx3 - (c * VS - b * HS));
    const double Y = yM - yS;
    const double X = xM + xS;  // the S unit's X axis is mirrored
    // Turns the units' axes back to horizontal and vertical. Unmoved, Y / L is b * VA + c * HA and
    // X / L is b * HA - c * VA; as b * b + c * c is 1, this gives back HA and VA.
    r.angle = {static_cast<float>((c * Y + b * X) / L), static_cast<float>((b * Y - c * X) / L)};
    // Y / L is the slope along this axis, so C times it brings the M unit's value back to the
    // coupling before the same turn.
    const double Yc = yM - Y * C / L;
    const double Xc = xM - X * C / L;
    r.offset = {static_cast<float>(c * Yc + b * Xc), static_cast<float>(b * Yc - c * Xc)};
    return r;
}

bool guidesByInclinometer(const AppModel& model) {
    const MethodPtr method = model.MeasurementMethod();
    return method && method->UseInclinometersForGuiding && model.UseInclinometer();
}

// The rotation that picks the plane of the one-axis values.
float oneAxisDirection(const AppModel& model) {
    if (guidesByInclinometer(model))
        return ScreenFilter::ScreenFilterR(ScreenFilter::mrFilterQueue());
    return model.isVertical ? 0.0f : 90.0f;
}

// The one-axis value in the plane the unit looks in, its sign turned where the
// unit looks from the other side.
Vector2 oneAxisVector(float r, double raw, float horizontalTarget, float verticalTarget) {
    Vector2 v;
    // At -90 degrees the sine is -1 and at 180 degrees the cosine is -1, so the raw value is
    // negated there to give both sides one sign. The target belongs to the plane and comes off
    // after that turn. A NaN rotation counts as vertical, unturned.
    if (Alignment::isHorizontalLeaning(r))
        v.x = static_cast<float>((r >= 0 ? raw : -raw) - horizontalTarget);
    else
        v.y = static_cast<float>((std::abs(r) > 90.0f ? -raw : raw) - verticalTarget);
    return v;
}

// MultiFeet values are spacings, so pair k needs the sum of the first k. With 80 and 120 mm to the
// front foot and spacings of 300 and 250, pair 2 lies at 750 mm.
float distanceToFoot(int multiFeetIndex) {
    float distance = copies().c2MOffset + copies().m2FOffset;
    if (multiFeetIndex >= 1 && multiFeetIndex <= 5) {
        for (int k = 1; k <= multiFeetIndex; ++k)
            distance += Alignment::MultiFeet(k);
    }
    return distance;
}

Vector2 atDistance(const Vector2& offset, const Vector2& angle, float distance) {
    return {offset.x + distance * angle.x, offset.y + distance * angle.y};
}

}  // namespace

Alignment::Alignment(ZevMachineDimensionsModel* machineDimensions, QObject* parent)
    : ResultComponent(machineDimensions, parent) {}

float Alignment::S2M() {
    return copies().s2M;
}
float Alignment::C2M() {
    return copies().c2M;
}
float Alignment::M2F() {
    return copies().m2F;
}
float Alignment::F2F() {
    return copies().f2F;
}
float Alignment::S2MOffset() {
    return copies().s2MOffset;
}
float Alignment::C2MOffset() {
    return copies().c2MOffset;
}
float Alignment::M2FOffset() {
    return copies().m2FOffset;
}
float Alignment::Fs2Fs() {
    return copies().fs2Fs;
}
float Alignment::Fs2F() {
    return copies().fs2F;
}
float Alignment::MultiFeet(int k) {
    return k >= 1 && k <= 5 ? copies().multiFeet[static_cast<std::size_t>(k - 1)] : NaN;
}

void Alignment::CopyDimensions(const ZevMachineDimensionsModel& model) {
    Copies& c = copies();
    c.s2M = model.S2M();
    c.c2M = model.C2M();
    c.m2F = model.M2F();
    c.f2F = model.F2F();
    c.s2MOffset = model.S2MOffset();
    c.c2MOffset = CouplingCentreOffset(model);
    c.m2FOffset = model.M2FOffset();
    c.fs2Fs = model.Fs2Fs();
    c.fs2F = model.Fs2F();
    for (int k = 1; k <= 5; ++k)
        c.multiFeet[static_cast<std::size_t>(k - 1)] = model.MultiFeet(k);
}

float Alignment::getAlignAngleRaw(AppModel* mdl) {
    const AppModel* model = resolve(mdl);
    return model ? static_cast<float>(oneAxisAngle(*model)) : NaN;
}

float Alignment::getAlignOffsetRaw(AppModel* mdl) {
    const AppModel* model = resolve(mdl);
    return model ? static_cast<float>(oneAxisOffset(*model)) : NaN;
}

Vector2 Alignment::getAlignAngleRaw2axis(AppModel* mdl) {
    const AppModel* model = resolve(mdl);
    return model ? twoAxis(*model).angle : Vector2{NaN, NaN};
}

Vector2 Alignment::getAlignOffsetRaw2axis(AppModel* mdl) {
    const AppModel* model = resolve(mdl);
    return model ? twoAxis(*model).offset : Vector2{NaN, NaN};
}

namespace {

// A live vector less its targets (horizontal, vertical): both planes of the
// two-axis value, or the one-axis value in the plane the unit looks in.
Vector2 lessTargets(AppModel* mdl, bool twoAxisAlign, Vector2 TwoAxis::*twoAxisPart,
                    double (*oneAxisValue)(const AppModel&), float horizontalTarget,
                    float verticalTarget) {
    // The member pointer picks the two-axis part and the function pointer the one-axis formula;
    // both must name the same quantity, and the targets must belong to it.
    const AppModel* model = resolve(mdl);
    if (!model)
        return {NaN, NaN};
    if (twoAxisAlign) {
        const Vector2 v = twoAxis(*model).*twoAxisPart;
        return {v.x - horizontalTarget, v.y - verticalTarget};
    }
    return oneAxisVector(oneAxisDirection(*model), oneAxisValue(*model), horizontalTarget,
                         verticalTarget);
}

}  // namespace

Vector2 Alignment::GetAlignAngleVector2(AppModel* mdl, bool twoAxisAlign) {
    return lessTargets(mdl, twoAxisAlign, &TwoAxis::angle, &oneAxisAngle, Targets::TOHA(),
                       Targets::TOVA());
}

Vector2 Alignment::GetAlignOffsetVector2(AppModel* mdl, bool twoAxisAlign) {
    return lessTargets(mdl, twoAxisAlign, &TwoAxis::offset, &oneAxisOffset, Targets::TOHO(),
                       Targets::TOVO());
}

namespace {

Vector2 liveFoot(AppModel* mdl, int multiFeetIndex, float extra) {
    AppModel* model = resolve(mdl);
    if (!model)
        return {NaN, NaN};
    const bool two = model->UseTwoAxisCalculations();
    // Offset and slope are already free of their targets, so the extrapolated value is the foot's
    // distance from its target. An offset of 0.10 mm and a slope of 0.0005 give 0.25 mm at 300 mm.
    return atDistance(Alignment::GetAlignOffsetVector2(model, two),
                      Alignment::GetAlignAngleVector2(model, two),
                      distanceToFoot(multiFeetIndex) + extra);
}

}  // namespace

Vector2 Alignment::GetAlignF1Vector2(AppModel* mdl) {
    return liveFoot(mdl, 0, 0.0f);
}

Vector2 Alignment::GetAlignF2Vector2(AppModel* mdl) {
    return liveFoot(mdl, 0, F2F());
}

float Alignment::GetAlignMultiFeetFloat(int multiFeetIndex) {
    AppModel* model = Context::GetModel();
    if (!model)
        return NaN;
    const Vector2 v = liveFoot(model, multiFeetIndex, 0.0f);
    // One-axis values fill a single plane, so this repeats the test of oneAxisVector; going by the
    // model's plane could pick the component left at 0.
    const bool horizontal = model->UseTwoAxisCalculations()
                                ? !model->isVertical
                                : isHorizontalLeaning(oneAxisDirection(*model));
    return horizontal ? v.x : v.y;
}

namespace {
// Opposite attitudes and both signs share a value: 182 gives 2, while -90 and 270 give 90. Angles
// just short of a half turn stay near 180, so the vertical test checks both ends.
float halfTurnAngle(float MR) {
    return std::abs(std::fmod(MR, 180.0f));
}
}  // namespace

bool Alignment::isVerticalAligned(float MR) {
    const float t = halfTurnAngle(MR);
    return t <= 3.0f || t >= 177.0f;
}

bool Alignment::isHorizontalAligned(float MR) {
    const float t = halfTurnAngle(MR);
    return t >= 87.0f && t <= 93.0f;
}

bool Alignment::isAnyAligned(float MR) {
    return isVerticalAligned(MR) || isHorizontalAligned(MR);
}

bool Alignment::isHorizontalLeaning(double MR) {
    const double t = std::abs(std::fmod(MR, 180.0));
    return t >= 45.0 && t <= 135.0;
}

bool Alignment::WithinOffsetFromTargetDegreeSigned(float R, float targetR, float offset) {
    if (std::isnan(R) || std::isnan(targetR))
        return false;
    // As numbers, -179 and 179 differ by 358 though they are 2 degrees apart. On 0 to 360 they
    // become 181 and 179, which an offset of 3 accepts.
    if ((R <= -177.0f && targetR >= 177.0f) || (targetR <= -177.0f && R >= 177.0f)) {
        R = std::fmod(R + 360.0f, 360.0f);
        targetR = std::fmod(targetR + 360.0f, 360.0f);
    } else if (targetR > 180.0f) {
        targetR -= 360.0f;
    }
    return R >= targetR - offset && R <= targetR + offset;
}

bool Alignment::WithinOffsetFromTargetDegree(float R, float targetR, float offset) {
    const float r = std::abs(R);
    const float t = std::abs(targetR);
    return r >= t - offset && r <= t + offset;
}

Vector2Int Alignment::getAlignmentArrow(int footType, bool twoAxisAlign) {
    AppModel* model = Context::GetModel();
    if (!model || !model->laserHit())
        return {0, 0};
    // The foot values choose one or two axes by the model's setting; twoAxisAlign decides for the
    // offset and angle below.
    const Vector2 f1 = GetAlignF1Vector2(model);
    const Vector2 f2 = GetAlignF2Vector2(model);
    const Vector2 o = GetAlignOffsetVector2(model, twoAxisAlign);
    const Vector2 a = GetAlignAngleVector2(model, twoAxisAlign);
    const int level = model->ToleranceLevel();
    const bool metric = isMetric(*model);
    return {Tolerance::getArrowTypeOfValues(footType, o.x, a.x, f1.x, f2.x, level, metric),
            Tolerance::getArrowTypeOfValues(footType, o.y, a.y, f1.y, f2.y, level, metric)};
}

Vector2Int Alignment::getAlignmentArrow(int footType, bool /*force*/, bool twoAxisAlign) {
    return getAlignmentArrow(footType, twoAxisAlign);
}

float Alignment::getFeetLockAlignFloatValue(int foot, float currentAngle) {
    AppModel* model = Context::GetModel();
    if (!model)
        return NaN;
    // The rotation matters just for one-axis values guided by the inclinometer. There currentAngle
    // has to lean the same way as the filtered rotation, as the other plane holds 0.
    const bool followUnit = guidesByInclinometer(*model) && !model->UseTwoAxisCalculations();
    const float angle = followUnit ? currentAngle : (model->isVertical ? 0.0f : 90.0f);
    const Vector2 f1 = GetAlignF1Vector2(model);
    const Vector2 f2 = GetAlignF2Vector2(model);
    const bool horizontal = isHorizontalLeaning(angle);
    // The first two entries stay at 0; live movement enters through the front and rear foot in the
    // last two.
    const FeetLock::Values y{0.0f, 0.0f, horizontal ? f1.x : f1.y, horizontal ? f2.x : f2.y};
    return FeetLock::getFeetLockFloatValue(foot, FeetLock::FootPositions(Fs2Fs(), Fs2F(), F2F()),
                                           y);
}
