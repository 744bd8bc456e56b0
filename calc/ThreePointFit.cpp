/*
 * Computes the sums of the three-point sinusoid fit and leaves the division by D to the caller.
 */
#include "calc/ThreePointFit.h"

#include <cmath>
#include <numbers>

ThreePointFit ThreePointFit::Of(const MeasurementPointList& points) {
    if (points.size() < 3 || !points[0] || !points[1] || !points[2])
        return {};
    constexpr float toRad = std::numbers::pi_v<float> / 180.0f;
    float m[3], s[3], th[3];
    for (int i = 0; i < 3; ++i) {
        m[i] = points[i]->MY;
        s[i] = points[i]->SY;
        th[i] = points[i]->MR * toRad;
    }
    ThreePointFit f;
    f.D = std::sin(th[0] - th[1]) + std::sin(th[1] - th[2]) + std::sin(th[2] - th[0]);
    // These fields start as NaN, which would swallow every sum.
    f.Ns = f.Nc = f.NMs = f.NMc = 0.0f;
    // With angles 0, 90 and 180 and differences 0, 1 and 0, Nc and D both come to -2, so Nc / D =
    // 1.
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

// Catches the infinity or NaN that a division by D = 0 gives.
float finiteOrNaN(float v) {
    return std::isfinite(v) ? v : Measurement::NaN;
}
