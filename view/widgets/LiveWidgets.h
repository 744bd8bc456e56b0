#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "view/widgets/LiveValueWidgets.h"

class QQmlEngine;
class QJSEngine;

// The live value widgets over the 3D view of the running scene: readouts (horizontal
// workflow only), stop signs, the detector-hit panel and the logo. Made by the
// workflow's composition; QML reaches it as the singleton LiveWidgets.
class LiveWidgets : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LiveWidgets)
    QML_SINGLETON
    Q_PROPERTY(ViewControllers::Widgets::ValueSigns* valueSigns READ valueSigns CONSTANT)
    Q_PROPERTY(ViewControllers::Widgets::StopSigns* stopSigns READ stopSigns CONSTANT)
    Q_PROPERTY(ZEV::SensorHitDisplayController* sensorHit READ sensorHit CONSTANT)
    Q_PROPERTY(ViewControllers::Widgets::Logo* logo READ logo CONSTANT)

public:
    // horizontal: the horizontal product's readouts, hit panel and logo rules.
    LiveWidgets(AppModel* model, bool horizontal, QObject* parent = nullptr);
    ~LiveWidgets() override;

    static LiveWidgets* instance();
    static LiveWidgets* create(QQmlEngine*, QJSEngine*);

    // Subscribes every widget; after the live filter, so the readouts see the new reading.
    void Start();
    // The screen was turned: the readouts, lights and unit pictures swap sides.
    void OnScreenFlip();

    ViewControllers::Widgets::ValueSigns* valueSigns() { return valueSigns_.get(); }
    ViewControllers::Widgets::StopSigns* stopSigns() { return &stopSigns_; }
    ZEV::SensorHitDisplayController* sensorHit() { return sensorHit_.get(); }
    ViewControllers::Widgets::Logo* logo() { return logo_.get(); }

private:
    std::unique_ptr<ViewControllers::Widgets::ValueSigns> valueSigns_;
    ViewControllers::Widgets::StopSigns stopSigns_;
    std::unique_ptr<ZEV::SensorHitDisplayController> sensorHit_;
    std::unique_ptr<ViewControllers::Widgets::Logo> logo_;
};
