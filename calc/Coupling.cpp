/*
 * Turns a three-point fit into the angle and offset at the coupling. The overloads with parameters
 * do the arithmetic; those without feed them the copied distances, the current measurement points
 * and the targets. The distances are static, shared by all Coupling objects, and CopyDimensions
 * has to fill them before a result can be a number.
 */
#include "calc/Coupling.h"

#include "calc/ResultInputs.h"
#include "calc/TargetValues.h"
#include "calc/ThreePointFit.h"
#include "platform/Statics.h"

namespace {

constexpr float NaN = Measurement::NaN;

struct Copies {
    float s2MOffset = NaN;
    float c2MOffset = NaN;
};

Copies& copies() {
    // The reset calls copies() itself, so it may run only after this initialiser has returned.
    static Copies c = [] {
        platform::registerStaticReset([] { copies() = Copies{}; });
        return Copies{};
    }();
    return c;
}

}  // namespace

float Coupling::S2MOffset() {
    return copies().s2MOffset;
}
float Coupling::C2MOffset() {
    return copies().c2MOffset;
}
void Coupling::SetS2MOffset(float mm) {
    copies().s2MOffset = mm;
}
void Coupling::SetC2MOffset(float mm) {
    copies().c2MOffset = mm;
}

MeasurementPointList Coupling::Measurepoints() {
    return ResultInputs::current().MeasurementPoints();
}

void Coupling::CopyDimensions(const ZevMachineDimensionsModel& model) {
    SetS2MOffset(model.S2MOffset());
    // Feet takes its centre distance from the same helper, so both carry offsets from the same
    // point.
    SetC2MOffset(CouplingCentreOffset(model));
}

float Coupling::getVAResult(float s2MOffset, const MeasurementPointList& points, float tova) {
    const ThreePointFit f = ThreePointFit::Of(points);
    // With Ns = -2, D = 4 and 100 mm the slope is 0.005; a target of 0.001 leaves 0.004. A zero
    // distance or D gives no finite quotient and ends as NaN.
    return finiteOrNaN(-f.Ns / (f.D * s2MOffset) - tova);
}

float Coupling::getHAResult(float s2MOffset, const MeasurementPointList& points, float toha) {
    const ThreePointFit f = ThreePointFit::Of(points);
    return finiteOrNaN(f.Nc / (f.D * s2MOffset) - toha);
}

float Coupling::getVOResult(float s2MOffset, float c2MOffset, const MeasurementPointList& points,
                            float tova, float tovo) {
    const float va = getVAResult(s2MOffset, points, tova);
    const ThreePointFit f = ThreePointFit::Of(points);
    // va already has its target subtracted, so tova is added back: the offset has to follow the
    // measured slope. A slope of 0.005 over 120 mm contributes -0.6 mm.
    return finiteOrNaN(-(va + tova) * c2MOffset - f.NMs / f.D - tovo);
}

float Coupling::getHOResult(float s2MOffset, float c2MOffset, const MeasurementPointList& points,
                            float toha, float toho) {
    const float ha = getHAResult(s2MOffset, points, toha);
    const ThreePointFit f = ThreePointFit::Of(points);
    return finiteOrNaN(f.NMc / f.D - (ha + toha) * c2MOffset - toho);
}

float Coupling::getVAResult() {
    return getVAResult(S2MOffset(), Measurepoints(), DataHelpers::TargetValues::TOVA());
}

float Coupling::getHAResult() {
    return getHAResult(S2MOffset(), Measurepoints(), DataHelpers::TargetValues::TOHA());
}

float Coupling::getVOResult() {
    return getVOResult(S2MOffset(), C2MOffset(), Measurepoints(), DataHelpers::TargetValues::TOVA(),
                       DataHelpers::TargetValues::TOVO());
}

float Coupling::getHOResult() {
    return getHOResult(S2MOffset(), C2MOffset(), Measurepoints(), DataHelpers::TargetValues::TOHA(),
                       DataHelpers::TargetValues::TOHO());
}
