/*
 * Finds the two screen points just below the movable machine's front and rear feet. Under() splits
 * the children of the feet node into two groups by their distance along the shaft, and the helpers
 * project each group through the alignment camera into one point. Nothing is cached, so each call
 * follows the current camera and feet. A missing node, camera, pair or projected foot middle gives
 * no places at all.
 */
#include "zev/LiveFeetOnScreen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "view/Cameras.h"
#include "view/ScreenGeometry.h"

namespace ZEV {

namespace {

// The corners of a foot's block, or its middle when it is drawn without one.
std::vector<QVector3D> cornersOf(const platform::Node& foot) {
    const platform::Mesh* mesh = foot.mesh();
    if (!mesh)
        return {foot.position()};
    // The mesh size is the full extent around the foot's origin, so half of it under every
    // combination of signs gives the eight corners.
    const QVector3D half = mesh->size / 2.0f;
    std::vector<QVector3D> corners;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float z : {-1.0f, 1.0f})
                corners.push_back(foot.transformPoint(half * QVector3D(x, y, z)));
    return corners;
}

// Across the screen the middle of the pair's feet, down it just below their lowest corner.
std::optional<QPointF> under(const std::vector<const platform::Node*>& pair,
                             const platform::Node& camera) {
    double x = 0;
    double bottom = -INFINITY;
    for (const platform::Node* foot : pair) {
        const std::optional<QPointF> middle = ScreenGeometry::Project(camera, foot->position());
        // One foot whose middle has no projection voids the pair, as averaging the others would
        // shift the point sideways. A corner without one is merely skipped.
        if (!middle)
            return std::nullopt;
        x += middle->x();
        for (const QVector3D& corner : cornersOf(*foot))
            if (const std::optional<QPointF> p = ScreenGeometry::Project(camera, corner))
                bottom = std::max(bottom, p->y());
    }
    return QPointF(x / double(pair.size()), bottom);
}

}  // namespace

LiveFeetOnScreen::LiveFeetOnScreen(platform::Node* feet, const Cameras* cameras)
    : feet_(feet), cameras_(cameras) {}

std::optional<AlignmentController::FeetOnScreen::Places> LiveFeetOnScreen::Under() const {
    platform::Node* camera = cameras_ ? cameras_->AlignmentTweenCameraPerspective.data() : nullptr;
    if (!feet_ || !camera)
        return std::nullopt;
    // Along the shaft, from the coupling: the nearer half of the feet is the front pair.
    std::vector<const platform::Node*> feet;
    for (const platform::Node* foot : feet_->childNodes())
        feet.push_back(foot);
    if (feet.size() < 2)
        return std::nullopt;
    const auto along = [](const platform::Node* foot) {
        return std::abs(foot->localPosition().x());
    };
    const auto [nearest, farthest] = std::minmax_element(
        feet.begin(), feet.end(), [&](auto* a, auto* b) { return along(a) < along(b); });
    // Feet at 0.2, 0.2, 0.6 and 0.6 give a middle of 0.4 and so two pairs. Feet all at one
    // distance equal the middle, so none counts as front and the call returns nothing.
    const float middle = (along(*nearest) + along(*farthest)) / 2.0f;
    std::vector<const platform::Node*> front, rear;
    for (const platform::Node* foot : feet)
        (along(foot) < middle ? front : rear).push_back(foot);
    if (front.empty() || rear.empty())
        return std::nullopt;
    const std::optional<QPointF> f = under(front, *camera);
    const std::optional<QPointF> r = under(rear, *camera);
    if (!f || !r)
        return std::nullopt;
    return Places{*f, *r};
}

}  // namespace ZEV
