#pragma once

#include <QObject>
#include <QPointer>

#include "platform/FrameLoop.h"

namespace platform {
class Node;
}

// Keeps a light's heading relative to the main camera's: every frame, after the camera
// rig has turned, the light's yaw becomes the camera's yaw plus yRotationOffset degrees;
// its pitch and roll stay its own. The machine train stays lit from the side it is seen
// from, also on a turned screen.
class LightController1 : public QObject {
    Q_OBJECT

public:
    // Both nodes may go while this lives; it then does nothing.
    LightController1(platform::Node* light, platform::Node* mainCamera, float yRotationOffset,
                     QObject* parent = nullptr);

    const float yRotationOffset;

    void Follow();

private:
    QPointer<platform::Node> light_;
    QPointer<platform::Node> camera_;
    platform::Connection frames_;
};
