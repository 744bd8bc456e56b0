#pragma once

#include <QImage>
#include <QQuaternion>
#include <QString>

class Cameras;
namespace platform {
class Node;
}

namespace Guides {

// A rendered guide picture as a data URL the cards show; empty for a capture that came
// out one colour (nothing was rendered), so a card shows its text alone rather than an
// empty frame.
QString PictureUrl(const QImage& image);

// Pictures a guide's small set-up through `camera`: both shafts turned by `turn`, the
// set-up and the arrow (either may be null) shown for the capture, at the size the
// device's memory allows. Afterwards both shafts take the stationary shaft's earlier
// turn. The picture as PictureUrl gives it.
QString CaptureSetUp(Cameras& cameras, platform::Node* camera, platform::Node* setUp,
                     platform::Node* arrow, platform::Node& stationary, platform::Node& movable,
                     const QQuaternion& turn);

}  // namespace Guides
