#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <array>

#include "core/model/AppModel.h"
#include "view/widgets/UnitReadings.h"

namespace ViewControllers::Widgets {

class WidgetScenes;

// The stop signs: a red light for a unit whose laser misses its detector.
class StopSigns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the live widgets")
    Q_PROPERTY(bool panelVisible READ panelVisible NOTIFY changed)
    // The left light (M, or S on a turned screen) and the right one are green on a hit.
    Q_PROPERTY(bool greenM READ greenM NOTIFY changed)
    Q_PROPERTY(bool greenS READ greenS NOTIFY changed)

public:
    // scenes: the workflow's own measuring scenes; may be null (none).
    explicit StopSigns(AppModel* model, const WidgetScenes* scenes = nullptr,
                       QObject* parent = nullptr);
    void Start();

    bool panelVisible() const { return panelVisible_; }
    bool greenM() const { return shownGreen(Unit::M); }
    bool greenS() const { return shownGreen(Unit::S); }

    void UpdateStopSigns();
    void OnScreenFlip() { emit changed(); }

signals:
    void changed();

private:
    bool shownGreen(Unit light) const;
    void setLight(Unit unit, bool hit);
    void setPanel(bool visible);

    AppModel* model_;
    const WidgetScenes* scenes_;
    bool panelVisible_ = false;
    std::array<bool, 2> green_{false, false};
};

}  // namespace ViewControllers::Widgets
