#pragma once

#include <QPointer>
#include <QQuickWindow>

#include "view/CameraRenderer.h"

class SceneMirror;

// Renders a camera of the node graph with the app's own Qt Quick 3D view: for one frame the
// view looks through that camera with the 2D screens hidden, the window is grabbed, and the
// picture is cut to the asked size from its middle (the camera's vertical field of view is
// kept).
class QuickCameraRenderer : public CameraRenderer {
public:
    QuickCameraRenderer(QQuickWindow* window, SceneMirror* mirror);

    QImage Render(platform::Node* camera, QSize size) override;

private:
    QPointer<QQuickWindow> window_;
    SceneMirror* mirror_;
};
