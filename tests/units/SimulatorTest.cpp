/*
 * Drives the simulated Bluetooth service and its data simulators by hand and checks what comes
 * back, from single reply frames up to a whole sweep and a pair connected by the registry.
 * Commands go in through SendCommand, readings come from the data simulator set as routine runner,
 * and replies leave through one queue that releases a line every 0.2 s of run time. Most tests
 * catch those lines in a buffer and empty it after each step, so a run must be long enough for all
 * the lines expected. The sweep tests also pass each line to a DataSampler and judge the points
 * and fits it leaves in the model. The last test drops the buffer, so that lines take the
 * receiver's own route.
 */
#include <QSignalSpy>
#include <cmath>
#include <memory>

#include "calc/MultiPointCalculations.h"
#include "tests/units/UnitsFixture.h"
#include "units/ConnectionController.h"
#include "units/DataSampler.h"
#include "units/MessageReceiver.h"
#include "units/MessageSender.h"
#include "units/SensorList.h"
#include "units/UnitSelection.h"
#include "units/sim/DesktopBluetoothService.h"
#include "units/sim/Simulator.h"
#include "units/sim/diz/DizDataSimulator.h"
#include "units/sim/zev/ZevDataSimulator.h"

namespace {

using Reading = DataSimulator::Reading;
using ViewId = AppModel::ViewId;
using testsupport::UnitsFixture;

// Installs the simulator anew for each test and records what it sends. The members are built
// before the constructor body runs, so the readings and the buffer exist when the service is given
// access to them.
class SimulatorTest : public UnitsFixture {
protected:
    SimulatorTest() {
        // The service is only borrowed here: InstallAsDefault hands back a reference, and the
        // fixture does not delete it.
        service = &Simulator::InstallAsDefault(&data);
        service->rxHandler = [this](const QString& line) { lines << line; };
    }

    // The lines delivered so far, emptied.
    QStringList take() { return std::exchange(lines, {}); }

