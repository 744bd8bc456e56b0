// The simulated link's fault modes: the rule of each on the simulator's replies,
// how tests and walks select them, and what the app's sampling loop, receiver and
// registry make of them when they hit a measuring pair.
#include <QSignalSpy>

#include "core/config/MethodDescriptions.h"
#include "platform/Log.h"
#include "tests/support/QtMessages.h"
#include "tests/units/SimulatedRig.h"
#include "tests/units/UnitsFixture.h"
#include "units/SensorList.h"
#include "units/sim/DesktopBluetoothService.h"
#include "units/sim/Simulator.h"
#include "units/sim/zev/ZevDataSimulator.h"

namespace {

using Fault = DesktopBluetoothService::Fault;
using testsupport::SimulatedRig;
using testsupport::UnitsFixture;

const QString M = QStringLiteral("QX-M7-10007");
const QString S = QStringLiteral("QX-S7-11007");

class SimulatorFaultTest : public UnitsFixture {
protected:
    SimulatorFaultTest() {
        service = &Simulator::InstallAsDefault(&data);
        service->rxHandler = [this](const QString& line) { lines << line; };
    }

    // The lines one battery read of the unit brings.
    QStringList batteryRead(const QString& address) {
        service->SendCommand(QStringLiteral("<<%1:0:19:G(Battery.Percent):7931:>>").arg(address),
                             1);
        run(0.4);
        return std::exchange(lines, {});
    }

    ZEV::ZevDataSimulator data;
    DesktopBluetoothService* service = nullptr;
    QStringList lines;
};

TEST_F(SimulatorFaultTest, EachFaultIsARuleOnTheRepliesOfItsUnit) {
    const QStringList normal{"<<0:T10007:25:Battery.Percent=[036]:1111:>>"};
    const QStringList low{"<<0:T10007:25:Battery.Percent=[005]:1111:>>"};
    const QStringList garbled{"<<#:T#####:##:Battery.Percent=[###]:####:>>"};
    const struct {
        Fault fault;
        QStringList first, second;
    } cases[] = {
        {Fault::None, normal, normal},    {Fault::Timeout, {}, {}},
        {Fault::DroppedLine, {}, normal}, {Fault::GarbledFrame, garbled, normal},
        {Fault::LowBattery, low, low},
    };
    for (const auto& c : cases) {
        const int index = static_cast<int>(c.fault);
        service->SetFault(c.fault, M);
        EXPECT_EQ(batteryRead("T10007"), c.first) << index;
        EXPECT_EQ(batteryRead("T10007"), c.second) << index;
        // The other unit answers as ever.
        EXPECT_EQ(batteryRead("T11007"), QStringList{"<<0:T11007:25:Battery.Percent=[036]:1111:>>"})
            << index;
        service->SetFault(Fault::None);
        EXPECT_EQ(batteryRead("T10007"), normal) << index;
    }
}

TEST_F(SimulatorFaultTest, AFaultOfEveryUnitGivesWayToAUnitsOwn) {
    service->SetFault(Fault::Timeout);
    EXPECT_EQ(service->FaultOf(M), Fault::Timeout);
    EXPECT_EQ(service->FaultOf(S), Fault::Timeout);
    service->SetFault(Fault::None, S);
    EXPECT_TRUE(batteryRead("T10007").isEmpty());
    EXPECT_EQ(batteryRead("T11007").size(), 1);

    // A new fault of every unit replaces the units' own; a one-off one is used up by
    // the first reply of any unit.
    service->SetFault(Fault::DroppedLine);
    EXPECT_EQ(service->FaultOf(S), Fault::DroppedLine);
    EXPECT_TRUE(batteryRead("T11007").isEmpty());
    EXPECT_EQ(batteryRead("T10007").size(), 1);
    EXPECT_EQ(service->FaultOf(M), Fault::None);
}

TEST_F(SimulatorFaultTest, ADisconnectDropsTheLinkOnceWithThePluginsLine) {
    service->ConnectDevice(M, 2);
    service->ConnectDevice(S, 1);
    run(0.4);
    lines.clear();

    service->SetFault(Fault::Disconnect, M);
    EXPECT_EQ(service->UnitOnSocket(2), nullptr);
    EXPECT_EQ(service->UnitOnSocket(1)->Name, S);
    EXPECT_EQ(service->FaultOf(M), Fault::None);
    run(0.2);
    EXPECT_EQ(std::exchange(lines, {}), QStringList{"disconnected bt: QX-M7-10007"});

    // The unit may come back; every unit drops at once.
    EXPECT_TRUE(service->ConnectDevice(M, 2));
    service->SetFault(Fault::Disconnect);
    run(0.6);
    EXPECT_EQ(lines, (QStringList{"connected socket 2", "disconnected bt: QX-S7-11007",
                                  "disconnected bt: QX-M7-10007"}));
    EXPECT_EQ(service->UnitOnSocket(1), nullptr);
    EXPECT_EQ(service->UnitOnSocket(2), nullptr);
}

// A pair measuring on the real sampling loop when the fault strikes.
class FaultReactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.connectPair(M, S));
        ASSERT_TRUE(rig.runUntil([this] { return rig.model().laserHit(); }, 10.0));
    }

    DesktopBluetoothService& link() { return *Simulator::Installed(); }

    SimulatedRig rig;
};

