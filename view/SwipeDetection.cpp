/*
 * Turns the first touch into swipe signals by polling: it stores where the touch began, waits for
 * the Ended phase and then compares the two positions. This relies on a touch showing its Began
 * phase in a frame before its Ended one, which WindowTouchInput arranges even for a quick tap.
 */
#include "view/SwipeDetection.h"

#include <cmath>

SwipeDetection::SwipeDetection(const TouchInput& touches, QPointF centre, QSizeF size,
                               QObject* parent)
    : QObject(parent), touches_(touches), centre_(centre), size_(size) {
    update_ = platform::FrameLoop::instance().onUpdate([this] { Update(); }, this,
                                                       platform::FrameLoop::Pace::Polling);
}

bool SwipeDetection::inside(const QPointF& p) const {
    // The full size counts on both sides: a centre x of 200 and a width of 100 accept 100 to 300.
    return std::abs(p.x() - centre_.x()) <= size_.width() &&
           std::abs(p.y() - centre_.y()) <= size_.height();
}

void SwipeDetection::Update() {
    if (touches_.touchCount() < 1)
        return;
    const TouchInput::Touch touch = touches_.GetTouch(0);
    if (touch.phase == TouchInput::Phase::Began) {
        beginTouchPosition = touch.position;
        return;
    }
    if (touch.phase != TouchInput::Phase::Ended)
        return;
    endTouchPosition = touch.position;
    if (!inside(beginTouchPosition) || !inside(endTouchPosition))
        return;
    // With offset 100, a start at x 300 needs an end beyond 400 or below 200; exactly 400 or 200
    // emits nothing.
    if (beginTouchPosition.x() < endTouchPosition.x() - offset)
        Q_EMIT OnSwipeRight();
    else if (beginTouchPosition.x() > endTouchPosition.x() + offset)
        Q_EMIT OnSwipeLeft();
}
