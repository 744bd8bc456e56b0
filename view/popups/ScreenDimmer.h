#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

// The one backdrop that lies behind every shown popup of a scene. The popups
// switch it; the overlay draws it and lets no touch through while it is up.
class ScreenDimmer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("shared by the popups of a scene")
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    using QObject::QObject;

    bool active() const { return active_; }
    // Raises activeChanged only on a change.
    void SetActive(bool active);

Q_SIGNALS:
    void activeChanged(bool active);

private:
    bool active_ = false;
};
