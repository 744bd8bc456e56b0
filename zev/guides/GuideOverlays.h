#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "view/QmlSingleton.h"
#include "zev/guides/LoosenessIndicatorPopup.h"
#include "zev/guides/SweepGuidePopup.h"

// The guides that show over the 3D view rather than as popup cards: the small
// looseness warnings and the sweep guide's panel. The shared composition makes it, as the
// window of either workflow draws it; the horizontal workflow's composition hands the
// guides over, in the vertical workflow both stay null. QML reaches this as the singleton
// GuideOverlays.
class GuideOverlays : public QObject, public QmlSingleton<GuideOverlays> {
    Q_OBJECT
    QML_NAMED_ELEMENT(GuideOverlays)
    QML_SINGLETON
    Q_PROPERTY(Popups::LoosenessIndicatorPopup* looseness READ looseness NOTIFY changed)
    Q_PROPERTY(Popups::SweepGuidePopup* sweep READ sweep NOTIFY changed)

public:
    explicit GuideOverlays(QObject* parent) : QObject(parent) {}

    void Set(Popups::LoosenessIndicatorPopup* looseness, Popups::SweepGuidePopup* sweep);

    Popups::LoosenessIndicatorPopup* looseness() const { return looseness_; }
    Popups::SweepGuidePopup* sweep() const { return sweep_; }

signals:
    void changed();

private:
    QPointer<Popups::LoosenessIndicatorPopup> looseness_;
    QPointer<Popups::SweepGuidePopup> sweep_;
};
