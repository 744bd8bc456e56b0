/*
 * Replaces both guide pointers before one signal, so QML reads a matching pair.
 */
#include "zev/guides/GuideOverlays.h"

void GuideOverlays::Set(Popups::LoosenessIndicatorPopup* looseness,
                        Popups::SweepGuidePopup* sweep) {
    looseness_ = looseness;
    sweep_ = sweep;
    emit changed();
}
