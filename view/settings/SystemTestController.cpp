/*
 * Getters read the test's current panel on each call and keep no copy, so the values QML sees are
 * as fresh as its last read. Clicks travel the other way, straight into the test, and change
 * nothing here themselves. What they alter comes back through panelChanged, which first sets the
 * spinner and then tells QML to read again.
 */
#include "view/settings/SystemTestController.h"

#include "units/SystemTest.h"

SystemTestController::SystemTestController(SystemTest& test, QObject* parent)
    : QObject(parent), test_(test) {
    // Passing this as the context object makes Qt drop the connection when the controller is
    // destroyed, so the lambda can't run on a dead object. With the panel open and spinnersVisible
    // false, the rotator is disabled; it is enabled only when both are true.
    connect(&test_, &SystemTest::panelChanged, this, [this] {
        // The spinners turn only where they can be seen.
        spinner_.SetEnabled(panelVisible() && spinnersVisible());
        // Emitted after SetEnabled, so handlers that run on it find the rotator already in its new
        // state.
        Q_EMIT changed();
    });
}

bool SystemTestController::panelVisible() const {
    return test_.panel().visible;
}

QString SystemTestController::mNametext() const {
    return test_.panel().m.Name;
}

QString SystemTestController::mYtext() const {
    return test_.panel().m.Y;
}

QString SystemTestController::mXtext() const {
    return test_.panel().m.X;
}

QString SystemTestController::mRtext() const {
    return test_.panel().m.R;
}

QString SystemTestController::mBatttext() const {
    return test_.panel().m.Batt;
}

QString SystemTestController::mFwtext() const {
    return test_.panel().m.Fw;
}

QString SystemTestController::sNametext() const {
    return test_.panel().s.Name;
}

QString SystemTestController::sYtext() const {
    return test_.panel().s.Y;
}

QString SystemTestController::sXtext() const {
    return test_.panel().s.X;
}

QString SystemTestController::sRtext() const {
    return test_.panel().s.R;
}

QString SystemTestController::sBatttext() const {
    return test_.panel().s.Batt;
}

QString SystemTestController::sFwtext() const {
    return test_.panel().s.Fw;
}

bool SystemTestController::valuesVisible() const {
    return test_.panel().valuesVisible;
}

bool SystemTestController::spinnersVisible() const {
    return test_.panel().spinnersVisible;
}

QString SystemTestController::samplesLeftText() const {
    return test_.panel().samplesLeft;
}

bool SystemTestController::recordVisible() const {
    return test_.panel().recordVisible;
}

// Passed to QML as it stands; RecordButtonOnClick forwards a click without consulting it.
bool SystemTestController::recordInteractable() const {
    return test_.panel().recordInteractable;
}

bool SystemTestController::liveVisible() const {
    return test_.panel().liveVisible;
}

bool SystemTestController::zeroVisible() const {
    return test_.panel().zeroVisible;
}

bool SystemTestController::unZeroVisible() const {
    return test_.panel().unZeroVisible;
}

bool SystemTestController::zeroInteractable() const {
    return test_.panel().zeroInteractable;
}

void SystemTestController::SecretButtonOnClick() {
    test_.SecretButtonOnClick();
}

// The panel's visible flag belongs to the test, so QML learns of a change to it through
// panelChanged.
void SystemTestController::HideSystemTest() {
    test_.HideSystemTest();
}

void SystemTestController::ZeroButtonOnClick() {
    test_.ZeroButtonOnClick();
}

void SystemTestController::UnZeroButtonOnClick() {
    test_.UnZeroButtonOnClick();
}

void SystemTestController::RecordButtonOnClick() {
    test_.RecordButtonOnClick();
}

void SystemTestController::LiveButtonOnClick() {
    test_.LiveButtonOnClick();
}
