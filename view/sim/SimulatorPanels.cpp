/*
 * Both setters emit changed() even for an equal value, so bindings re-read both properties.
 */
#include "view/sim/SimulatorPanels.h"

void SimulatorPanels::setController(DataSimulatorController* controller) {
    controller_ = controller;
    emit changed();
}

void SimulatorPanels::setActive(bool active) {
    active_ = active;
    emit changed();
}
