#pragma once

#include <QSizeF>

// The size of the app's screen (its window) in pixels, as the presentation's layout rules
// read it. The 3D view reports it; 1920 x 1080 until then.
namespace ScreenGeometry {

QSizeF Size();
void SetSize(const QSizeF& size);
// Width divided by height (1 for an empty size).
double Ratio();

}  // namespace ScreenGeometry
