#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "view/QmlSingleton.h"
#include "view/sim/DataSimulatorController.h"

// Where the overlay finds the running scene's simulator panel, and whether the
// developer asked for it. The composition makes it and sets both; without a request the
// panel stays hidden and reads no keys.
class SimulatorPanels : public QObject, public QmlSingleton<SimulatorPanels> {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(DataSimulatorController* controller READ controller NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)
public:
    explicit SimulatorPanels(QObject* parent) : QObject(parent) {}

    DataSimulatorController* controller() const { return controller_; }
    bool active() const { return active_ && controller_; }
    void setController(DataSimulatorController* controller);
    void setActive(bool active);

signals:
    void changed();

private:
    QPointer<DataSimulatorController> controller_;
    bool active_ = false;
};
