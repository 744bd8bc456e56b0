#pragma once

#include <QMatrix4x4>
#include <QPointer>
#include <QQuaternion>
#include <QVector3D>
#include <deque>
#include <vector>

#include "view/CameraRenderer.h"
#include "view/SceneMirror.h"

// Renders a camera of the node graph offscreen, at the picture's own size: a mirror of its
// own copies the graph as it stands, seen through that camera (projected for the 3D view's
// shape, the picture being its middle), and a stage draws that mirror. The window's 3D view
// is not touched. A picture whose mirror equals one drawn lately (the same objects, lights,
// camera and size) is handed out again without drawing.
class QuickCameraRenderer : public CameraRenderer {
public:
    // What draws a mirrored scene into a picture; the app's draws with Qt Quick 3D offscreen.
    class Stage {
    public:
        virtual ~Stage() = default;
        // The picture of the mirror's scene through its camera, of the given size; none when
        // it cannot draw. The mirror is the same one every time.
        virtual QImage Draw(SceneMirror& mirror, QSize size) = 0;
    };

    // How many pictures are remembered: the result screen's growth draws eleven poses of
    // two cameras.
    static constexpr std::size_t kRemembered = 24;
    // And at most this many bytes of them (larger pictures, fewer kept).
    static constexpr qsizetype kRememberedBytes = 32 * 1024 * 1024;

    // view is the window's mirror (its root and view size); both must outlive this.
    QuickCameraRenderer(const SceneMirror* view, Stage* stage);

    QImage Render(platform::Node* camera, QSize size) override;

private:
    struct Drawn {
        QSize size;
        std::vector<MirrorRows::Row> models, directionalLights, pointLights;
        QVector3D position;
        QQuaternion rotation;
        QMatrix4x4 projection;
        QImage picture;
        bool shows(SceneMirror& mirror, QSize pictureSize) const;
    };

    const SceneMirror* view_;
    Stage* stage_;
    SceneMirror mirror_;
    // The latest first.
    std::deque<Drawn> drawn_;
};
