#include "view/sim/SimulatorPanels.h"

#include <QQmlEngine>

#include "platform/StaticValue.h"

namespace {
std::unique_ptr<SimulatorPanels>& holder() {
    static platform::StaticValue<std::unique_ptr<SimulatorPanels>> panels;
    return panels.value;
}
}  // namespace

SimulatorPanels* SimulatorPanels::instance() {
    if (!holder())
        holder().reset(new SimulatorPanels);
    return holder().get();
}

SimulatorPanels* SimulatorPanels::create(QQmlEngine*, QJSEngine*) {
    SimulatorPanels* panels = instance();
    // The process keeps it; QML must not delete it.
    QQmlEngine::setObjectOwnership(panels, QQmlEngine::CppOwnership);
    return panels;
}

void SimulatorPanels::setController(DataSimulatorController* controller) {
    controller_ = controller;
    emit changed();
}

void SimulatorPanels::setActive(bool active) {
    active_ = active;
    emit changed();
}