TEST_F(FaultReactionTest, ASilentUnitCountsAsNotHitAfterThreeSecondsUntilItAnswersAgain) {
    AppModel& model = rig.model();
    QSignalSpy hitM(&model, &AppModel::OnLaserHitM);
    link().SetFault(Fault::Timeout, M);
    // The loop gives up on the unit's reply after 3 s and goes on with the next
    // command; the other unit keeps answering.
    ASSERT_TRUE(rig.runUntil([&] { return !model.laserHitM(); }, 4.0));
    EXPECT_FALSE(model.laserHit());
    rig.runUntil([] { return false; }, 8.0);
    EXPECT_TRUE(model.laserHitS());
    EXPECT_FALSE(model.laserHitM());
    EXPECT_EQ(SensorList::GetCurrentActive().size(), 2);

    link().SetFault(Fault::None);
    ASSERT_TRUE(rig.runUntil([&] { return model.laserHit(); }, 5.0));
    EXPECT_EQ(hitM.count(), 2);
}

TEST_F(FaultReactionTest, ALostOrGarbledReplyCostsOneTimeOut) {
    AppModel& model = rig.model();
    const QString garbled = QStringLiteral("DataSampler: Message [<<#:T#####:##:");
    testsupport::expectQtMessage(garbled);
    platform::LogCapture log;
    for (const Fault fault : {Fault::DroppedLine, Fault::GarbledFrame}) {
        QSignalSpy hitM(&model, &AppModel::OnLaserHitM);
        link().SetFault(fault, M);
        ASSERT_TRUE(rig.runUntil([&] { return !model.laserHitM(); }, 5.0));
        ASSERT_TRUE(rig.runUntil([&] { return model.laserHitM(); }, 3.0));
        rig.runUntil([] { return false; }, 5.0);
        EXPECT_EQ(hitM.count(), 2) << static_cast<int>(fault);
        EXPECT_TRUE(model.laserHit());
    }
    // The garbled frame was read and refused, not lost.
    EXPECT_EQ(log.lines().filter(garbled).size(), 1);
}

TEST_F(FaultReactionTest, AUnitLostMidMeasurementIsFoundAndConnectedAgain) {
    AppModel& model = rig.model();
    model.SetMeasurementMethod(
        MethodDescriptions::Load(QStringLiteral("MeasurmentMethods/ClockBasic")));
    Context::DoAction(Actions::ID::changeView,
                      QVariant::fromValue(AppModel::ViewId::DIALS9_OCLOCK));
    rig.runUntil([] { return false; }, 3.0);
    Context::DoAction(Actions::ID::TryNextMeasurement, QString());
    ASSERT_GT(model.SamplesLeft(), 0);

    link().SetFault(Fault::Disconnect, M);
    ASSERT_TRUE(rig.runUntil([] { return SensorList::GetCurrentActive().size() == 1; }, 1.0));
    EXPECT_FALSE(model.laserHit());
    EXPECT_FALSE(model.laserHitM());
    EXPECT_EQ(SensorList::GetSensorFromDeviceType(DeviceType::M), nullptr);
    // The registry starts a search at once.
    EXPECT_EQ(model.bluetoothCommState(), AppModel::CommState::DISCOVERY_STARTING);

    // The unit stays chosen: the search finds it, the connection manager connects it,
    // and the point is taken.
    ASSERT_TRUE(rig.runUntil([] { return SensorList::GetCurrentActive().size() == 2; }, 30.0));
    ASSERT_TRUE(rig.runUntil([&] { return model.SamplesLeft() == -1; }, 20.0));
    ASSERT_TRUE(model.MeasurementPoints()[0]);
    EXPECT_EQ(SensorList::GetSensorFromDeviceType(DeviceType::M)->GetName(), M);
}

TEST_F(FaultReactionTest, ALowBatteryReachesTheModelWithTheNextPoll) {
    AppModel& model = rig.model();
    ASSERT_TRUE(rig.runUntil([&] { return model.BatteryS() == 36; }, 16.0));
    link().SetFault(Fault::LowBattery, S);
    ASSERT_TRUE(rig.runUntil([&] { return model.BatteryS() == 5; }, 16.0));
    EXPECT_EQ(model.BatteryM(), 36);
    link().SetFault(Fault::None);
    EXPECT_TRUE(rig.runUntil([&] { return model.BatteryS() == 36; }, 16.0));
}

}  // namespace
