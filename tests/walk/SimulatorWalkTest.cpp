// The walk's "sim" step on the desktop simulator.
#include <cmath>

#include "tests/units/UnitsFixture.h"
#include "units/sim/DesktopBluetoothService.h"
#include "units/sim/Simulator.h"
#include "units/sim/zev/ZevDataSimulator.h"
#include "walk/SimulatorWalk.h"

namespace {

using testsupport::UnitsFixture;
using walk::SimulatorWalk;
using ViewId = AppModel::ViewId;

// Runs the walk's sim step from lists of words and checks what it leaves in the simulated readings
// and in the Bluetooth service's faults. The fixture installs a simulator over its own data
// object, so the static Run call and the checks meet in the same state. Run returns an empty
// string when a step succeeds. The rows of a table share that state and run in order, so each row
// starts from what the earlier ones left.
class SimulatorTest : public UnitsFixture {
protected:
    // Members are complete before the constructor body runs, so the simulator gets the address of
    // a finished data object.
    SimulatorTest() { Simulator::InstallAsDefault(&data); }

    ZEV::ZevDataSimulator data;
};

TEST_F(SimulatorTest, WalkSetsReadingsAndDataSets) {
    const struct {
        QStringList args;
        bool ok;
    } cases[] = {
        {{"sim", "set", "2"}, true},
        {{"set", "9"}, false},
        {{"set"}, false},
        {{"M", "Y", "0.12"}, true},
        {{"s", "r", "-45"}, true},
        {{"S", "X", "nan"}, true},
        {{"M", "Y", "8.5"}, false},
        {{"M", "Q", "1"}, false},
        {{"M", "Y", "abc"}, false},
        {{"connect", "QX-M7-10007"}, false},
        {{"connect", "QX-M7-10007", "QX-S7-99999"}, false},
        {{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SimulatorWalk::Run(c.args).isEmpty(), c.ok) << c.args.join(u' ').toStdString();
    // The refused rows changed nothing: data set 9 leaves 2 active, and 8.5 and abc leave M's Y at
    // 0.12.
    EXPECT_EQ(data.ActiveDataSet(), 2);
    EXPECT_FLOAT_EQ(data.getMy(), 0.12f);
    EXPECT_FLOAT_EQ(data.getSr(), -45.0f);
    EXPECT_TRUE(std::isnan(data.getSx()));
    // Held until a data set is loaded.
    model.SetActiveView(ViewId::DIALS12_OCLOCK);
    data.getMr();
    run(2.5);
    EXPECT_FLOAT_EQ(data.getMy(), 0.12f);
    // Loading set 2 again, though it is already active, replaces the 0.12 set by hand with the
    // set's own 0.28.
    EXPECT_TRUE(SimulatorWalk::Run({"set", "2"}).isEmpty());
    EXPECT_NEAR(data.getMy(), 0.28f, 1e-6);
}

// Faults are selected by name, for every unit or for one.
TEST_F(SimulatorTest, WalkSelectsFaultsByName) {
    using Fault = DesktopBluetoothService::Fault;
    DesktopBluetoothService* service = Simulator::Installed();
    ASSERT_TRUE(service);
    const QString M = QStringLiteral("QX-M7-10007");
    const QString S = QStringLiteral("QX-S7-11007");
    const struct {
        QStringList args;
        bool ok;
        Fault m, s;
    } cases[] = {
        {{"sim", "fault", "timeout"}, true, Fault::Timeout, Fault::Timeout},
        {{"fault", "none"}, true, Fault::None, Fault::None},
        {{"fault", "garble", "QX-M7-10007"}, true, Fault::GarbledFrame, Fault::None},
        {{"fault", "DROP", "QX-S7-11007"}, true, Fault::GarbledFrame, Fault::DroppedLine},
        {{"fault", "battery"}, true, Fault::LowBattery, Fault::LowBattery},
        {{"fault", "disconnect"}, true, Fault::LowBattery, Fault::LowBattery},
        {{"fault", "smoke"}, false, Fault::LowBattery, Fault::LowBattery},
        {{"fault", "timeout", "QX-M7-99999"}, false, Fault::LowBattery, Fault::LowBattery},
        {{"fault"}, false, Fault::LowBattery, Fault::LowBattery},
        {{"fault", "none", "QX-M7-10007", "x"}, false, Fault::LowBattery, Fault::LowBattery},
    };
    // Order matters here: garble names only M, and the DROP row then names only S, so M still has
    // its garbled frame while S drops lines. A fault without a unit goes to both. The disconnect
    // row succeeds yet leaves the low battery fault on both, and the refused rows after it must
    // leave it as well.
    for (const auto& c : cases) {
        // The joined words name the failing row, as all rows share the same checks.
        const std::string step = c.args.join(u' ').toStdString();
        EXPECT_EQ(SimulatorWalk::Run(c.args).isEmpty(), c.ok) << step;
        EXPECT_EQ(service->FaultOf(M), c.m) << step;
        EXPECT_EQ(service->FaultOf(S), c.s) << step;
    }
}

}  // namespace
