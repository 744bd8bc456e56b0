/*
 * Converts the offset and angle at the coupling into the two slopes of a spacer shaft. The result
 * getters take their input from Coupling and the live forms from their arguments, but both use the
 * same two helpers. The second slope is measured against the first, which therefore has to be
 * worked out before it.
 */
#include "calc/SpacerShaft.h"

#include <cmath>
#include <cstdlib>

#include "calc/Coupling.h"
#include "platform/Statics.h"

namespace {

float& ssCopy() {
    static float ss = [] {
        platform::registerStaticReset([] { ssCopy() = MachineDimensionsModel::NaN; });
        return MachineDimensionsModel::NaN;
    }();
    return ss;
}

float angleAtSpacer(float offset, float angle) {
    const float ss = ssCopy();
    // Carries the offset half a spacer length along the angle, then spreads it over the whole
    // length: offset 1, angle 0.002 and length 500 give 1.5 / 500 = 0.003.
    return (offset + angle * ss / 2.0f) / ss;
}

double angleAgainstSpacer(double angle, double angle1) {
    // Slopes are subtracted as angles and turned back into a slope: 0.002 against 0.003 gives
    // about -0.001.
    return std::tan(std::atan(angle) - std::atan(angle1));
}

}  // namespace

float SpacerShaft::SS() {
    return ssCopy();
}

void SpacerShaft::SetSS(float mm) {
    ssCopy() = mm;
}

void SpacerShaft::CopyDimensions(const ZevMachineDimensionsModel& model) {
    SetSS(model.SS());
}

float SpacerShaft::getVA1Result() {
    return angleAtSpacer(Coupling::getVOResult(), Coupling::getVAResult());
}

double SpacerShaft::getVA2Result() {
    return angleAgainstSpacer(Coupling::getVAResult(), getVA1Result());
}

float SpacerShaft::getHA1Result() {
    return angleAtSpacer(Coupling::getHOResult(), Coupling::getHAResult());
}

double SpacerShaft::getHA2Result() {
    return angleAgainstSpacer(Coupling::getHAResult(), getHA1Result());
}

Vector2 SpacerShaft::getAlignmentAngle(const Vector2& offset, const Vector2& angle) {
    return {angleAtSpacer(offset.x, angle.x), angleAtSpacer(offset.y, angle.y)};
}

Vector2 SpacerShaft::getAlignmentAngle2(const Vector2& angle, const Vector2& angle1) {
    return {static_cast<float>(angleAgainstSpacer(angle.x, angle1.x)),
            static_cast<float>(angleAgainstSpacer(angle.y, angle1.y))};
}

SpacerShaft::MotorPosition SpacerShaft::getMotorPosition(int A1, int A2, int A, int O) {
    // The spacer angles are judged first, then A; O decides only while A is within 1, and O = 0
    // gives NEGOFFSET.
    if (std::abs(A1) <= 1 && std::abs(A2) <= 1)
        return STRAIGHT;
    if (std::abs(A) <= 1)
        return O <= 0 ? NEGOFFSET : POSOFFSET;
    return A <= 0 ? NEGANGLE : POSANGLE;
}
