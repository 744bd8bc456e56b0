#pragma once

#include <QObject>
#include <QPointer>

#include "platform/FrameLoop.h"

namespace platform {
class Node;
}

// Keeps its object turned as its target is turned (a flat sign that faces the way the
// camera looks), once per frame after the camera rig has turned. Without a target the
// object keeps its own rotation.
class Billboard : public QObject {
    Q_OBJECT

public:
    // object must be set; target may be null (set later by the object's users).
    explicit Billboard(platform::Node* object, platform::Node* target = nullptr,
                       QObject* parent = nullptr);

    void SetTarget(platform::Node* target) { target_ = target; }
    platform::Node* target() const { return target_; }
    platform::Node* object() const { return object_; }

    // Called every frame; also by users right after they change the target.
    void RotateToTarget();

private:
    QPointer<platform::Node> object_;
    QPointer<platform::Node> target_;
    platform::Connection frames_;
};
