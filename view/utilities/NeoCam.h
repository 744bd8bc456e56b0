#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QVector2D>

#include "platform/FrameLoop.h"

namespace platform {
class Node;
}

// A free-flying camera for looking at the scene from anywhere while developing: every
// frame the mouse turns it and the arrow (or W A S D) keys move it in its own axes;
// while the left Control key is held it neither moves nor turns. Mouse right turns it
// right, mouse up looks up and "up" moves it forward. The turn is the camera's own,
// on top of where the camera rig has put its anchor.
class NeoCam : public QObject {
    Q_OBJECT

public:
    // What moved since the last frame: the mouse in axis units (a tenth of a pixel, up
    // and right positive), the keys' axes -1..1 (right and forward positive).
    struct Axes {
        float mouseX = 0, mouseY = 0;
        float horizontal = 0, vertical = 0;
        bool leftControl = false;
    };
    class Input {
    public:
        virtual ~Input() = default;
        // The axes now; the mouse's motion is taken, so the next read starts from zero.
        virtual Axes Read() = 0;
    };

    // camera and input must outlive this.
    NeoCam(platform::Node* camera, Input* input, QObject* parent = nullptr);

    float speed = 0.25f;
    float sensitivity = 2.5f;
    // Pitch and yaw, degrees.
    QVector2D rotation;

    void Step();

private:
    QPointer<platform::Node> camera_;
    Input* input_;
    platform::Connection frames_;
};

// The keyboard and the mouse of a window as the developer camera's axes. It watches the
// window's events and lets them all through; while a moving key is held it keeps the
// frames coming, which the key's events alone would not.
class NeoCamInput : public QObject, public NeoCam::Input {
    Q_OBJECT

public:
    using QObject::QObject;

    NeoCam::Axes Read() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pace();

    QSet<int> keys_;
    bool leftControl_ = false;
    bool hasLast_ = false;
    QPointF last_;
    QPointF moved_;
    platform::Connection pacer_;
};
