#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <limits>

#include "platform/FrameLoop.h"

// A frame-by-frame picture animation: while enabled it shows the next sprite
// every PicTime seconds of the frame clock, at most one per frame; while
// disabled it shows DisabledSprite when one is set.
class TamrikABSpriteAnimation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen")
    Q_PROPERTY(QString sprite READ sprite NOTIFY spriteChanged)

public:
    using QObject::QObject;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

    // Shows the next picture at once (also with no time passed; not with no pictures).
    void forceUpdate();

    QString sprite() const { return sprite_; }

    // Seconds per picture.
    double PicTime = 0.2;
    QStringList Sprites;
    QString DisabledSprite;
    // Frame-clock time (unscaled seconds) of the next picture.
    double nextUpdate = -std::numeric_limits<double>::infinity();
    // Index of the next picture.
    int activeSprite = 0;

Q_SIGNALS:
    void spriteChanged(const QString& sprite);

private:
    void Update();
    void Show(const QString& sprite);

    bool enabled_ = false;
    QString sprite_;
    platform::Connection frames_;
};
