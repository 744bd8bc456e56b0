/*
 * Turns a rendered image into an inline base64 PNG, after a sparse sample of its pixels has ruled
 * out a single-colour capture.
 */
#include "view/guides/GuidePicture.h"

#include <QBuffer>
#include <algorithm>

namespace Guides {

namespace {

bool plain(const QImage& image) {
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    // Steps by a sixteenth of each side, so 1280x1024 is sampled every 80 columns and 64 rows; max
    // keeps the step from being 0 on sides under 16.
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

}  // namespace Guides
