/*
 * Looks up a camera's target texture by name and returns its picture, scaled only on request. A
 * missing rig or unknown name yields a null image.
 */
#include "view/CameraPictureProvider.h"

#include "view/Cameras.h"

CameraPictureProvider::CameraPictureProvider(Cameras* cameras)
    : QQuickImageProvider(QQmlImageProviderBase::Image), cameras_(cameras) {}

QImage CameraPictureProvider::requestImage(const QString& id, QSize* size,
                                           const QSize& requestedSize) {
    const RenderTexturePtr texture =
        cameras_ ? cameras_->TargetTextureNamed(id.section(u'?', 0, 0)) : nullptr;
    if (!texture)
        return {};
    QImage picture = texture->image;
    // A texture with a size but no picture yet gets a transparent one; a new QImage holds
    // uninitialized pixels until filled.
    if (picture.isNull() && !texture->size.isEmpty()) {
        picture = QImage(texture->size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
    }
    // Reports the size before any scaling.
    if (size)
        *size = picture.size();
    // Only an Image that asks for a size of its own pays for scaling.
    if (requestedSize.isValid() && !requestedSize.isEmpty() && requestedSize != picture.size())
        return picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}
