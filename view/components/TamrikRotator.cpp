/*
 * Subscribes to the frame loop and advances an angle that wraps from 359 back to 0.
 */
#include "view/components/TamrikRotator.h"

#include <cmath>

void TamrikRotator::SetEnabled(bool enabled) {
    if (!enabled) {
        frames_.disconnect();
        return;
    }
    // Already turning: the existing subscription carries on.
    if (frames_.isConnected())
        return;
    frames_ = platform::FrameLoop::instance().onUpdate(
        [this] {
            angle_ = std::fmod(angle_ + 1.0, 360.0);
            Q_EMIT angleChanged(angle_);
        },
        this);
}
