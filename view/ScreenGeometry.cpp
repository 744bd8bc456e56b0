/*
 * Holds one screen size for the whole process and projects scene points to pixels on it or on a
 * size passed in; a static reset restores the default size.
 */
#include "view/ScreenGeometry.h"

#include "platform/Node.h"
#include "platform/Statics.h"

namespace ScreenGeometry {

namespace {

const QSizeF kDefault(1920, 1080);
QSizeF gSize = kDefault;

const bool registered = [] {
    platform::registerStaticReset([] { gSize = kDefault; });
    return true;
}();

}  // namespace

QSizeF Size() {
    return gSize;
}

void SetSize(const QSizeF& size) {
    gSize = size;
}

double Ratio() {
    return gSize.height() > 0 ? gSize.width() / gSize.height() : 1.0;
}

std::optional<QPointF> Project(const platform::Node& camera, const QVector3D& world) {
    return Project(camera, world, gSize);
}

std::optional<QPointF> Project(const platform::Node& camera, const QVector3D& world,
                               const QSizeF& size) {
    const platform::Camera* lens = camera.camera();
    if (!lens || size.isEmpty())
        return std::nullopt;
    // The view gives its camera the aspect of its own size; a custom projection keeps its own.
    platform::Camera atSize = *lens;
    atSize.aspect = float(size.width() / size.height());
    // Built from position and rotation only, so a scale on the camera node does not enter the
    // view.
    QMatrix4x4 pose;
    pose.translate(camera.position());
    pose.rotate(camera.rotation());
    const QVector4D clip = atSize.projectionMatrix() * pose.inverted() * QVector4D(world, 1.0f);
    if (clip.w() <= 0.0f)
        return std::nullopt;
    const float x = clip.x() / clip.w();
    const float y = clip.y() / clip.w();
    // Clip y points up and pixel y down, hence the flip: at 1920 x 1080, x = 0.5 and y = 0.5 land
    // at (1440, 270). Points outside the frame are not cut off.
    return QPointF((x + 1.0) / 2.0 * size.width(), (1.0 - y) / 2.0 * size.height());
}

}  // namespace ScreenGeometry
