#pragma once

#include <QPointer>

#include "platform/Node.h"

// What a screen's camera is about: the object it looks at (the one carrying this
// component) and the object whose place it takes.
class CameraTarget {
public:
    explicit CameraTarget(platform::Node* node = nullptr) : node_(node) {}

    // The object the camera looks at.
    platform::Node* transform() const { return node_; }

    QPointer<platform::Node> CameraPosition;

private:
    QPointer<platform::Node> node_;
};
