#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "platform/FrameLoop.h"

// Hides a list element while it lies below a fixed screen height: the top edge
// of a reference rectangle (buttonBGsmall). Heights grow upwards. While enabled
// it looks once every frame.
class ShowHidePerYPos : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its list")
    // images[0], the element's background.
    Q_PROPERTY(bool backgroundVisible READ backgroundVisible NOTIFY changed)
    // images[1] and the toggle's graphic.
    Q_PROPERTY(bool labelVisible READ labelVisible NOTIFY changed)
    Q_PROPERTY(double toggleGraphicAlpha READ toggleGraphicAlpha NOTIFY changed)
    // The element's height on screen, kept up to date by its view.
    Q_PROPERTY(double worldY READ worldY WRITE SetWorldY NOTIFY changed)
    Q_PROPERTY(bool toggleOn READ toggleOn WRITE SetToggleOn NOTIFY changed)

public:
    // The creation step: the limit is the top edge of the reference rectangle
    // (its centre height plus half its height). hasToggle: the element carries a toggle.
    ShowHidePerYPos(double buttonBGsmallY, double buttonBGsmallHeight, bool hasToggle,
                    QObject* parent = nullptr);

    void SetEnabled(bool enabled);
    // The visibility step: visible exactly while the element is above the limit.
    void Step();

    bool backgroundVisible() const { return backgroundVisible_; }
    bool labelVisible() const { return labelVisible_; }
    double toggleGraphicAlpha() const { return toggleAlpha_; }
    double worldY() const { return worldY_; }
    void SetWorldY(double y);
    bool toggleOn() const { return toggleOn_; }
    void SetToggleOn(bool on);

    double VisibilityLimit = 233.5;
    bool runUpdate = false;

Q_SIGNALS:
    void changed();

private:
    bool hasToggle_;
    double worldY_ = 0;
    bool toggleOn_ = false;
    bool backgroundVisible_ = true;
    bool labelVisible_ = true;
    double toggleAlpha_ = 1;
    platform::Connection frames_;
};
