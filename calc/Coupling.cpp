#include "calc/Coupling.h"

#include <cmath>
#include <numbers>

#include "calc/ResultInputs.h"
#include "calc/TargetValues.h"
#include "platform/Statics.h"

namespace {

constexpr float NaN = Measurement::NaN;

struct Copies {
    float s2MOffset = NaN;
    float c2MOffset = NaN;
};

Copies& copies() {
    static Copies c = [] {
        platform::registerStaticReset([] { copies() = Copies{}; });
        return Copies{};
    }();
    return c;
}

// The sums of the three-point fit. With a missing point every sum is NaN.
struct Fit {
    float D = NaN;
    float Ns = NaN, Nc = NaN;
    float NMs = NaN, NMc = NaN;
};

Fit fit(const MeasurementPointList& points) {
    if (points.size() < 3 || !points[0] || !points[1] || !points[2])
        return {};
    constexpr float toRad = std::numbers::pi_v<float> / 180.0f;
    float m[3], s[3], th[3];
    for (int i = 0; i < 3; ++i) {
        m[i] = points[i]->MY;
        s[i] = points[i]->SY;
        th[i] = points[i]->MR * toRad;
    }
    Fit f;
    f.D = std::sin(th[0] - th[1]) + std::sin(th[1] - th[2]) + std::sin(th[2] - th[0]);
    f.Ns = f.Nc = f.NMs = f.NMc = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        const float ds = std::sin(th[j]) - std::sin(th[k]);
        const float dc = std::cos(th[j]) - std::cos(th[k]);
        f.Ns += (m[i] - s[i]) * ds;
        f.Nc += (m[i] - s[i]) * dc;
        f.NMs += m[i] * ds;
        f.NMc += m[i] * dc;
    }
    return f;
}

// Equal rotation angles leave the fit undetermined (D = 0): no result.
float finiteOrNaN(float v) {
    return std::isfinite(v) ? v : NaN;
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
    SetC2MOffset(CouplingCentreOffset(model));
}

float Coupling::getVAResult(float s2MOffset, const MeasurementPointList& points, float tova) {
    const Fit f = fit(points);
    return finiteOrNaN(-f.Ns / (f.D * s2MOffset) - tova);
}

float Coupling::getHAResult(float s2MOffset, const MeasurementPointList& points, float toha) {
    const Fit f = fit(points);
    return finiteOrNaN(f.Nc / (f.D * s2MOffset) - toha);
}

float Coupling::getVOResult(float s2MOffset, float c2MOffset, const MeasurementPointList& points,
                            float tova, float tovo) {
    const float va = getVAResult(s2MOffset, points, tova);
    const Fit f = fit(points);
    return finiteOrNaN(-(va + tova) * c2MOffset - f.NMs / f.D - tovo);
}

float Coupling::getHOResult(float s2MOffset, float c2MOffset, const MeasurementPointList& points,
                            float toha, float toho) {
    const float ha = getHAResult(s2MOffset, points, toha);
    const Fit f = fit(points);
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
