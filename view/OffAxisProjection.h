#pragma once

#include <QMatrix4x4>
#include <QPointer>
#include <QVector3D>

#include "platform/Node.h"

class IAlignmentView;

// A camera's projection onto a virtual screen: the frustum from an eye point through a
// plane of the 3D scene (a generalized perspective projection). The plane is described by
// its local corners (-5, 0, -5), (5, 0, -5) and (-5, 0, 5): local x is the picture's right,
// local z its up. The matrix holds no rotation or translation; the camera's own transform
// supplies them, so the result shifts and shapes the picture like a lens shift.
class OffAxisProjection {
public:
    explicit OffAxisProjection(platform::Node* node) : node_(node) {}

    // The plane spanning the virtual screen.
    QPointer<platform::Node> _projectionScreen;
    // The live-alignment screen, when this camera shows one of its dual views.
    IAlignmentView* _alignmentController = nullptr;
    // The camera's share of the screen's height in the dual view.
    float viewportHeight = 1.0f;

    // For the eye at this object's position.
    QMatrix4x4 GetCameraProjectionMatrix() const;
    // The zero matrix, with a warning, when there is no projection screen or the eye and
    // the screen give no frustum (the eye on the screen's plane, a collapsed screen).
    QMatrix4x4 GetCameraProjectionMatrix(const QVector3D& eye) const;
    // Gives this object's camera the projection for its own position, when a projection
    // screen is set and the geometry gives a frustum.
    void SetCameraProjectionMatrix();

    platform::Node* node() const { return node_; }
    // The matrix that stands for "no projection".
    static bool IsZero(const QMatrix4x4& m);

private:
    QPointer<platform::Node> node_;
};
