#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/FrameLoop.h"
#include "tests/support/FakeBluetoothPlugin.h"
#include "tests/support/QtPrinters.h"
#include "tests/units/FakeUnitModel.h"
#include "units/Bluetooth.h"

namespace testsupport {

// A running model, the fake plug-in, and the transport bound to a receiver named
// "MessageReceiver".
class UnitsFixture : public ::testing::Test {
protected:
    UnitsFixture() : plugin(FakeBluetoothPlugin::install()) {}

    void bindTransport() {
        Bluetooth::service().CreateBTInstance(QStringLiteral("MessageReceiver"));
        plugin.calls.clear();
    }

    // Delivers the plug-in lines posted so far (and those they cause).
    static void deliver() {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    // Runs frames of dt seconds on the loop until `seconds` have passed.
    static void run(double seconds, double dt = 0.1) {
        for (double t = 0.0; t < seconds - 1e-9; t += dt)
            platform::FrameLoop::instance().tick(dt);
    }

    SensorPtr addUnit(const QString& name, const QString& hardwareAddress = {}) {
        model.AddDiscoveredSensor(name);
        SensorPtr s = model.sensor(name);
        s->SetHardwareAddress(hardwareAddress);
        return s;
    }

    FakeUnitModel model;
    FakeBluetoothPlugin& plugin;
};

}  // namespace testsupport
