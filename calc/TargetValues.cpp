/*
 * Supplies the four coupling targets, either as stored or converted from the foot targets,
 * depending on the mode ResultInputs::current() reports at the call. The conversion uses one
 * class-level set of distances, which a started component refreshes from its dimension model on
 * each ValuesChanged and which the setters can also write. The targets themselves are read afresh
 * on every call, so a changed target needs no recalculation here.
 */
#include "calc/TargetValues.h"

#include <cmath>

#include "calc/ResultInputs.h"
#include "calc/TargetValuesCoupling.h"
#include "calc/TargetValuesFeet.h"
#include "platform/Statics.h"

namespace DataHelpers {

namespace {

struct Distances {
    float m2F = 0.0f, c2M = 0.0f, f2F = 0.0f, fs2Fs = 0.0f, fs2F = 0.0f;
    // Fs2F held as 0 for a distance nobody entered: the S line's height at the
    // coupling cannot be known then, so there is no offset target.
    bool fs2FMissing = false;
};

Distances& distances() {
    static Distances d = [] {
        platform::registerStaticReset([] { distances() = Distances{}; });
        return Distances{};
    }();
    return d;
}

bool feetMode() {
    return ResultInputs::current().TargetValues() == TargetValuesType::FEET;
}

// The argument picks the member to read; a missing asset and an unset value both give 0.
float couplingValue(float Models::TargetValuesCoupling::*field) {
    const Models::TargetValuesCoupling* c = ResultInputs::current().targetValuesCoupling();
    return c ? TargetValues::EnsureNonNan(c->*field) : 0.0f;
}

float footValue(float Models::TargetValuesFeet::*field) {
    const Models::TargetValuesFeet* f = ResultInputs::current().targetValuesFeet();
    return f ? TargetValues::EnsureNonNan(f->*field) : 0.0f;
}

// Angle and offset of the M line against the S line for one plane.
float targetAngle(float m1, float m2, float s1, float s2) {
    // Both differences run from the foot nearer the coupling outward, so in opposite directions,
    // which is why the S slope is added. With m 0.1 and 0.3 over 200, and s 0 and 0.1 over 100,
    // the angle is 0.001 + 0.001 = 0.002.
    const Distances& d = distances();
    float a = d.f2F != 0.0f ? (m2 - m1) / d.f2F : 0.0f;
    // Needs both foot distances: with F2F at 0 the S targets are left out as well.
    if (TargetValues::NonZeroF2fAndFs2fs())
        a += (s2 - s1) / d.fs2Fs;
    return a;
}

float targetOffset(float m1, float m2, float s1, float s2) {
    const Distances& d = distances();
    // Runs the M line from its front foot back to the coupling centre: 0.1 and 0.3 over 200, with
    // C2M + M2F = 100, give 0.1 - 0.001 * 100 = 0.
    float o = d.f2F != 0.0f ? m1 - (m2 - m1) / d.f2F * (d.c2M + d.m2F) : 0.0f;
    if (TargetValues::NonZeroF2fAndFs2fs()) {
        if (d.fs2FMissing)
            return NAN;
        // The bracket is the distance from the outer S foot to the coupling centre. Going on with
        // s 0 and 0.1, Fs2Fs 100 and Fs2F 250, it is 250, so the S line lies at 0.1 - 0.25 = -0.15
        // there and the offset becomes 0.15.
        o = o - s2 + (s2 - s1) / d.fs2Fs * (d.fs2Fs + d.fs2F - d.c2M - d.m2F);
    }
    return o;
}

}  // namespace

TargetValues::TargetValues(ZevMachineDimensionsModel* machineDimensions, QObject* parent)
    : QObject(parent), machineDimensions_(machineDimensions) {}

// Copies nothing itself: the distances keep their values until the next ValuesChanged. A second
// call would connect again and run the copy twice per change.
void TargetValues::Start() {
    if (machineDimensions_)
        connect(machineDimensions_, &MachineDimensionsModel::ValuesChanged, this,
                &TargetValues::MachineDimensionsChanged);
}

void TargetValues::MachineDimensionsChanged(MachineDimensionsModel*) {
    // The QPointer turns null once the model is destroyed.
    if (!machineDimensions_)
        return;
    const ZevMachineDimensionsModel& m = *machineDimensions_;
    Distances& d = distances();
    d.m2F = EnsureNonNan(m.M2F());
    d.c2M = EnsureNonNan(m.C2M());
    d.f2F = EnsureNonNan(m.F2F());
    d.fs2Fs = EnsureNonNan(m.Fs2Fs());
    d.fs2F = EnsureNonNan(m.Fs2F());
    // Asked of the model, because d.fs2F already holds 0 for an unset distance.
    d.fs2FMissing = std::isnan(m.Fs2F());
}

float TargetValues::EnsureNonNan(float f) {
    return std::isfinite(f) ? f : 0.0f;
}

bool TargetValues::NonZeroF2fAndFs2fs() {
    return distances().f2F != 0.0f && distances().fs2Fs != 0.0f;
}

float TargetValues::TOVA() {
    return feetMode() ? GetTOVA() : couplingValue(&Models::TargetValuesCoupling::verticalAngle);
}

float TargetValues::TOHA() {
    return feetMode() ? GetTOHA() : couplingValue(&Models::TargetValuesCoupling::horizontalAngle);
}

float TargetValues::TOVO() {
    return feetMode() ? GetTOVO() : couplingValue(&Models::TargetValuesCoupling::verticalOffset);
}

float TargetValues::TOHO() {
    return feetMode() ? GetTOHO() : couplingValue(&Models::TargetValuesCoupling::horizontalOffset);
}

// The Get forms convert the foot targets whatever the mode is; TOVA() and its siblings choose.
float TargetValues::GetTOVA() {
    return targetAngle(tovfm1(), tovfm2(), tovfs1(), tovfs2());
}

float TargetValues::GetTOHA() {
    return targetAngle(tohfm1(), tohfm2(), tohfs1(), tohfs2());
}

float TargetValues::GetTOVO() {
    return targetOffset(tovfm1(), tovfm2(), tovfs1(), tovfs2());
}

float TargetValues::GetTOHO() {
    return targetOffset(tohfm1(), tohfm2(), tohfs1(), tohfs2());
}

float TargetValues::tovfm1() {
    return footValue(&Models::TargetValuesFeet::verticalFootM1);
}
float TargetValues::tovfm2() {
    return footValue(&Models::TargetValuesFeet::verticalFootM2);
}
float TargetValues::tovfs1() {
    return footValue(&Models::TargetValuesFeet::verticalFootS1);
}
float TargetValues::tovfs2() {
    return footValue(&Models::TargetValuesFeet::verticalFootS2);
}
float TargetValues::tohfm1() {
    return footValue(&Models::TargetValuesFeet::horizontalFootM1);
}
float TargetValues::tohfm2() {
    return footValue(&Models::TargetValuesFeet::horizontalFootM2);
}
float TargetValues::tohfs1() {
    return footValue(&Models::TargetValuesFeet::horizontalFootS1);
}
float TargetValues::tohfs2() {
    return footValue(&Models::TargetValuesFeet::horizontalFootS2);
}

float TargetValues::M2F() {
    return distances().m2F;
}
float TargetValues::C2M() {
    return distances().c2M;
}
float TargetValues::F2F() {
    return distances().f2F;
}
float TargetValues::Fs2Fs() {
    return distances().fs2Fs;
}
float TargetValues::Fs2F() {
    return distances().fs2F;
}
void TargetValues::SetM2F(float mm) {
    distances().m2F = mm;
}
void TargetValues::SetC2M(float mm) {
    distances().c2M = mm;
}
void TargetValues::SetF2F(float mm) {
    distances().f2F = mm;
}
void TargetValues::SetFs2Fs(float mm) {
    distances().fs2Fs = mm;
}
void TargetValues::SetFs2F(float mm) {
    distances().fs2F = mm;
    // Keeps the flag in step with the distance, since targetOffset() tests the flag.
    distances().fs2FMissing = std::isnan(mm);
}

}  // namespace DataHelpers

namespace TargetValues::DoubleExtensions {
bool IsNegative(float d) {
    return std::signbit(static_cast<double>(d));
}
}  // namespace TargetValues::DoubleExtensions
