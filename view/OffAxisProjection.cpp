/*
 * Computes an off-axis frustum from an eye point and three corners of a screen plane, and installs
 * it on the node's camera. The plane is first scaled to the picture's aspect, then its corners
 * give the right, up and normal axes, and the edges are projected onto the near plane. Geometry
 * that would divide by zero yields the zero matrix, which SetCameraProjectionMatrix takes as a
 * reason to change nothing.
 */
#include "view/OffAxisProjection.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "view/IAlignmentView.h"
#include "view/ScreenGeometry.h"

namespace {

// Shorter vectors normalize to zero.
constexpr float kNormalizeEpsilon = 0.00001f;

// A screen collapsed along an axis gives a zero vector here, so the normal and then d become 0 and
// the matrix is refused.
QVector3D normalized(const QVector3D& v) {
    const float length = v.length();
    return length < kNormalizeEpsilon ? QVector3D() : v / length;
}

// Rejects NaN and infinity as well as divisors too close to zero.
bool usable(double divisor) {
    return std::isfinite(divisor) && std::fabs(divisor) > 1e-12;
}

}  // namespace

QMatrix4x4 OffAxisProjection::GetCameraProjectionMatrix() const {
    return GetCameraProjectionMatrix(node_ ? node_->position() : QVector3D());
}

QMatrix4x4 OffAxisProjection::GetCameraProjectionMatrix(const QVector3D& eye) const {
    QMatrix4x4 zero;
    zero.fill(0.0f);
    if (!_projectionScreen) {
        platform::Log::warning(
            lcView(),
            QStringLiteral(
                "Projectionscreen missing. It is needed for offAxisProjection Calculations."));
        return zero;
    }
    const platform::Camera* camera = node_ ? node_->camera() : nullptr;
    const QSizeF screen = ScreenGeometry::Size();
    double aspect = ScreenGeometry::Ratio();
    // In the dual view the camera fills only part of the height: 1600 by 900 with viewportHeight
    // 0.5 gives 1600 / 450, about 3.56. The height test keeps the divisor above zero.
    if (_alignmentController && _alignmentController->isDualViewActive() && camera &&
        viewportHeight * screen.height() > 0)
        aspect = screen.width() / (double(viewportHeight) * screen.height());
    // This moves the corners read below, so it must come first; the screen node keeps the new
    // scale even when no frustum results. The flat y scale is harmless because the corners have y
    // = 0.
    _projectionScreen->setLocalScale({float(aspect), 0.0f, 1.0f});

    const QVector3D pa = _projectionScreen->transformPoint({-5, 0, -5});
    const QVector3D pb = _projectionScreen->transformPoint({5, 0, -5});
    const QVector3D pc = _projectionScreen->transformPoint({-5, 0, 5});
    const QVector3D vr = normalized(pb - pa);
    const QVector3D vu = normalized(pc - pa);
    const QVector3D vn = -normalized(QVector3D::crossProduct(vr, vu));

    const QVector3D va = pa - eye;
    const QVector3D vb = pb - eye;
    const QVector3D vc = pc - eye;
    // The eye's distance from the plane along its normal.
    const double d = -QVector3D::dotProduct(va, vn);
    const double n = camera ? camera->nearPlane : platform::Camera().nearPlane;
    const double f = camera ? camera->farPlane : platform::Camera().farPlane;
    if (!usable(d)) {
        platform::Log::warning(lcView(), QStringLiteral("Off-axis projection: the eye lies on the "
                                                        "projection screen's plane."));
        return zero;
    }
    // Similar triangles bring the edges from distance d to the near plane. With an unrotated
    // screen at the origin, aspect 2 and the eye at (0, 10, 0), l = -n and r = n, so m(0, 0) is 1;
    // b and t are half as large, so m(1, 1) is 2.
    const double l = n * QVector3D::dotProduct(vr, va) / d;
    const double r = n * QVector3D::dotProduct(vr, vb) / d;
    const double b = n * QVector3D::dotProduct(vu, va) / d;
    const double t = n * QVector3D::dotProduct(vu, vc) / d;
    if (!usable(r - l) || !usable(t - b) || !usable(n - f)) {
        platform::Log::warning(
            lcView(),
            QStringLiteral("Off-axis projection: the projection screen gives no frustum."));
        return zero;
    }

    QMatrix4x4 m = zero;
    m(0, 0) = float(2 * n / (r - l));
    m(0, 2) = float((r + l) / (r - l));
    // Zero for a centred eye; an eye off to one side makes l and r unequal and shifts the picture.
    m(1, 1) = float(2 * n / (t - b));
    m(1, 2) = float((t + b) / (t - b));
    m(2, 2) = float((n + f) / (n - f));
    m(2, 3) = float(2 * n * f / (n - f));
    m(3, 2) = -1.0f;
    return m;
}

void OffAxisProjection::SetCameraProjectionMatrix() {
    if (!_projectionScreen || !node_ || !node_->camera())
        return;
    const QMatrix4x4 m = GetCameraProjectionMatrix();
    // After a failed calculation the camera keeps the projection it had.
    if (!IsZero(m))
        node_->camera()->customProjection = m;
}

bool OffAxisProjection::IsZero(const QMatrix4x4& m) {
    const float* v = m.constData();
    return std::all_of(v, v + 16, [](float x) { return x == 0.0f; });
}
