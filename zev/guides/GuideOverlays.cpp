#include "zev/guides/GuideOverlays.h"

#include <QQmlEngine>

GuideOverlays* GuideOverlays::instance() {
    static GuideOverlays overlays;
    return &overlays;
}

GuideOverlays* GuideOverlays::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void GuideOverlays::Set(Popups::LoosenessIndicatorPopup* looseness,
                        Popups::SweepGuidePopup* sweep) {
    looseness_ = looseness;
    sweep_ = sweep;
    emit changed();
}
