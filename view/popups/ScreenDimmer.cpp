/*
 * Holds the backdrop's on/off state; repeated calls with the same value stay silent.
 */
#include "view/popups/ScreenDimmer.h"

void ScreenDimmer::SetActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    Q_EMIT activeChanged(active_);
}
