#include "view/utilities/Billboard.h"

#include "platform/Node.h"

Billboard::Billboard(platform::Node* object, platform::Node* target, QObject* parent)
    : QObject(parent), object_(object), target_(target) {
    // Polling: it only follows what moved in the same frame, so it never asks for frames.
    frames_ = platform::FrameLoop::instance().onLateUpdate([this] { RotateToTarget(); }, this,
                                                           platform::FrameLoop::Pace::Polling);
}

void Billboard::RotateToTarget() {
    if (!object_ || !target_)
        return;
    const QQuaternion wanted = target_->rotation();
    if (!qFuzzyCompare(object_->rotation(), wanted))
        object_->setRotation(wanted);
}
