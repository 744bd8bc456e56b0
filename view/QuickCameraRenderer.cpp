#include "view/QuickCameraRenderer.h"

#include <QQuickItem>
#include <vector>

#include "platform/Node.h"
#include "view/SceneMirror.h"

QuickCameraRenderer::QuickCameraRenderer(QQuickWindow* window, SceneMirror* mirror)
    : window_(window), mirror_(mirror) {}

QImage QuickCameraRenderer::Render(platform::Node* camera, QSize size) {
    if (!window_ || !mirror_ || !camera || !camera->camera() || size.isEmpty())
        return {};
    // Only the 3D view shows.
    std::vector<QQuickItem*> hidden;
    for (QQuickItem* item : window_->contentItem()->childItems()) {
        if (item->isVisible() && item->objectName() != u"view3d") {
            item->setVisible(false);
            hidden.push_back(item);
        }
    }
    platform::Node* previous = mirror_->cameraNode();
    const bool wasEnabled = camera->camera()->enabled;
    camera->camera()->enabled = true;
    mirror_->setCameraNode(camera);
    mirror_->sync();

    const QImage shot = window_->grabWindow();

    mirror_->setCameraNode(previous);
    camera->camera()->enabled = wasEnabled;
    mirror_->sync();
    for (QQuickItem* item : hidden)
        item->setVisible(true);
    if (shot.isNull())
        return {};

    // The middle of the picture at the asked shape, scaled to the asked size.
    const double wanted = double(size.width()) / size.height();
    QSize cut = shot.size();
    if (double(cut.width()) / cut.height() > wanted)
        cut.setWidth(int(cut.height() * wanted));
    else
        cut.setHeight(int(cut.width() / wanted));
    const QRect middle(QPoint((shot.width() - cut.width()) / 2, (shot.height() - cut.height()) / 2),
                       cut);
    return shot.copy(middle).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
