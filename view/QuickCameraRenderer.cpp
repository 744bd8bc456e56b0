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
    // Only the 3D view shows. It need not be a child of the window's own root item (an
    // application window puts its content in an item of its own), so on every level from
    // the view up to the root, whatever lies beside the way down is hidden: hiding only
    // the root's other children would hide the view's own ancestor and leave nothing.
    QQuickItem* view = window_->findChild<QQuickItem*>(QStringLiteral("view3d"));
    if (!view)
        return {};
    std::vector<QQuickItem*> hidden;
    for (QQuickItem* keep = view; keep && keep->parentItem(); keep = keep->parentItem()) {
        for (QQuickItem* item : keep->parentItem()->childItems()) {
            if (item != keep && item->isVisible()) {
                item->setVisible(false);
                hidden.push_back(item);
            }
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
