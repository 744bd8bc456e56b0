#include "view/utilities/LightController1.h"

#include "platform/Node.h"

LightController1::LightController1(platform::Node* light, platform::Node* mainCamera,
                                   float yRotationOffset, QObject* parent)
    : QObject(parent), yRotationOffset(yRotationOffset), light_(light), camera_(mainCamera) {
    // Polling: the light only follows a camera that something else moves.
    frames_ = platform::FrameLoop::instance().onLateUpdate([this] { Follow(); }, this,
                                                           platform::FrameLoop::Pace::Polling);
}

void LightController1::Follow() {
    if (!light_ || !camera_)
        return;
    const QVector3D own = light_->eulerAngles();
    const float yaw = camera_->eulerAngles().y() + yRotationOffset;
    const QQuaternion wanted = QQuaternion::fromEulerAngles(own.x(), yaw, own.z());
    // Unchanged, the light stays untouched, so a still camera draws no new frame.
    if (!qFuzzyCompare(light_->rotation(), wanted))
        light_->setRotation(wanted);
}
