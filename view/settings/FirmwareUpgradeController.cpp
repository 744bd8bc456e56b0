/*
 * Gives QML a readable face of the FirmwareUpgrade panel and forwards the button presses to it.
 * The getters read the panel at each call, so no second copy of its state has to be kept in step,
 * and panelChanged is turned into the one changed signal behind the bound properties.
 */
#include "view/settings/FirmwareUpgradeController.h"

#include "units/FirmwareUpgrade.h"

// The upgrade is held by reference and must outlive this controller.
FirmwareUpgradeController::FirmwareUpgradeController(FirmwareUpgrade& upgrade, QObject* parent)
    : QObject(parent), upgrade_(upgrade) {
    // With this as the context object the connection ends with the controller. The spinner is set
    // before changed goes out, so bindings that re-read find it in its new state.
    connect(&upgrade_, &FirmwareUpgrade::panelChanged, this, [this] {
        // The mark turns only where it can be seen.
        progressSpinner_.SetEnabled(panelVisible() && progressVisible());
        Q_EMIT changed();
    });
}

bool FirmwareUpgradeController::panelVisible() const {
    return upgrade_.panel().visible;
}

QString FirmwareUpgradeController::sensorName() const {
    return upgrade_.panel().SensorName;
}

QString FirmwareUpgradeController::statusText() const {
    return upgrade_.panel().StatusText;
}

bool FirmwareUpgradeController::progressVisible() const {
    return upgrade_.panel().progressVisible;
}

bool FirmwareUpgradeController::doneVisible() const {
    return upgrade_.panel().doneVisible;
}

bool FirmwareUpgradeController::confirmVisible() const {
    return upgrade_.panel().confirmVisible;
}

QString FirmwareUpgradeController::transferRateText() const {
    return upgrade_.panel().transferRateText;
}

QString FirmwareUpgradeController::timeoutCounterText() const {
    return upgrade_.panel().timeoutCounterText;
}

QString FirmwareUpgradeController::stallText() const {
    return upgrade_.panel().stallText;
}

void FirmwareUpgradeController::OnFwUpgradeButtonClicked(bool isM) {
    upgrade_.OnFwUpgradeButtonClicked(isM);
}

void FirmwareUpgradeController::OnCancelButtonClicked() {
    upgrade_.OnCancelButtonClicked();
}

void FirmwareUpgradeController::OnConfirmButtonClicked() {
    upgrade_.OnConfirmButtonClicked();
}
