/*
 * Renders a guide's set-up to an image and encodes it as a PNG data URL. CaptureSetUp turns the
 * shafts, has the camera draw, puts the shafts back and passes the image on to PictureUrl.
 */
#include "zev/guides/GuidePicture.h"

#include <QBuffer>
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/Node.h"
#include "view/Cameras.h"

namespace Guides {

namespace {

// Samples a coarse grid instead of every pixel: 1280 by 1024 gives steps of 80 and 64, so 256
// points. The lower bound of 1 keeps the loops moving on images under 16 pixels.
bool plain(const QImage& image) {
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += std::max(1, image.height() / 16))
        for (int x = 0; x < image.width(); x += std::max(1, image.width() / 16))
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

}  // namespace

QString PictureUrl(const QImage& image) {
    if (plain(image))
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QString CaptureSetUp(Cameras& cameras, platform::Node* camera, platform::Node* setUp,
                     platform::Node* arrow, platform::Node& stationary, platform::Node& movable,
                     const QQuaternion& turn) {
    const QQuaternion previous = stationary.localRotation();
    stationary.setLocalRotation(turn);
    movable.setLocalRotation(turn);
    // Both memory limits must be met: 512 MB of graphics with 1000 MB of system memory still gives
    // the small size.
    const Cameras::DeviceMemory memory = cameras.deviceMemory();
    const QSize size =
        memory.graphicsMB >= 300 && memory.systemMB >= 1200 ? QSize(1280, 1024) : QSize(640, 512);
    std::vector<platform::Node*> enabled;
    if (setUp)
        enabled.push_back(setUp);
    if (arrow)
        enabled.push_back(arrow);
    const std::optional<Sprite> sprite =
        cameras.GenerateSpriteFromCamera(camera, size, {}, enabled);
    // Done before the result is looked at, so a failed capture leaves no shaft in the guide's
    // turn.
    stationary.setLocalRotation(previous);
    movable.setLocalRotation(previous);
    return sprite ? PictureUrl(sprite->image) : QString();
}

}  // namespace Guides
