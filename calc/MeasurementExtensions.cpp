#include "calc/MeasurementExtensions.h"

#include <cmath>
#include <numbers>

namespace MeasurementExtensions {

namespace {

constexpr double toRad = std::numbers::pi / 180.0;
constexpr double NaN = Measurement::NaN;

enum class Axis { Y, X };

// The sums of the normal equations, taken in double precision: the determinant
// of a narrow spread of positions is a small difference of large products.
struct Sums {
    double n = 0, X = 0, Y = 0, X2 = 0, Y2 = 0, XY = 0;
    std::array<double, 2> Z{0, 0}, XZ{0, 0}, YZ{0, 0};
};

Sums sums(const MeasurementPointList& points, Axis axis) {
    Sums s;
    for (const MeasurementPtr& p : points) {
        const double th = p ? p->MR * toRad : NaN;
        const double cs = std::cos(th);
        const double sn = std::sin(th);
        std::array<double, 2> z{NaN, NaN};
        if (p)
            z = axis == Axis::Y ? std::array<double, 2>{p->SY, p->MY}
                                : std::array<double, 2>{p->SX, p->MX};
        s.n += 1;
        s.X += cs;
        s.Y += sn;
        s.X2 += cs * cs;
        s.Y2 += sn * sn;
        s.XY += cs * sn;
        for (int u : {S, M}) {
            s.Z[u] += z[u];
            s.XZ[u] += z[u] * cs;
            s.YZ[u] += z[u] * sn;
        }
    }
    return s;
}

// det |p q r; s t u; v w x|
double det3(double p, double q, double r, double s, double t, double u, double v, double w,
            double x) {
    return p * (t * x - u * w) - q * (s * x - u * v) + r * (s * w - t * v);
}

// The normal equations solved by Cramer's rule, all three unknowns alike:
//   | n   X   Y  | |a|   | Z  |
//   | X   X2  XY | |b| = | XZ |
//   | Y   XY  Y2 | |c|   | YZ |
// Its entries are bounded by n, so the determinant is compared with n³: below
// the threshold the positions do not determine the curve.
Fit solve(const Sums& s) {
    Fit f;
    const double k = det3(s.n, s.X, s.Y, s.X, s.X2, s.XY, s.Y, s.XY, s.Y2);
    if (s.n < 3 || !(std::abs(k) > 1e-12 * s.n * s.n * s.n))
        return f;
    for (int u : {S, M}) {
        const double Z = s.Z[u], XZ = s.XZ[u], YZ = s.YZ[u];
        f.a[u] = static_cast<float>(det3(Z, s.X, s.Y, XZ, s.X2, s.XY, YZ, s.XY, s.Y2) / k);
        f.b[u] = static_cast<float>(det3(s.n, Z, s.Y, s.X, XZ, s.XY, s.Y, YZ, s.Y2) / k);
        f.c[u] = static_cast<float>(det3(s.n, s.X, Z, s.X, s.X2, XZ, s.Y, s.XY, YZ) / k);
    }
    return f;
}

UnitPair pair(const std::array<double, 2>& v) {
    return {static_cast<float>(v[S]), static_cast<float>(v[M])};
}

}  // namespace

float SumX(const MeasurementPointList& points) {
    return static_cast<float>(sums(points, Axis::Y).X);
}
float SumY(const MeasurementPointList& points) {
    return static_cast<float>(sums(points, Axis::Y).Y);
}
float SumX2(const MeasurementPointList& points) {
    return static_cast<float>(sums(points, Axis::Y).X2);
}
float SumY2(const MeasurementPointList& points) {
    return static_cast<float>(sums(points, Axis::Y).Y2);
}
float SumXY(const MeasurementPointList& points) {
    return static_cast<float>(sums(points, Axis::Y).XY);
}
UnitPair SumZ(const MeasurementPointList& points) {
    return pair(sums(points, Axis::Y).Z);
}
UnitPair SumXZ(const MeasurementPointList& points) {
    return pair(sums(points, Axis::Y).XZ);
}
UnitPair SumYZ(const MeasurementPointList& points) {
    return pair(sums(points, Axis::Y).YZ);
}

UnitPair a(const MeasurementPointList& points) {
    return FitY(points).a;
}
UnitPair b(const MeasurementPointList& points) {
    return FitY(points).b;
}
UnitPair c(const MeasurementPointList& points) {
    return FitY(points).c;
}

Fit FitY(const MeasurementPointList& points) {
    return solve(sums(points, Axis::Y));
}

Fit FitX(const MeasurementPointList& points) {
    return solve(sums(points, Axis::X));
}

float Fit::at(int unit, float angleDegrees) const {
    const float th = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    return a[unit] + b[unit] * std::cos(th) + c[unit] * std::sin(th);
}

}  // namespace MeasurementExtensions
