#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QSize>
#include <memory>

#include "view/QuickCameraRenderer.h"

class QOffscreenSurface;
class QOpenGLContext;
class QQuickItem;
class QQuickRenderControl;
class QQuickWindow;

// Draws a mirrored scene with Qt Quick 3D into a texture of the picture's size, on the main
// thread, with a window of its own that never shows (a render control's): its OpenGL
// context, its copy of the mirrored scene (CameraPictureStage.qml, the look of the window's
// 3D view) and its shaders. Everything is made on the first picture, or by Prepare() ahead of
// it. Without OpenGL it draws nothing (and says so once).
class OffscreenStage : public QuickCameraRenderer::Stage {
public:
    // The stage's scene is made by the engine (the app's, so it finds the same modules); none:
    // one of the stage's own.
    explicit OffscreenStage(QQmlEngine* engine = nullptr);
    ~OffscreenStage() override;
    OffscreenStage(const OffscreenStage&) = delete;
    OffscreenStage& operator=(const OffscreenStage&) = delete;

    QImage Draw(SceneMirror& mirror, QSize size) override;

    // Makes the context and the window; true when the stage can draw.
    bool Prepare();

private:
    bool makeScene(SceneMirror& mirror);
    bool target(QSize size);
    QImage readBack();
    void releaseTarget();

    QPointer<QQmlEngine> engine_;
    std::unique_ptr<QQmlEngine> ownEngine_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QQuickRenderControl> control_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<QQuickItem> scene_;
    SceneMirror* sceneMirror_ = nullptr;
    unsigned texture_ = 0;
    unsigned framebuffer_ = 0;
    QSize size_;
    bool failed_ = false;
};
