#include "platform/Spline.h"

#include <algorithm>
#include <cmath>

namespace platform {

QVector3D Spline::positionAt(double fraction) const {
    const int n = pointCount();
    if (n == 0)
        return {};
    if (n == 1)
        return points_.front();
    const double f = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    const int segments = n - 1;
    const double scaled = f * segments;
    const int i = std::min(int(scaled), segments - 1);
    const double u = scaled - i;
    const QVector3D& p1 = points_[size_t(i)];
    const QVector3D& p2 = points_[size_t(i) + 1];
    if (n == 2)
        return p1 + (p2 - p1) * float(u);
    // Beyond an end, a mirrored neighbour: the path leaves the end along the chord.
    const QVector3D p0 = i > 0 ? points_[size_t(i) - 1] : 2 * p1 - p2;
    const QVector3D p3 = i + 2 < n ? points_[size_t(i) + 2] : 2 * p2 - p1;
    const double u2 = u * u;
    const double u3 = u2 * u;
    // Catmull-Rom in Hermite form, tangents (p2 - p0) / 2 and (p3 - p1) / 2.
    const QVector3D m1 = (p2 - p0) * 0.5f;
    const QVector3D m2 = (p3 - p1) * 0.5f;
    return p1 * float(2 * u3 - 3 * u2 + 1) + m1 * float(u3 - 2 * u2 + u) +
           p2 * float(-2 * u3 + 3 * u2) + m2 * float(u3 - u2);
}

}  // namespace platform
