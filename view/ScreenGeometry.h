#pragma once

#include <QPointF>
#include <QSizeF>
#include <QVector3D>
#include <optional>

namespace platform {
class Node;
}

// The size of the app's screen (its window) in pixels, as the presentation's layout rules
// read it. The 3D view reports it; 1920 x 1080 until then.
namespace ScreenGeometry {

QSizeF Size();
void SetSize(const QSizeF& size);
// Width divided by height (1 for an empty size).
double Ratio();

// Where a point of the 3D scene lands on a screen of that size (this one's by default) seen
// through a camera node, as the 3D view draws it: in pixels from the top left. None for a
// node without a camera and for a point behind it.
std::optional<QPointF> Project(const platform::Node& camera, const QVector3D& world);
std::optional<QPointF> Project(const platform::Node& camera, const QVector3D& world,
                               const QSizeF& size);

}  // namespace ScreenGeometry
