#include "view/ScreenGeometry.h"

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

}  // namespace ScreenGeometry