    ZEV::ZevDataSimulator data;
    DesktopBluetoothService* service = nullptr;
    QStringList lines;
};

// Each case is one frame and the one reply it must bring. Items are answered in the order asked
// and joined with semicolons, and the address is echoed even when no unit has it. A frame that
// cannot be parsed still gets a reply, with address and payload left blank.
TEST_F(SimulatorTest, AnswersFramesWithReplyFramesOfItsReadings) {
    data.setMr(-90.0f);
    data.setSy(1.0f);
    data.setSx(1.0f);
    // Registering the command changes its answer: S(Special) brings Ack below, while S(Gyro.Zero)
    // in the same frame brings the usual Ok.
    service->NON_DEF_SET_COMMANDS.insert(QStringLiteral("Special"), QString());
    const struct {
        const char* frame;
        const char* reply;
    } cases[] = {
        {"<<T12345:0:28:G(R);S(Shutter);S(Laser.On):7931:>>",
         "<<0:T12345:25:R=-090.000;Ok;Ok:1111:>>"},
        {"<<T54321:0:6:G(YX):7931:>>", "<<0:T54321:25:Y=001.000;X=001.000:1111:>>"},
        {"<<T10009:0:13:G(Meta.Teds):7931:>>",
         "<<0:T10009:25:Meta.Teds=[800010009 QRB 0 0.1 M Y,R,L]:1111:>>"},
        {"<<T11010:0:19:G(Battery.Percent):7931:>>", "<<0:T11010:25:Battery.Percent=[036]:1111:>>"},
        // The version the sampler asks for until it has one.
        {"<<T12345:0:14:G(Meta.SwVer):7931:>>", "<<0:T12345:25:SwVer=0.1:1111:>>"},
        {"<<T12345:0:13:S(Special);S(Gyro.Zero):7931:>>", "<<0:T12345:25:Ack;Ok:1111:>>"},
        // Reads of other registers get no item; other addresses empty items.
        {"<<T12345:0:7:G(Foo):7931:>>", "<<0:T12345:25::1111:>>"},
        {"<<T99999:0:10:G(R);G(Y):7931:>>", "<<0:T99999:25:;:1111:>>"},
        {"garbage", "<<0::25::1111:>>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(service->SendCommand(QLatin1String(c.frame), 1), "Ack") << c.frame;
        // Never inside the call.
        EXPECT_TRUE(lines.isEmpty());
        // One delivery interval, so exactly the one reply falls due and nothing is left over for
        // the next case.
        run(0.2);
        EXPECT_EQ(take(), QStringList{QLatin1String(c.reply)}) << c.frame;
    }
    // The service keeps the text of the last readings it sent: R came from the M unit T12345 and Y
    // from the S unit T54321.
    EXPECT_EQ(service->mrValue, "-090.000");
    EXPECT_EQ(service->syValue, "001.000");
}

// Walks a firmware image through announcement, transfer, interruption, resumption and
// installation. The order of the commands is the point of the test, because the block count in the
// reply depends on what was sent just before the query.
TEST_F(SimulatorTest, AUnitTakesAFirmwareImageAndReportsItsVersionOnceInstalled) {
    // The unit's answer to one command on socket 2.
    const auto ask = [this](const QString& payload, const char* address = "T10007") {
        service->SendCommand(MessageSender::ComposeFrame(QLatin1String(address), payload), 2);
        // Waits for one line only. Each call must collect its own reply, or the next call would
        // find two lines.
        run(0.2);
        const QStringList got = take();
        // Splitting "<<0:T10007:25:Ok:1111:>>" at the colons gives six fields; from index 3 to the
        // third from the end leaves "Ok". With no line or several, the joined text is returned
        // instead, so the comparison fails and shows what arrived.
        return got.size() == 1 ? got.first().section(u':', 3, -3) : got.join(u'|');
    };
    const QString query = QStringLiteral("G(Meta.FirmwareParam)");
    // Sends that many image lines, each of which must be acknowledged. Inside this test the name
    // hides the fixture's buffer, which is reached through take() instead.
    const auto lines = [&](int count) {
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(ask(QStringLiteral("S(Meta.Firmware2M[:10%1AB])").arg(i)), "Ok");
    };
    EXPECT_EQ(ask(query), "FirmwareParam=[0.1,000,000]");
    EXPECT_EQ(ask(QStringLiteral("S(Meta.FirmwareParam[0.2,3])")), "Ok");
    EXPECT_EQ(ask(QStringLiteral("S(Meta.Firmware2M[S0all])")), "Ok");
    lines(70);
    // A block in progress is not held, not even the last one: a command between the lines
    // and the query leaves the image open.
    EXPECT_EQ(ask(QStringLiteral("G(Meta.SwVer)")), "SwVer=0.1");
    // The fields are the version announced, the blocks announced and the blocks held. The 70 lines
    // completed two blocks of three, and the partial third is not counted because the version
    // query came in between.
    EXPECT_EQ(ask(query), "FirmwareParam=[0.2,003,002]");
    // Installing an image the unit does not hold whole changes nothing.
    EXPECT_EQ(ask(QStringLiteral("S(Meta.UpdateFW)")), "Ok");
    EXPECT_EQ(ask(QStringLiteral("G(Meta.SwVer)")), "SwVer=0.1");
    // Resumed: a short last block is complete when the query follows the lines.
    lines(9);
    // The same query now counts the third block, since it directly follows the nine lines.
    EXPECT_EQ(ask(query), "FirmwareParam=[0.2,003,003]");
    EXPECT_EQ(ask(QStringLiteral("S(Meta.UpdateFW)")), "Ok");
    EXPECT_EQ(ask(QStringLiteral("G(Meta.SwVer)")), "SwVer=0.2");
    // Installing moves the new version into place and resets both block counts, so a second
    // transfer would start from nothing.
    EXPECT_EQ(ask(query), "FirmwareParam=[0.2,000,000]");
    // The other units keep theirs.
    EXPECT_EQ(ask(QStringLiteral("G(Meta.SwVer)"), "T11007"), "SwVer=0.1");
}

TEST_F(SimulatorTest, FormatsWithThreeDecimalsAndASignAwareWidth) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {-90.0f, "-090.000"},  {1.6f, "001.600"},    {0.0f, "000.000"},     {12.3456f, "012.346"},
        {-0.0004f, "000.000"}, {-7.25f, "-007.250"}, {1234.5f, "1234.500"}, {NAN, "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopBluetoothService::Format(c.value), QLatin1String(c.text)) << c.value;
}

// The steps of 0.05 s show the moment of delivery: nothing at 0.15 s, the first line by 0.25 s,
// and the other two, due at 0.4 s and 0.6 s, by 0.65 s.
TEST_F(SimulatorTest, DeliversOneLineEveryFifthOfASecondInPostingOrder) {
    for (int i = 0; i < 3; ++i)
        service->SimulateFromBluetooth(QStringLiteral("line %1").arg(i));
    EXPECT_TRUE(DesktopBluetoothService::queueIsRunning());
    run(0.15, 0.05);
    EXPECT_TRUE(lines.isEmpty());
    run(0.1, 0.05);
    EXPECT_EQ(take(), QStringList{"line 0"});
    run(0.4, 0.05);
    EXPECT_EQ(take(), (QStringList{"line 1", "line 2"}));
}

// Without a handler the delivery stops but the line stays queued. Setting a handler later does not
// by itself send it; here the next posted line starts the delivery again, and the older line goes
// first.
TEST_F(SimulatorTest, LinesWaitForAReceiver) {
    DesktopBluetoothService quiet;
    quiet.SetRoutineRunner(&data);
    quiet.SimulateFromBluetooth(QStringLiteral("early"));
    run(1.0);
    EXPECT_FALSE(DesktopBluetoothService::queueIsRunning());
    quiet.rxHandler = [this](const QString& line) { lines << line; };
    quiet.SimulateFromBluetooth(QStringLiteral("later"));
    // Two lines are waiting, so two intervals are needed.
    run(0.4);
    EXPECT_EQ(take(), (QStringList{"early", "later"}));
}

// The delivery runs on the routine runner, and destroying that object stops it. The queue is
// reached through static functions, so a line left in it would outlast the scene; it must be
// emptied, or the second scene would begin with a stale line.
TEST_F(SimulatorTest, TheDeliveryEndsWithItsSceneAndANewSceneDeliversAgain) {
    auto scene = std::make_unique<ZEV::ZevDataSimulator>();
    service->SetRoutineRunner(scene.get());
    service->SimulateFromBluetooth(QStringLiteral("first scene"));
    service->SimulateFromBluetooth(QStringLiteral("never delivered"));
    // Enough for the first of the two lines, so that the second is still queued when the scene
    // goes.
    run(0.2);
    EXPECT_EQ(take(), QStringList{"first scene"});
    scene.reset();
    EXPECT_FALSE(DesktopBluetoothService::queueIsRunning());
    EXPECT_TRUE(DesktopBluetoothService::sendQueue().isEmpty());

    ZEV::ZevDataSimulator next;
    service->SetRoutineRunner(&next);
    service->SimulateFromBluetooth(QStringLiteral("second scene"));
    run(0.2);
    EXPECT_EQ(take(), QStringList{"second scene"});
}

// The start notice and 14 units make 15 lines, which at 0.2 s each take exactly the 3 s run here.
// After 6.9 s the search is still open; the end, due at 7 s and delivered one interval later,
// falls within the last run.
TEST_F(SimulatorTest, DiscoveryListsTheBuiltInUnitsAndEndsAfterSevenSeconds) {
    EXPECT_TRUE(service->StartDiscovery(true, false));
    run(3.0);
    const QStringList found = take();
    ASSERT_EQ(found.size(), 15);
    EXPECT_EQ(found[0], "discovery started");
    EXPECT_EQ(found[1], "found bt:QX-VyM4-12345;02:5A:01:23:45");
    EXPECT_EQ(found[2], "found bt:QX-VyS4-54321;02:5A:05:43:21");
    EXPECT_EQ(found[5], "found bt:QX-M7-10007;02:5A:01:00:07");
    EXPECT_EQ(found[14], "found bt:QX-S10-11010;02:5A:01:10:10");
    run(3.9);
    EXPECT_TRUE(lines.isEmpty());
    run(0.4);
    EXPECT_EQ(take(), QStringList{"discovery finished"});
}

// The notices must arrive in the order of the calls that cause them. Bonding, unbonding, the
// location request and opening the ports succeed without a line, which leaves five lines for the 1
// s run.
TEST_F(SimulatorTest, ConnectionOperationsSucceedWithTheirNotices) {
    service->CreateBTInstance(QStringLiteral("MessageReceiver"));
    EXPECT_TRUE(service->ConnectDevice(QStringLiteral("QX-M9-10009"), 2));
    EXPECT_EQ(service->UnitOnSocket(2)->Address, "T10009");
    EXPECT_TRUE(service->DisconnectDevice(QStringLiteral("QX-M9-10009"), 2));
    EXPECT_EQ(service->UnitOnSocket(2), nullptr);
    service->RequestBluetooth();
    EXPECT_TRUE(service->CancelDiscovery());
    EXPECT_TRUE(service->BondDevice(QStringLiteral("x")) && service->UnbondDevice(QString()));
    EXPECT_TRUE(service->RequestLocationTurnOn() && service->OpenSerialPorts());
    EXPECT_EQ(service->GetBuildTime(), "DesktopBuildTime");
    run(1.0);
    EXPECT_EQ(take(),
              (QStringList{"Bluetooth enabled", "connected socket 2",
                           "disconnected bt: QX-M9-10009", "BT state: on", "discovery finished"}));
}

// A set is loaded for one of three measuring points, counted from 1. Loading replaces the readings
// and ends the hold that a setter placed on them, so the 3.0 set first gives way to the table's
// -0.72.
TEST_F(SimulatorTest, DataSetsLoadOnePointAndReleaseHeldReadings) {
    data.setMy(3.0f);
    EXPECT_TRUE(data.IsHeld(Reading::MY));
    data.SetSimulatorValues(2, 3);
    EXPECT_FALSE(data.IsHeld(Reading::MY));
    EXPECT_FLOAT_EQ(data.StoredReading(Reading::MY), -0.72f);
    EXPECT_FLOAT_EQ(data.StoredReading(Reading::SX), 1.5f);
    EXPECT_FLOAT_EQ(data.StoredReading(Reading::SR), 90.3f);
    EXPECT_EQ(data.ActiveDataSet(), 2);
    // Outside the table nothing changes.
    for (const auto& [set, point] : {std::pair{9, 1}, {-1, 1}, {0, 0}, {0, 4}}) {
        // A set or point out of range must leave the earlier readings alone, not load part of a
        // row or fall back to another one.
        data.SetSimulatorValues(set, point);
        EXPECT_FLOAT_EQ(data.StoredReading(Reading::MY), -0.72f) << set << point;
    }
    EXPECT_FALSE(data.LoadDataSet(9));

    // The other simulator has its own table, with four values for a point. Loading from it leaves
    // the X reading at the 0.5 set before.
    DIZ::DizDataSimulator diz;
    diz.setMx(0.5f);
    diz.SetSimulatorValues(2, 1);
    EXPECT_FLOAT_EQ(diz.StoredReading(Reading::MY), 4.0f);
    EXPECT_FLOAT_EQ(diz.StoredReading(Reading::MR), -90.0f);
    EXPECT_FLOAT_EQ(diz.StoredReading(Reading::SY), 2.0f);
    EXPECT_FLOAT_EQ(diz.StoredReading(Reading::MX), 0.5f);
    diz.SetSimulatorValues(1, 3);
    EXPECT_FLOAT_EQ(diz.StoredReading(Reading::SY), 1.6f);
    EXPECT_EQ(diz.measurePointArray.size(), 9);
    EXPECT_EQ(diz.measurePointArray[0][0].size(), 4);
}

// The shaft turns over time, so each step changes the view, lets the simulator notice it and then
// waits for the turn to finish. Both units turn together as long as neither rotation is held.
TEST_F(SimulatorTest, TheRotationFollowsTheSamplingViewsOnBothUnits) {
    data.LoadDataSet(2);
    const struct {
        ViewId view;
        float rotation;
        float my;
    } steps[] = {
        {ViewId::DIALS9_OCLOCK, -90.0f, -0.09f},
        {ViewId::DIALS12_OCLOCK, 0.0f, 0.28f},
        {ViewId::DIALS3_OCLOCK, 90.0f, -0.72f},
        // Off the sampling views the shaft stays where it is.
        {ViewId(15), 90.0f, -0.72f},
    };
    for (const auto& s : steps) {
        model.SetActiveView(s.view);
        // Reading a value is what makes the simulator notice the new view; without this call the
        // turn would not begin before the run.
        data.getMr();
        // A moment's rest, then the turn.
        run(2.5);
        EXPECT_FLOAT_EQ(data.getMr(), s.rotation);
        EXPECT_FLOAT_EQ(data.getSr(), s.rotation);
        EXPECT_NEAR(data.getMy(), s.my, 1e-6);
    }
    // Between the positions the readings lie on the sinusoid through them.
    data.setMr(45.0f);
    // The curve is a + b cos t + c sin t through the values at -90, 0 and 90 degrees. For -0.09,
    // 0.28 and -0.72 that gives a = -0.405, b = 0.685 and c = -0.315, so about -0.143 at 45
    // degrees.
    const double a = (-0.09 - 0.72) / 2, b = 0.28 - a, c = (-0.72 + 0.09) / 2;
    EXPECT_NEAR(data.getMy(), a + (b + c) * std::sqrt(0.5), 1e-5);
    // The hold covers the M unit's rotation only; the S unit stays where the shaft left it.
    EXPECT_FLOAT_EQ(data.getSr(), 90.0f);
    // A held rotation stays when the view changes, until a data set is loaded.
    model.SetActiveView(ViewId::DIALS9_OCLOCK);
    data.getMr();
    // Longer than the other turns, because the S unit has to go from 90 back to -90 degrees.
    run(3.5);
    EXPECT_FLOAT_EQ(data.getMr(), 45.0f);
    EXPECT_FLOAT_EQ(data.getSr(), -90.0f);
    // Loading even the set already active releases the hold, and the M unit takes the position of
    // the current view at once.
    data.LoadDataSet(2);
    EXPECT_FLOAT_EQ(data.getMr(), -90.0f);
    // A held reading is answered as set; NaN reads as no laser.
    data.setMy(NAN);
    EXPECT_TRUE(std::isnan(data.getMy()));
}

// In this method the shaft rests 0.5 s, turns at 60 degrees a second to 10 degrees past the
// position and then comes back more slowly. For -90 that puts the furthest point, -100, at 0.5 +
// 100/60 = 2.17 s, and the shaft is back at -90 by 2.7 s.
TEST_F(SimulatorTest, TheExpressRampLeavesPassesSettlesAndHolds) {
    useMethod(MeasurementMethod::XPRESS);
    model.SetActiveView(ViewId::DIALS9_OCLOCK);
    // The hold at the start, the dip past the position, the settle, the hold.
    const struct {
        double after;
        float rotation;
    } samples[] = {
        {0.0, 0.0f},     {0.4, 0.0f},    {1.0, -30.0f}, {2.0, -90.0f},
        {2.17, -100.0f}, {2.42, -95.0f}, {2.7, -90.0f}, {6.0, -90.0f},
    };
    EXPECT_FLOAT_EQ(data.getMr(), 0.0f);  // the view is seen here
    double t = 0.0;
    for (const auto& s : samples) {
        // The times in the table count from the moment the view was seen, so only the difference
        // to the previous sample is run.
        run(s.after - t, 0.01);
        t = s.after;
        // One step of 0.01 s moves the shaft 0.6 degrees at full speed, so the tolerance is a
        // little more than half a step.
        EXPECT_NEAR(data.getMr(), s.rotation, 0.35) << s.after;
        EXPECT_FLOAT_EQ(data.getSr(), data.getMr()) << s.after;
    }
    // The next position: over it by a little, then back.
    model.SetActiveView(ViewId::DIALS12_OCLOCK);
    EXPECT_FLOAT_EQ(data.getMr(), -90.0f);
    run(0.5 + 100.0 / 60.0, 0.01);
    // From -90 the shaft covers 100 degrees to reach 10, again 10 past its position at 0.
    EXPECT_NEAR(data.getMr(), 10.0f, 0.35);
    run(1.0, 0.01);
    EXPECT_FLOAT_EQ(data.getMr(), 0.0f);
}

// The sweep of both units through the reply parser: the three points, the fit and
// the statistics, the S unit's report first.
class SimulatedSweepTest : public SimulatorTest {
protected:
    // Leaves both units connected and the shaft at rest at -90 degrees, where each sweep below
    // begins.
    SimulatedSweepTest() {
        // As the drawer connects them: the first unit of the list on socket 1.
        int socket = 1;
        for (const QString& name : {QStringLiteral("QX-M7-10007"), QStringLiteral("QX-S7-11007")}) {
            SensorPtr unit = addUnit(name);
            unit->SetSocket(socket);
            unit->SetStatus(SensorStatus::SELECTED);
            unit->SetStatus(SensorStatus::CONNECTED);
            service->ConnectDevice(name, socket++);
        }
        // Lets the two connection notices out and discards them before the sampler is attached, so
        // that it sees only replies to commands.
        run(0.4);
        take();
        service->rxHandler = [this](const QString& line) {
            lines << line;
            sampler.HandleMessage(line);
        };
        data.LoadDataSet(2);
        model.SetActiveView(ViewId::DIALS9_OCLOCK);
        data.getMr();
        run(2.5);
        take();
    }

    // Both sockets get the same frame with the same address, so it is the socket that decides
    // which unit takes it.
    void sendToBoth(const char* payload) {
        const QString frame =
            MessageSender::ComposeFrame(QStringLiteral("FFF"), QLatin1String(payload));
        EXPECT_EQ(service->SendCommand(frame, 1), "Ack");
        EXPECT_EQ(service->SendCommand(frame, 2), "Ack");
    }

    // The reports the workflow judges: unit number and the columns it reads.
    struct Report {
        QChar unit;
        int bins, start, end, samples;
    };
    // Picks the sweep reports out of everything the signal carried; acknowledgements and refusals
    // come through it too and are skipped. The columns are counted after the leading unit digit. A
    // column that is not a number reads as 0, so a shifted layout shows up as wrong values in the
    // tests.
    QList<Report> reports(const QSignalSpy& info) const {
        QList<Report> result;
        for (const auto& args : info) {
            const QString text = args[0].toString();
            if (!text.contains(u"AngCount"))
                continue;
            const QString body = text.mid(1);
            result.append({text[0], body.mid(17, 3).toInt(), body.mid(23, 3).toInt(),
                           body.mid(29, 3).toInt(), body.mid(35, 4).toInt()});
        }
        return result;
    }

    // The points at -120 and 120 degrees lie outside the arc from -90 to 30 that the automatic
    // sweep covers, so they must come from the fitted curve and not from readings taken there. For
    // the S unit at -120 the curve gives 0.395 - 0.0125 + 0.714, about 1.097.
    void expectPointsOnTheSetsCurves() const {
        // Set 2's Y readings at -90, 0 and 90 degrees, per unit.
        const auto curve = [](double y1, double y2, double y3, double angle) {
            const double a = (y1 + y3) / 2, t = angle * M_PI / 180;
            return a + (y2 - a) * std::cos(t) + (y3 - y1) / 2 * std::sin(t);
        };
        const float angles[] = {-120.0f, 0.0f, 120.0f};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(model.MeasurementPoints()[i]);
            EXPECT_FLOAT_EQ(model.MeasurementPoints()[i]->SR, angles[i]);
            EXPECT_FLOAT_EQ(model.MeasurementPoints()[i]->MR, angles[i]);
            EXPECT_NEAR(model.MeasurementPoints()[i]->SY, curve(1.22, 0.42, -0.43, angles[i]),
                        1e-4);
            EXPECT_NEAR(model.MeasurementPoints()[i]->MY, curve(-0.09, 0.28, -0.72, angles[i]),
                        1e-4);
        }
        // The units' fits, as the reduction takes them.
        EXPECT_NEAR(MultiPointCalculations::Sa(), 0.395, 1e-4);
        EXPECT_NEAR(MultiPointCalculations::Sb(), 0.025, 1e-4);
        EXPECT_NEAR(MultiPointCalculations::Sc(), -0.825, 1e-4);
        EXPECT_NEAR(MultiPointCalculations::Ma(), -0.405, 1e-4);
        EXPECT_NEAR(MultiPointCalculations::Mb(), 0.685, 1e-4);
        EXPECT_NEAR(MultiPointCalculations::Mc(), -0.315, 1e-4);
    }

    Communication::DataSampler sampler;
};

// At 30 degrees a second the sweep covers its 120 degrees in 4 s. The first check, at 3.9 s,
// therefore falls just before the end, with the shaft at 27 degrees, and the second run leaves
// time for the reports to be delivered.
TEST_F(SimulatedSweepTest, TheAutomaticSweepEndsByItselfAndReports) {
    QSignalSpy info(&sampler, &Communication::DataSampler::OnSweepInfoReceived);
    sendToBoth("S(YX.Sweep3P[040])");
    run(3.9);
    // Only the units' acknowledgements so far, and the shaft turning.
    EXPECT_TRUE(reports(info).isEmpty());
    EXPECT_NEAR(data.getMr(), -90.0f + 3.9f * 30.0f, 0.5f);
    run(2.0);
    const QList<Report> done = reports(info);
    ASSERT_EQ(done.size(), 2);
    EXPECT_EQ(done[0].unit, u'1');
    EXPECT_EQ(done[1].unit, u'2');
    for (const Report& r : done) {
        EXPECT_GE(r.bins, 40);
        // The start of -90 is reported as 270, and the end is not wrapped back: it reads 390,
        // which keeps the difference equal to the arc swept.
        EXPECT_EQ(r.start, 270);
        EXPECT_EQ(r.end - r.start, 120);
        EXPECT_GT(r.samples, 0);
    }
    expectPointsOnTheSetsCurves();
    EXPECT_FLOAT_EQ(data.getMr(), 30.0f);
    EXPECT_FLOAT_EQ(data.getSr(), 30.0f);
}

TEST_F(SimulatedSweepTest, TheEndlessSweepReportsWhenStopped) {
    QSignalSpy info(&sampler, &Communication::DataSampler::OnSweepInfoReceived);
    sendToBoth("S(YX.Sweep3PInf)");
    run(5.0);
    EXPECT_TRUE(reports(info).isEmpty());
    sendToBoth("S(YX.SweepStop)");
    run(2.0);
    const QList<Report> done = reports(info);
    ASSERT_EQ(done.size(), 2);
    EXPECT_EQ(done[0].unit, u'1');
    // Five seconds at 30 degrees a second; the margin of 1 allows for the frame in which the stop
    // takes effect and for whole degrees.
    EXPECT_NEAR(done[1].end - done[1].start, 150, 1);
    EXPECT_GE(done[1].bins, 40);
    expectPointsOnTheSetsCurves();
    // A stop without a sweep is refused.
    info.clear();
    // The earlier reports were cleared first, so the two entries counted below are the refusals,
    // one from each unit.
    sendToBoth("S(YX.SweepStop)");
    run(0.4);
    ASSERT_EQ(info.count(), 2);
    EXPECT_TRUE(info[0][0].toString().endsWith(u"Nack"));
}

// Runs the whole path from choosing names to connected units: the search finds them, the registry
// lists them and the connection manager opens the sockets. Selecting a second pair must release
// the first one without further calls.
TEST_F(SimulatorTest, SelectingTwoUnitsConnectsThemThroughTheRegistryAndConnectionManager) {
    Communication::MessageReceiver receiver;
    receiver.setObjectName(QStringLiteral("MessageReceiver"));
    receiver.osDescription = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    ConnectionController connection;
    receiver.connectionHandler = &connection;
    connection.Start();
    // Lines go to the receiver by its name, as from the plug-in.
    service->rxHandler = nullptr;
    receiver.Start();

    EXPECT_EQ(units::SelectOnly({"QX-M9-10009", "QX-S9-11009"}), QString());
    // Up to 15 s of app time, which covers the 7 s search. Each tick is followed by deliver(), so
    // that posted lines reach the receiver before the next one.
    for (int i = 0; i < 150 && SensorList::GetCurrentActive().size() < 2; ++i) {
        platform::FrameLoop::instance().tick(0.1);
        deliver();
    }
    const SensorPtr m = SensorList::GetSensorFromDeviceType(DeviceType::M);
    const SensorPtr s = SensorList::GetSensorFromDeviceType(DeviceType::S);
    ASSERT_TRUE(m && s);
    EXPECT_EQ(m->GetName(), "QX-M9-10009");
    EXPECT_EQ(s->GetName(), "QX-S9-11009");
    EXPECT_EQ(m->GetSocket(), 1);
    EXPECT_EQ(s->GetSocket(), 2);
    EXPECT_EQ(service->UnitOnSocket(2)->Name, "QX-S9-11009");
    EXPECT_EQ(SensorList::GetCurrentSensorConfiguration(), SensorConfiguration::SR_SM);
    EXPECT_EQ(model.SelectedSensors(), (QStringList{"QX-M9-10009", "QX-S9-11009"}));

    // Another pair replaces it.
    EXPECT_EQ(units::SelectOnly({"QX-M7-10007", "QX-S7-11007"}), QString());
    const auto activeNames = [] {
        QStringList names;
        for (const SensorPtr& unit : SensorList::GetCurrentActive())
            names << unit->GetName();
        return names;
    };
    // The wait counts units, not names. If the first pair were still active it would end at once,
    // and the name checks below would fail.
    for (int i = 0; i < 150 && activeNames().size() < 2; ++i) {
        platform::FrameLoop::instance().tick(0.1);
        deliver();
    }
    EXPECT_EQ(model.SelectedSensors(), (QStringList{"QX-M7-10007", "QX-S7-11007"}));
    EXPECT_EQ(activeNames(), (QStringList{"QX-M7-10007", "QX-S7-11007"}));
    EXPECT_EQ(SensorList::GetCurrentSensorConfiguration(), SensorConfiguration::S_M);
}

}  // namespace
