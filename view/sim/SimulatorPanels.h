#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "view/sim/DataSimulatorController.h"

class QQmlEngine;
class QJSEngine;

// Where the overlay finds the running scene's simulator panel, and whether the
// developer asked for it. The composition sets both; without a request the panel
// stays hidden and reads no keys.
class SimulatorPanels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(DataSimulatorController* controller READ controller NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)
public:
    static SimulatorPanels* instance();
    static SimulatorPanels* create(QQmlEngine*, QJSEngine*);

    DataSimulatorController* controller() const { return controller_; }
    bool active() const { return active_ && controller_; }
    void setController(DataSimulatorController* controller);
    void setActive(bool active);

signals:
    void changed();

private:
    // One per process: QML gets it through create(), not a constructor of its own.
    SimulatorPanels() = default;

    QPointer<DataSimulatorController> controller_;
    bool active_ = false;
};
