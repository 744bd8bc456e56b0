/*
 * Carries the coupling's offset along its slope to each foot: offset plus angle times distance
 * from the coupling centre. The distances are static copies of the dimension model, separate from
 * those Coupling keeps, so both components must have copied their dimensions before a result is a
 * number.
 */
#include "calc/Feet.h"

#include <array>

#include "calc/Coupling.h"
#include "platform/Statics.h"

namespace {

constexpr float NaN = MachineDimensionsModel::NaN;

struct Copies {
    float f2F = NaN;
    float c2MOffset = NaN;
    float m2FOffset = NaN;
    std::array<float, 5> multiFeet{NaN, NaN, NaN, NaN, NaN};
};

Copies& copies() {
    static Copies c = [] {
        platform::registerStaticReset([] { copies() = Copies{}; });
        return Copies{};
    }();
    return c;
}

float toFront() {
    return copies().c2MOffset + copies().m2FOffset;
}

}  // namespace

float Feet::F2F() {
    return copies().f2F;
}
float Feet::C2MOffset() {
    return copies().c2MOffset;
}
float Feet::M2FOffset() {
    return copies().m2FOffset;
}
float Feet::MultiFeet(int k) {
    return k >= 1 && k <= 5 ? copies().multiFeet[k - 1] : NaN;
}
void Feet::SetF2F(float mm) {
    copies().f2F = mm;
}
void Feet::SetC2MOffset(float mm) {
    copies().c2MOffset = mm;
}
void Feet::SetM2FOffset(float mm) {
    copies().m2FOffset = mm;
}
void Feet::SetMultiFeet(int k, float mm) {
    if (k >= 1 && k <= 5)
        copies().multiFeet[k - 1] = mm;
}

void Feet::CopyDimensions(const ZevMachineDimensionsModel& model) {
    SetF2F(model.F2F());
    SetC2MOffset(CouplingCentreOffset(model));
    SetM2FOffset(model.M2FOffset());
    for (int k = 1; k <= 5; ++k)
        SetMultiFeet(k, model.MultiFeet(k));
}

float Feet::GetF1V() {
    return Coupling::getVOResult() + Coupling::getVAResult() * toFront();
}

// With an offset of 0.1, a slope of 0.001, 370 mm to the front foot and 400 mm between the feet,
// F1 gets 0.47 and this foot 0.87.
float Feet::GetF2V() {
    return Coupling::getVOResult() + Coupling::getVAResult() * (toFront() + F2F());
}

float Feet::GetF1H() {
    return Coupling::getHOResult() + Coupling::getHAResult() * toFront();
}

float Feet::GetF2H() {
    return Coupling::getHOResult() + Coupling::getHAResult() * (toFront() + F2F());
}

float Feet::GetFMultiV(int multiFeetIndex) {
    float distance = toFront();
    if (multiFeetIndex >= 1 && multiFeetIndex <= 5) {
        // Each spacing counts from the previous pair, so pair 3 adds spacings 1, 2 and 3; one NaN
        // among them makes the result NaN.
        for (int k = 1; k <= multiFeetIndex; ++k)
            distance += MultiFeet(k);
    }
    return Coupling::getVOResult() + Coupling::getVAResult() * distance;
}
