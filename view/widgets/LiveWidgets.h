#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "view/QmlSingleton.h"
#include "view/widgets/Logo.h"
#include "view/widgets/StopSigns.h"
#include "view/widgets/ValueSigns.h"

// The live value widgets over the 3D view of the running scene: readouts (where the
// workflow has them), stop signs and the logo. Made by the shared composition with the
// workflow's own widgets; QML reaches it as the singleton LiveWidgets.
class LiveWidgets : public QObject, public QmlSingleton<LiveWidgets> {
    Q_OBJECT
    QML_NAMED_ELEMENT(LiveWidgets)
    QML_SINGLETON
    Q_PROPERTY(ViewControllers::Widgets::ValueSigns* valueSigns READ valueSigns CONSTANT)
    Q_PROPERTY(ViewControllers::Widgets::StopSigns* stopSigns READ stopSigns CONSTANT)
    Q_PROPERTY(ViewControllers::Widgets::Logo* logo READ logo CONSTANT)

public:
    // What the workflow brings: its readouts (may be null), its logo (null: the shared one)
    // and its own scenes the stop signs and logo name (may be null).
    struct Parts {
        std::unique_ptr<ViewControllers::Widgets::ValueSigns> valueSigns;
        std::unique_ptr<ViewControllers::Widgets::Logo> logo;
        const ViewControllers::Widgets::WidgetScenes* scenes = nullptr;
    };

    LiveWidgets(AppModel* model, Parts parts, QObject* parent = nullptr);
    ~LiveWidgets() override;

    // Subscribes every widget; after the live filter, so the readouts see the new reading.
    void Start();
    // The screen was turned: the readouts, lights and unit pictures swap sides.
    void OnScreenFlip();

    ViewControllers::Widgets::ValueSigns* valueSigns() { return valueSigns_.get(); }
    ViewControllers::Widgets::StopSigns* stopSigns() { return &stopSigns_; }
    ViewControllers::Widgets::Logo* logo() { return logo_.get(); }

private:
    std::unique_ptr<ViewControllers::Widgets::ValueSigns> valueSigns_;
    ViewControllers::Widgets::StopSigns stopSigns_;
    std::unique_ptr<ViewControllers::Widgets::Logo> logo_;
};
