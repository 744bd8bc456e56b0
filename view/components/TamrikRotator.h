#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "platform/FrameLoop.h"

// A spinner: while enabled its picture turns by one degree about its own z
// axis every frame (60 degrees per second at the app's 60 frames per second).
class TamrikRotator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen")
    // Degrees about z, counter-clockwise on screen, 0 to 360.
    Q_PROPERTY(double angle READ angle NOTIFY angleChanged)

public:
    using QObject::QObject;

    void SetEnabled(bool enabled);
    double angle() const { return angle_; }

Q_SIGNALS:
    void angleChanged(double angle);

private:
    double angle_ = 0;
    platform::Connection frames_;
};
