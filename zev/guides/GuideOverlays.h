#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "zev/guides/LoosenessIndicatorPopup.h"
#include "zev/guides/SweepGuidePopup.h"

class QQmlEngine;
class QJSEngine;

// The guides that show over the 3D view rather than as popup cards: the small
// looseness warnings and the sweep guide's panel. The horizontal workflow's composition
// hands them over; in the vertical workflow both stay null. QML reaches this as the
// singleton GuideOverlays.
class GuideOverlays : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(GuideOverlays)
    QML_SINGLETON
    Q_PROPERTY(Popups::LoosenessIndicatorPopup* looseness READ looseness NOTIFY changed)
    Q_PROPERTY(Popups::SweepGuidePopup* sweep READ sweep NOTIFY changed)

public:
    static GuideOverlays* instance();
    static GuideOverlays* create(QQmlEngine*, QJSEngine*);

    void Set(Popups::LoosenessIndicatorPopup* looseness, Popups::SweepGuidePopup* sweep);

    Popups::LoosenessIndicatorPopup* looseness() const { return looseness_; }
    Popups::SweepGuidePopup* sweep() const { return sweep_; }

signals:
    void changed();

private:
    // The one instance: QML must take it from create(), never make its own.
    GuideOverlays() = default;

    QPointer<Popups::LoosenessIndicatorPopup> looseness_;
    QPointer<Popups::SweepGuidePopup> sweep_;
};
