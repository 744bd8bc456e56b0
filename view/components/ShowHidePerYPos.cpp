/*
 * Compares the element's height with a fixed limit on every frame while enabled; SetWorldY and
 * SetToggleOn only store and announce their value, which affects visibility at the next Step.
 */
#include "view/components/ShowHidePerYPos.h"

ShowHidePerYPos::ShowHidePerYPos(double buttonBGsmallY, double buttonBGsmallHeight, bool hasToggle,
                                 QObject* parent)
    : QObject(parent),
      VisibilityLimit(buttonBGsmallY + buttonBGsmallHeight / 2),
      hasToggle_(hasToggle) {}

void ShowHidePerYPos::SetEnabled(bool enabled) {
    runUpdate = enabled;
    if (enabled)
        frames_ = platform::FrameLoop::instance().onUpdate([this] { Step(); }, this);
    else
        frames_.disconnect();
}

void ShowHidePerYPos::Step() {
    // Strictly above: an element exactly at the limit is hidden.
    const bool visible = worldY_ > VisibilityLimit;
    backgroundVisible_ = visible;
    // Without a toggle, labelVisible_ and toggleAlpha_ keep their initial values.
    if (hasToggle_) {
        toggleAlpha_ = visible && toggleOn_ ? 1.0 : 0.0;
        labelVisible_ = visible;
    }
    Q_EMIT changed();
}

void ShowHidePerYPos::SetWorldY(double y) {
    worldY_ = y;
    Q_EMIT changed();
}

void ShowHidePerYPos::SetToggleOn(bool on) {
    toggleOn_ = on;
    Q_EMIT changed();
}
