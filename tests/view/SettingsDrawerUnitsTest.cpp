// The settings drawer's device list over the simulated units, with the real
// navigators, registry and connection manager: what the user sees listed as units are
// found, picked, let go and picked again, across the drawer's openings.
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"
#include "tests/units/SimulatedRig.h"
#include "units/SensorList.h"
#include "units/sim/DesktopBluetoothService.h"
#include "units/sim/Simulator.h"
#include "view/settings/SettingsController.h"

namespace {

const QString M = QStringLiteral("QX-M7-10007");
const QString S = QStringLiteral("QX-S7-11007");

class DrawerOverSimulatedUnits : public ::testing::Test {
protected:
    void SetUp() override { settings.Start(); }

    QStringList rows() {
        QStringList names;
        for (const auto& row : settings.devices()->rows())
            names.append(row->customString);
        return names;
    }

    BTDeviceListItem* row(const QString& name) { return settings.devices()->Find(name); }

    void drawer(bool open) { rig.model().SetSettingsDrawerActive(open); }

    static void run(double seconds) {
        testsupport::SimulatedRig::runUntil([] { return false; }, seconds);
    }

    static bool connected(const QString& m, const QString& s) {
        const SensorPtr unitM = SensorList::GetSensorFromDeviceType(DeviceType::M);
        const SensorPtr unitS = SensorList::GetSensorFromDeviceType(DeviceType::S);
        return unitM && unitS && unitM->GetName() == m && unitS->GetName() == s &&
               unitM->IsConnected() && unitS->IsConnected();
    }

    testsupport::SimulatedRig rig;
    SettingsController settings{&rig.model()};
};

TEST_F(DrawerOverSimulatedUnits, AUnitLetGoStaysListedAndEveryOpenListsTheSameUnits) {
    drawer(true);
    ASSERT_TRUE(rig.runUntil([this] { return rows().size() == 14; }, 10.0)) << rows().size();
    const QStringList all = rows();
    settings.ListItemOnClick(M);
    settings.ListItemOnClick(S);
    drawer(false);
    ASSERT_TRUE(rig.runUntil([] { return connected(M, S); }, 30.0));

    // However long the drawer was closed or has been open, it lists the same units.
    for (const double seconds : {0.0, 0.4, 1.7, 8.0}) {
        drawer(true);
        run(seconds);
        EXPECT_EQ(rows(), all) << "open for " << seconds << " s";
        drawer(false);
        run(seconds);
    }

    // Tapped off while connected, the unit is disconnected and stays on the list, to be
    // picked again at once.
    drawer(true);
    settings.ListItemOnClick(S);
    DesktopBluetoothService* service = Simulator::Installed();
    ASSERT_TRUE(rig.runUntil(
        [service] {
            return service->UnitOnSocket(1) == nullptr || service->UnitOnSocket(2) == nullptr;
        },
        10.0));
    run(2.0);
    EXPECT_EQ(rows(), all);
    ASSERT_TRUE(row(S));
    EXPECT_FALSE(row(S)->IsChecked());
    EXPECT_TRUE(row(S)->selectable());
    settings.ListItemOnClick(S);
    EXPECT_TRUE(row(S)->IsChecked());
    drawer(false);
    EXPECT_TRUE(rig.runUntil([] { return connected(M, S); }, 30.0));
    EXPECT_EQ(rows(), all);
}

}  // namespace
