/*
 * Renders a camera's view of the node graph, reusing a recent picture when nothing visible has
 * changed. Render fills its own mirror from the graph, compares it with the remembered drawings,
 * and asks the stage to draw only when none matches.
 */
#include "view/QuickCameraRenderer.h"

#include <algorithm>

#include "platform/Node.h"

QuickCameraRenderer::QuickCameraRenderer(const SceneMirror* view, Stage* stage)
    : view_(view), stage_(stage) {}

// Compares exactly, so the smallest movement counts as a change; the cheap size test comes first
// and the row lists late.
bool QuickCameraRenderer::Drawn::shows(SceneMirror& mirror, QSize pictureSize) const {
    return size == pictureSize && position == mirror.cameraPosition() &&
           rotation == mirror.cameraRotation() && projection == mirror.cameraProjection() &&
           models == mirror.models()->rows() &&
           directionalLights == mirror.directionalLights()->rows() &&
           pointLights == mirror.pointLights()->rows();
}

QImage QuickCameraRenderer::Render(platform::Node* camera, QSize size) {
    if (!view_ || !stage_ || !camera || !camera->camera() || size.isEmpty())
        return {};
    // The camera sees the graph as it stands now, with the view's shape as on the screen.
    mirror_.setViewSize(view_->viewSize());
    mirror_.setPictureSize(size);
    mirror_.setCameraNode(camera);
    mirror_.setRoot(view_->root());

    const auto same = std::find_if(drawn_.begin(), drawn_.end(),
                                   [&](const Drawn& d) { return d.shows(mirror_, size); });
    if (same != drawn_.end()) {
        // Moves the match to the front and keeps the rest in order: A, B, C with a hit on C
        // becomes C, A, B.
        std::rotate(drawn_.begin(), same, same + 1);
        return drawn_.front().picture;
    }
    QImage picture = stage_->Draw(mirror_, size);
    // A failed drawing is not remembered, so the next call tries again.
    if (picture.isNull())
        return picture;
    drawn_.push_front({size, mirror_.models()->rows(), mirror_.directionalLights()->rows(),
                       mirror_.pointLights()->rows(), mirror_.cameraPosition(),
                       mirror_.cameraRotation(), mirror_.cameraProjection(), picture});
    qsizetype bytes = 0;
    for (const Drawn& d : drawn_)
        bytes += d.picture.sizeInBytes();
    // Drops the least recently used. At four bytes a pixel, 2000 by 1000 takes 8,000,000 bytes:
    // four such pictures fit, a fifth pushes one out. The newest stays even if it alone exceeds
    // the limit.
    while (drawn_.size() > 1 && (drawn_.size() > kRemembered || bytes > kRememberedBytes)) {
        bytes -= drawn_.back().picture.sizeInBytes();
        drawn_.pop_back();
    }
    return picture;
}
