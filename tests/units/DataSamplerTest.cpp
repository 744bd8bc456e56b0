/*
 * Checks a DataSampler from both ends: which frames it hands to a recording plug-in and when, and
 * what unit replies do to the model. A test connects an S and an M unit, starts the sampler, lets
 * run() advance the frame loop and drains the recorded frames with takeSent(). Replies enter as
 * whole frames through HandleMessage, or as bare items with an address through HandleResponse. The
 * awaited units and the one-off queue are read through static functions, so they are not tied to
 * the fixture's instance. Several cases step just short of an interval and then past it, so step
 * sizes and totals matter.
 */
#include <QSignalSpy>
#include <cmath>

#include "calc/MultiPointCalculations.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "tests/units/UnitsFixture.h"
#include "units/DataSampler.h"
#include "units/FirmwareUpgrade.h"
#include "units/MessageSender.h"

namespace {

using Communication::DataSampler;
using testsupport::UnitsFixture;
using CommState = AppModel::CommState;
using SamplingState = AppModel::SamplingState;
using ViewId = AppModel::ViewId;
using S = SensorStatus;

// A reply frame as a unit sends it.
QString reply(const QString& address, const QString& items) {
    // Colons divide the fields, so neither argument may contain one. Address T10007 with items Y=1
    // gives <<0:T10007:25:Y=1:1111:>>, with the sender in the second field and the items in the
    // fourth.
    return QStringLiteral("<<0:%1:25:%2:1111:>>").arg(address, items);
}

// A sweep result: the three numbers right-aligned in ten characters at 14, 27 and 40.
QString sweepText(const char* head, std::initializer_list<const char*> numbers) {
    // leftJustified pads but does not cut, so a head longer than 14 characters would move every
    // number out of its column.
    QString text = QString::fromLatin1(head).leftJustified(14, u' ');
    for (const char* n : numbers) {
        // The size is exactly 14 only before the first number, which therefore gets no separator.
        // The next ones start at 14 + 10 + 3 = 27 and 27 + 10 + 3 = 40.
        if (text.size() > 14)
            text += QStringLiteral(" / ");
        // Nor does rightJustified cut: 1.5000e+00 just fits with ten characters, and a longer
        // number would shift those after it.
        text += QString::fromLatin1(n).rightJustified(10, u' ');
    }
    return text;
}

class DataSamplerTest : public UnitsFixture {
protected:
    // The two levels differ from each other and from the levels the replies carry, so a test can
    // tell an untouched battery value from a written one.
    DataSamplerTest() {
        bindTransport();
        model.SetBatteryM(55);
        model.SetBatteryS(45);
    }

    // The pair selected and connected, S on socket 1 and M on socket 2, S first in
    // the list.
    void connectPair(const QString& s, const QString& m) {
        int socket = 1;
        // The order of this list fixes both the socket numbers and the order in the model.
        // Expected frames ending in @1 are therefore meant for S and those ending in @2 for M.
        for (const QString& name : {s, m}) {
            SensorPtr unit = addUnit(name);
            unit->SetSocket(socket++);
            unit->SetStatus(S::SELECTED);
            unit->SetStatus(S::CONNECTED);
        }
    }
    void connectGx7() { connectPair(QStringLiteral("QX-S7-11007"), QStringLiteral("QX-M7-10007")); }

    // Both model states are in place before Start(), so the first frame that runs afterwards
    // already finds the sampler allowed to sample.
    void startSampling() {
        model.SetBluetoothCommState(CommState::SAMPLE_READY);
        model.SetCurrentSamplingState(SamplingState::SAMPLING);
        sampler.Start();
    }

    // Frames handed to the plug-in since the last call, each with its socket.
    QStringList takeSent() {
        QStringList frames;
        // Joining text and socket lets one string comparison check the content of a frame and its
        // destination together.
        for (const auto& [text, socket] : plugin.sent)
            frames << QStringLiteral("%1@%2").arg(text).arg(socket);
        // Clearing here makes an empty result mean that nothing was sent since the previous call,
        // which the silence checks rely on.
        plugin.sent.clear();
        return frames;
    }

    // Renders a queued sample as its role, a blank and the bare command, for example "S
    // G(Battery.Percent)", so that a whole queue can be compared with its order.
    static QStringList messagesOf(const QList<DataSampler::Sample>& samples) {
        QStringList texts;
        for (const auto& s : samples)
            texts << s.type->Name() + QLatin1Char(' ') + s.message;
        return texts;
    }

    // As a member of the derived fixture it is built after the base fixture and destroyed before
    // it, so the base's members outlive it.
    DataSampler sampler;
};

struct SequenceCase {
    const char* s;
    const char* m;
    QStringList frames;  // one cycle, from the first frame after the start
};

class SamplingSequenceTest : public DataSamplerTest,
                             public ::testing::WithParamInterface<SequenceCase> {};

// Eight steps of 0.1 s must give eight frames, that is two cycles of four entries. Comparing both
// halves with the same list shows that the sequence wraps round without skipping or repeating an
// entry.
TEST_P(SamplingSequenceTest, EntriesGoOutInOrderBeginningWithTheSecond) {
    connectPair(QLatin1String(GetParam().s), QLatin1String(GetParam().m));
    // Nothing is awaited when the plug-in does not accept: one frame per frame.
    plugin.sendResult = QString();
    startSampling();
    run(0.8, 0.1);
    const QStringList sent = takeSent();
    ASSERT_EQ(sent.size(), 8);
    EXPECT_EQ(sent.mid(0, 4), GetParam().frames);
    EXPECT_EQ(sent.mid(4, 4), GetParam().frames);
    // A frame that was not accepted must not leave its unit on the waiting list, or the next step
    // would be held up.
    EXPECT_TRUE(DataSampler::WaitingSensorList().isEmpty());
}

// The first pair alternates M, S, M, S, while the second sends two entries to M and then two to S.
// In every frame the field before the command is the command's length plus one: G(R);G(YX) has 10
// characters and is sent with 11. A changed command therefore needs a new number too.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SamplingSequenceTest,
    ::testing::Values(SequenceCase{"QX-S7-11007",
                                   "QX-M7-10007",
                                   {"<<T10007:0:29:G(R);S(Laser.Off);S(Shutter):7931:>>@2",
                                    "<<T11007:0:31:S(Laser.Off);G(R);S(Y.Bg);G(Y):7931:>>@1",
                                    "<<T10007:0:30:G(R);S(Y.Bg);G(Y);S(Laser.On):7931:>>@2",
                                    "<<T11007:0:28:G(R);S(Shutter);S(Laser.On):7931:>>@1"}},
                      SequenceCase{"QX-S9-11009",
                                   "QX-M9-10009",
                                   {"<<T10009:0:23:S(Laser.On);G(R);G(YX):7931:>>@2",
                                    "<<T10009:0:11:G(R);G(YX):7931:>>@2",
                                    "<<T11009:0:11:G(R);G(YX):7931:>>@1",
                                    "<<T11009:0:23:S(Laser.On);G(R);G(YX):7931:>>@1"}}));

TEST_F(DataSamplerTest, NothingIsSentWithoutBothRolesOrWhileIdle) {
    // M is given a status and a socket, so the absent S role is the one thing that can keep the
    // sampler silent in the first half.
    addUnit(QStringLiteral("QX-M7-10007"))->SetStatus(S::SELECTED);
    sensor(QStringLiteral("QX-M7-10007"))->SetStatus(S::CONNECTED);
    sensor(QStringLiteral("QX-M7-10007"))->SetSocket(2);
    startSampling();
    run(0.5);
    EXPECT_TRUE(takeSent().isEmpty());

    addUnit(QStringLiteral("QX-S7-11007"))->SetSocket(1);
    sensor(QStringLiteral("QX-S7-11007"))->SetStatus(S::SELECTED);
    sensor(QStringLiteral("QX-S7-11007"))->SetStatus(S::CONNECTED);
    // IDLE is set before the loop runs again, so no frame passes in which the now complete pair
    // could be sampled.
    model.SetCurrentSamplingState(SamplingState::IDLE);
    run(0.5);
    EXPECT_TRUE(takeSent().isEmpty());
}

TEST_F(DataSamplerTest, LetsTheLoopSleepUntilThereIsSomethingToSend) {
    auto& loop = platform::FrameLoop::instance();
    // Sampling, but no unit to ask: nothing is due until a connection notice wakes it.
    startSampling();
    run(0.5);
    // Infinity stands for no deadline at all, in contrast to the 0.0 further down, which asks for
    // the next frame at once.
    EXPECT_TRUE(std::isinf(loop.secondsUntilDue()));
    // Connected but idle: the next battery poll is the next deadline.
    connectGx7();
    model.SetCurrentSamplingState(SamplingState::IDLE);
    run(0.5);
    // Part of the fifteen-second interval has already run, so the remaining time is checked as a
    // range instead of an exact figure.
    EXPECT_GT(loop.secondsUntilDue(), 10.0);
    EXPECT_LE(loop.secondsUntilDue(), 15.0);
    // Sampling a connected pair needs every frame.
    model.SetCurrentSamplingState(SamplingState::SAMPLING);
    run(0.1);
    EXPECT_EQ(loop.secondsUntilDue(), 0.0);
}

TEST_F(DataSamplerTest, AnAcceptedCommandWaitsForItsUnitsReplyOrThreeSeconds) {
    connectGx7();
    startSampling();
    run(0.1);
    ASSERT_EQ(takeSent().size(), 1);
    // lastSentMessage holds the bare command, without the address, length and brackets of the
    // frame.
    EXPECT_EQ(sampler.lastSentMessage, QStringLiteral("G(R);S(Laser.Off);S(Shutter)"));
    ASSERT_EQ(DataSampler::WaitingSensorList().size(), 1);

    // Another unit's reading is no answer, and is not taken as data.
    platform::LogCapture log;
    // The waiting entry belongs to M, so this S reply is refused as a whole: it is logged, R stays
    // NaN and the wait continues.
    sampler.HandleMessage(reply(QStringLiteral("T11007"), QStringLiteral("R=010.000")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("DataSampler: Message [<<0:T11007:25:R=010.000:1111:>>] not valid")));
    EXPECT_TRUE(std::isnan(model.SensorDataS()->CurrentR()));
    // One second stays well inside the three-second limit, so silence here shows that the refused
    // reply did not end the wait.
    run(1.0);
    EXPECT_TRUE(takeSent().isEmpty());

    // The awaited unit's reply lets the next frame send the next entry.
    sampler.HandleMessage(reply(QStringLiteral("T10007"), QStringLiteral("R=-090.000;Ok;Ok")));
    EXPECT_FLOAT_EQ(model.SensorDataM()->CurrentR(), -90.0f);
    EXPECT_TRUE(DataSampler::WaitingSensorList().isEmpty());
    run(0.1);
    EXPECT_EQ(
        takeSent(),
        QStringList{QStringLiteral("<<T11007:0:31:S(Laser.Off);G(R);S(Y.Bg);G(Y):7931:>>@1")});

    // No reply: after 3 s the S unit counts as not hit and the loop goes on.
    model.SetLaserHit(true);
    // All flags are raised first, so that a flag found false below must have been lowered by the
    // timeout.
    model.SetLaserHitM(true);
    model.SetLaserHitS(true);
    // The S command went out in the frame just run. 2.9 s stays below the limit, and the further
    // 0.2 s brings the wait to 3.1 s.
    run(2.9);
    EXPECT_TRUE(takeSent().isEmpty());
    EXPECT_TRUE(model.laserHitS());
    run(0.2);
    EXPECT_EQ(takeSent().size(), 1);
    EXPECT_FALSE(model.laserHitS());
    EXPECT_TRUE(model.laserHitM());
    // The overall flag falls although M still hits, so one missing unit is enough to clear it.
    EXPECT_FALSE(model.laserHit());
}

TEST_F(DataSamplerTest, OneOffCommandsGoFirstAndAlsoWhileIdle) {
    connectGx7();
    plugin.sendResult = QString();
    model.SetBluetoothCommState(CommState::SAMPLE_READY);
    sampler.Start();
    sampler.EnqueueBatterySampling();
    sampler.EnqueueDisplayToggle();
    // EnqueueCustomCommand takes no argument and reads its text from this field, so the field has
    // to be set before the call.
    sampler.command = QStringLiteral("G(Meta.Teds)");
    sampler.EnqueueCustomCommand();
    EXPECT_EQ(messagesOf(DataSampler::SporadicSamples()),
              (QStringList{"S G(Battery.Percent)", "M G(Battery.Percent)", "S S(Display.Pwm[050])",
                           "M S(Display.Pwm[050])", "S G(Meta.Teds)", "M G(Meta.Teds)"}));
    // A second battery request adds none while one is queued.
    sampler.EnqueueBatterySampling();
    EXPECT_EQ(DataSampler::SporadicSamples().size(), 6);

    run(0.6);
    // The queue empties in the order in which it was filled, with S before M for each command.
    EXPECT_EQ(takeSent(), (QStringList{
                              "<<T11007:0:19:G(Battery.Percent):7931:>>@1",
                              "<<T10007:0:19:G(Battery.Percent):7931:>>@2",
                              "<<T11007:0:20:S(Display.Pwm[050]):7931:>>@1",
                              "<<T10007:0:20:S(Display.Pwm[050]):7931:>>@2",
                              "<<T11007:0:13:G(Meta.Teds):7931:>>@1",
                              "<<T10007:0:13:G(Meta.Teds):7931:>>@2",
                          }));
    // A queued command whose role has no active unit any more is dropped.
    sampler.EnqueueBatterySampling();
    // Both battery reads are already queued when M goes away. The M entry must leave the queue
    // without a frame, so that it cannot block later entries.
    sensor(QStringLiteral("QX-M7-10007"))->SetStatus(S::DISCONNECTED);
    run(0.2);
    EXPECT_EQ(takeSent(), QStringList{"<<T11007:0:19:G(Battery.Percent):7931:>>@1"});
    EXPECT_TRUE(DataSampler::SporadicSamples().isEmpty());
}

// Holds the versions the model knows for M and S, and whether the poll is then expected to ask for
// versions as well.
struct PollCase {
    const char* fwM;
    const char* fwS;
    bool version;
};

class BatteryPollTest : public DataSamplerTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(BatteryPollTest, EveryFifteenSecondsWithTheVersionWhileItIsUnknown) {
    connectGx7();
    model.SetFwVerM(QLatin1String(GetParam().fwM));
    model.SetFwVerS(QLatin1String(GetParam().fwS));
    sampler.Start();
    // The queue holds still while an upgrade runs.
    FirmwareUpgrade::isActive = true;
    // After 15.0 s the queue must still be empty, and one more step of 0.5 s must fill it. A poll
    // that came a step early or late would fail one of the two checks.
    run(15.0, 0.5);
    EXPECT_TRUE(DataSampler::SporadicSamples().isEmpty());
    run(0.5, 0.5);
    QStringList expected{"S G(Battery.Percent)", "M G(Battery.Percent)"};
    if (GetParam().version)
        expected << "S G(Meta.SwVer)"
                 << "M G(Meta.SwVer)";
    EXPECT_EQ(messagesOf(DataSampler::SporadicSamples()), expected);
    // While the battery reads are queued the poll adds nothing more.
    run(20.0, 0.5);
    EXPECT_EQ(messagesOf(DataSampler::SporadicSamples()), expected);
}

// The last case has a known version for M, yet both units are expected to be asked: one unknown
// version is enough. A version of 0.1 counts as known here and 7 does not.
INSTANTIATE_TEST_SUITE_P(Versions, BatteryPollTest,
                         ::testing::Values(PollCase{"", "", true}, PollCase{"1.2", "0.1", false},
                                           PollCase{"1.2", "7", true}));

TEST_F(DataSamplerTest, NoBatteryTrafficAroundASweep) {
    connectGx7();
    sampler.Start();
    FirmwareUpgrade::isActive = true;
    useMethod(MeasurementMethod::SWEEPXPRESS);
    model.SetActiveScene(scenes.result);
    // Sixteen seconds would be enough for a poll elsewhere, so the empty queue comes from the
    // sweep method and its result scene.
    run(16.0, 0.5);
    EXPECT_TRUE(DataSampler::SporadicSamples().isEmpty());
    // The interval restarted in every frame of the result scene.
    model.SetActiveScene(std::make_shared<NullScene>());
    // Counted from leaving the scene, 14.5 s is short of the interval and the next second takes it
    // to 15.5 s. Had the sixteen seconds before counted, the reads would already be queued here.
    run(14.5, 0.5);
    EXPECT_TRUE(DataSampler::SporadicSamples().isEmpty());
    run(1.0, 0.5);
    EXPECT_EQ(DataSampler::SporadicSamples().size(), 4);

    // On a sampling scene not even a connect queues a battery read.
    FirmwareUpgrade::isActive = false;
    plugin.sendResult = QString();
    // With the upgrade over, this run drains the four held entries. Left in the queue, they would
    // make the last check fail whatever the scene did.
    run(1.0, 0.1);
    model.SetActiveScene(scenes.sample);
    sampler.EnqueueBatterySampling();
    EXPECT_TRUE(DataSampler::SporadicSamples().isEmpty());
}

struct GyroCase {
    const char* s;
    const char* m;
    int pointIndex;
    int samplesLeft;
    bool queued;
};

class GyroSetUpTest : public DataSamplerTest, public ::testing::WithParamInterface<GyroCase> {};

TEST_P(GyroSetUpTest, WhenTheFirstPointBegins) {
    connectPair(QLatin1String(GetParam().s), QLatin1String(GetParam().m));
    sampler.Start();
    // The index is set before the sample count, so that whatever reacts to the count already sees
    // the intended point. No frame is run afterwards: the entries must come from the setters
    // alone.
    model.SetCurrentMeasurementPointIndex(GetParam().pointIndex);
    model.SetSamplesLeft(GetParam().samplesLeft);
    const QStringList expected =
        GetParam().queued ? QStringList{"S S(Gyro.Zero)", "M S(Gyro.Zero)",
                                        "S S(Gyro.AutoCalib.Off)", "M S(Gyro.AutoCalib.Off)"}
                          : QStringList{};
    EXPECT_EQ(messagesOf(DataSampler::SporadicSamples()), expected);
}

// The first case is the one that queues, and each of the others changes one thing in it: the point
// index, the samples left, or the pair.
INSTANTIATE_TEST_SUITE_P(Points, GyroSetUpTest,
                         ::testing::Values(GyroCase{"QX-S7-11007", "QX-M7-10007", -1, 4, true},
                                           GyroCase{"QX-S7-11007", "QX-M7-10007", 0, 4, false},
                                           GyroCase{"QX-S7-11007", "QX-M7-10007", -1, 3, false},
                                           // A GX8 pair calibrates itself.
                                           GyroCase{"QX-S8-11008", "QX-M8-10008", -1, 4, false}));

TEST_F(DataSamplerTest, ModelEventsEndTheWaitAndClearTheLaserWithoutUnits) {
    connectGx7();
    startSampling();
    run(0.1);
    ASSERT_EQ(DataSampler::WaitingSensorList().size(), 1);
    // Still sampling and ready: the wait goes on.
    model.SetBluetoothCommState(CommState::SAMPLE_READY);
    EXPECT_EQ(DataSampler::WaitingSensorList().size(), 1);
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    EXPECT_TRUE(DataSampler::WaitingSensorList().isEmpty());

    // The status changes on the shared unit, and the same list is then set again so that the
    // sampler can take notice. With S still connected the M flag must stay up; it falls once
    // neither unit is left.
    sensor(QStringLiteral("QX-M7-10007"))->SetStatus(S::SELECTABLE);
    model.SetDiscoveredSensors(model.DiscoveredSensors());
    EXPECT_TRUE(model.laserHitM());
    sensor(QStringLiteral("QX-S7-11007"))->SetStatus(S::SELECTABLE);
    model.SetDiscoveredSensors(model.DiscoveredSensors());
    EXPECT_FALSE(model.laserHit() || model.laserHitM() || model.laserHitS());
}

TEST_F(DataSamplerTest, ReplyItemsFillTheRolesReadings) {
    connectGx7();
    const QString m = QStringLiteral("T10007");
    const QString s = QStringLiteral("T11007");
    const float nan = std::nanf("");
    // NaN in the expected columns means that no value may be there afterwards. The range limit
    // itself is accepted (8) and 8.01 is not, and a refused Y or a NOK also leaves the reply's
    // other readings empty. Keys and NOK are matched without regard to case.
    const struct {
        QString from;
        const char* items;
        float my, mx, sy;  // expected afterwards
        bool hitM;
    } cases[] = {
        {m, "Y=0.10;X=-0.20", 0.10f, -0.20f, nan, true},
        {m, "Y=1e-3", 0.001f, nan, nan, true},
        {m, "Y= 2.5 ", 2.5f, nan, nan, true},
        {m, "Y=abc", nan, nan, nan, false},
        {m, "Y=8", 8.0f, nan, nan, true},
        {m, "X=0.3;Y=8.01", nan, nan, nan, false},
        {m, "Y=0.5;NOK", nan, nan, nan, false},
        {s, "y=-0.4", nan, nan, -0.4f, true},
        // A unit that is not active has no role: nothing is written, not even by "nok".
        {QStringLiteral("T99999"), "Y=0.7;nok", nan, nan, nan, true},
    };
    for (const auto& c : cases) {
        // Readings and flag are reset for every row, so a row cannot pass on a value left by the
        // one before it.
        model.SensorDataM()->SetCurrentY(nan);
        model.SensorDataM()->SetCurrentX(nan);
        model.SensorDataS()->SetCurrentY(nan);
        model.SetLaserHitM(true);
        sampler.HandleResponse(QLatin1String(c.items), c.from);
        // NaN is unequal to itself, so a plain comparison would fail just where no value is
        // expected.
        const auto same = [](float a, float b) { return std::isnan(a) ? std::isnan(b) : a == b; };
        EXPECT_TRUE(same(c.my, model.SensorDataM()->CurrentY()))
            << c.items << " MY " << model.SensorDataM()->CurrentY();
        EXPECT_TRUE(same(c.mx, model.SensorDataM()->CurrentX()))
            << c.items << " MX " << model.SensorDataM()->CurrentX();
        EXPECT_TRUE(same(c.sy, model.SensorDataS()->CurrentY()))
            << c.items << " SY " << model.SensorDataS()->CurrentY();
        EXPECT_EQ(model.laserHitM(), c.hitM) << c.items;
    }
}

TEST_F(DataSamplerTest, AnAwaitedReplyWritesRotationThenYThenX) {
    connectGx7();
    startSampling();
    run(0.1);  // M unit awaited
    // One list collects from three signals. The three values differ, so their order in the list
    // gives the order in which the signals were raised.
    QStringList order;
    QObject::connect(model.SensorDataM(), &SensorData::OnRChanged,
                     [&](float v) { order << QString::number(v); });
    QObject::connect(model.SensorDataM(), &SensorData::OnYChanged,
                     [&](float v) { order << QString::number(v); });
    QObject::connect(model.SensorDataM(), &SensorData::OnXChanged,
                     [&](float v) { order << QString::number(v); });
    sampler.HandleMessage(reply(QStringLiteral("T10007"), QStringLiteral("R=12.5;Y=0.10;X=-0.20")));
    EXPECT_EQ(order, (QStringList{"12.5", "0.1", "-0.2"}));
    EXPECT_TRUE(model.laserHitM());
}

TEST_F(DataSamplerTest, OutOfRangeReadingBecomesNaNWithItsLogLine) {
    connectGx7();
    platform::LogCapture log;
    sampler.HandleResponse(QStringLiteral("Y=-8.5"), QStringLiteral("T10007"));
    EXPECT_TRUE(std::isnan(model.SensorDataM()->CurrentY()));
    // The raw value keeps what the unit sent, while the checked value becomes NaN.
    EXPECT_FLOAT_EQ(model.SensorDataM()->CurrentYraw(), -8.5f);
    EXPECT_TRUE(log.contains(QStringLiteral("Current Y is out of bounds")));
    EXPECT_FALSE(model.laserHitM());
}

// Units send the invariant culture: "0,05" is no reading, never 5 mm.
TEST_F(DataSamplerTest, AGroupSeparatorMakesAReadingInvalidNotAnotherNumber) {
    connectGx7();
    platform::LogCapture log;
    // Skipping the commas would turn these into 5 and 1000. The 5 lies inside the accepted range,
    // so the range check could not catch it and the text itself has to be refused.
    sampler.HandleResponse(QStringLiteral("Y=0,05;X=1,000"), QStringLiteral("T10007"));
    EXPECT_TRUE(std::isnan(model.SensorDataM()->CurrentY()));
    EXPECT_TRUE(std::isnan(model.SensorDataM()->CurrentX()));
    EXPECT_TRUE(log.contains(QStringLiteral("Reading refused: \"0,05\"")));
}

TEST_F(DataSamplerTest, RotationWithoutInclinometerFollowsTheClockView) {
    connectGx7();
    useMethod(MeasurementMethod::CLOCK_NO_INCL);
    // The unit sends 37.5 in every row, so an expected -90, 0 or 90 can come from the view alone.
    const struct {
        ViewId view;
        float expected;  // NaN: not written
    } cases[] = {
        {ViewId::DIALS9_OCLOCK, -90.0f},
        {ViewId::DIALS12_OCLOCK, 0.0f},
        {ViewId::DIALS3_OCLOCK, 90.0f},
        {ViewId(15), std::nanf("")},
    };
    for (const auto& c : cases) {
        model.SensorDataS()->SetCurrentR(std::nanf(""));
        model.SetActiveView(c.view);
        sampler.HandleResponse(QStringLiteral("R=037.500"), QStringLiteral("T11007"));
        // EXPECT_FLOAT_EQ fails for NaN on either side, so the row that must not write needs its
        // own check.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(model.SensorDataS()->CurrentR()));
        else
            EXPECT_FLOAT_EQ(model.SensorDataS()->CurrentR(), c.expected);
    }
    // The view is still the last one from the table, yet with this method the unit's own 37.5 is
    // taken.
    useMethod(MeasurementMethod::CLOCK_INCL);
    sampler.HandleResponse(QStringLiteral("R=037.500"), QStringLiteral("T11007"));
    EXPECT_FLOAT_EQ(model.SensorDataS()->CurrentR(), 37.5f);
}

TEST_F(DataSamplerTest, BatteryAndVersionRepliesFromAnyUnit) {
    connectGx7();
    startSampling();
    // The rows build on each other and the model is not reset between them: the -1 from the
    // unreadable S level stays in all later rows, so their order matters.
    const struct {
        const char* from;
        const char* items;
        int batteryM, batteryS;
        const char* fwM;
        const char* fwS;
    } cases[] = {
        {"T10007", "Battery.Percent=[036]", 36, 45, "", ""},
        {"T11007", "Battery.Percent=[x]", 36, -1, "", ""},
        {"T11007", "SwVer=0.1", 36, -1, "", "0.1"},
        {"T10007", "SwVer=2.04", 36, -1, "2.04", "0.1"},
        // A unit that is not active writes no level.
        {"T99999", "Battery.Percent=[080]", 36, -1, "2.04", "0.1"},
    };
    for (const auto& c : cases) {
        // Not awaited, still taken.
        sampler.HandleMessage(reply(QLatin1String(c.from), QLatin1String(c.items)));
        EXPECT_EQ(model.BatteryM(), c.batteryM) << c.items;
        EXPECT_EQ(model.BatteryS(), c.batteryS) << c.items;
        EXPECT_EQ(model.FwVerM(), QLatin1String(c.fwM)) << c.items;
        EXPECT_EQ(model.FwVerS(), QLatin1String(c.fwS)) << c.items;
    }
}

TEST_F(DataSamplerTest, AnyBatteryReplyRestartsTheBatteryInterval) {
    connectGx7();
    sampler.Start();
    FirmwareUpgrade::isActive = true;
    run(10.0, 0.5);
    sampler.HandleMessage(reply(QStringLiteral("T99999"), QStringLiteral("Battery.Percent=[080]")));
    // By the end of this run 24.5 s have passed since the start, but only 14.5 s since the reply.
    // An empty queue therefore shows that the reply restarted the interval, even though its sender
    // has no role.
    run(14.5, 0.5);
    EXPECT_TRUE(DataSampler::SporadicSamples().isEmpty());
    run(1.0, 0.5);
    EXPECT_FALSE(DataSampler::SporadicSamples().isEmpty());
}

TEST_F(DataSamplerTest, ShortSenderAddressIsLoggedAndIgnored) {
    connectGx7();
    platform::LogCapture log;
    // The number in data[...] is the count of parts around the equals sign: two for
    // Battery.Percent=[036], one for nok, whose second part is logged as empty.
    sampler.HandleResponse(QStringLiteral("Battery.Percent=[036];nok"), QStringLiteral("FFF"));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "DataSampler received a message from address: FFF, with data[2]: Battery.Percent, [036]")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("DataSampler received a message from address: FFF, with data[1]: nok, ")));
    EXPECT_EQ(model.BatteryM(), 55);
}

TEST_F(DataSamplerTest, ParseMessageGivesEmptyForMissingFields) {
    const QString line = reply(QStringLiteral("T10007"), QStringLiteral("Y=1"));
    EXPECT_EQ(DataSampler::ParseMessage(line, DataSampler::MsgContent::PREFIX), "<<0");
    EXPECT_EQ(DataSampler::ParseMessage(line, DataSampler::MsgContent::FROM), "T10007");
    EXPECT_EQ(DataSampler::ParseMessage(line, DataSampler::MsgContent::RESPONSE), "Y=1");
    EXPECT_EQ(
        DataSampler::ParseMessage(QStringLiteral("<<0:T1"), DataSampler::MsgContent::RESPONSE),
        QString());
}

TEST_F(DataSamplerTest, ThreePointSweepFillsThePointsAndAsksForTheFit) {
    connectGx7();
    sampler.HandleMessage(
        QStringLiteral("<<0:1:25:%1:1111:>>")
            .arg(sweepText("YX.Sweep3P.Y=", {"0.1250", "-0.2500", "1.5000e+00"})));
    const MeasurementPointList points = model.MeasurementPoints();
    // The sender field is 1, the socket of S, so the numbers land in the S fields and the request
    // for the fit goes back to socket 1. The M fields stay NaN.
    const float sy[] = {0.125f, -0.25f, 1.5f};
    const float sr[] = {-120.0f, 0.0f, 120.0f};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(points[i]);
        EXPECT_FLOAT_EQ(points[i]->SY, sy[i]);
        EXPECT_FLOAT_EQ(points[i]->SR, sr[i]);
        EXPECT_FLOAT_EQ(points[i]->SX, 0.0f);
        EXPECT_TRUE(std::isnan(points[i]->MY));
    }
    EXPECT_EQ(takeSent(), QStringList{"<<FFF:0:14:G(Y.SweepFit):7931:>>@1"});

    // From the M unit, and too short for the third number.
    sampler.HandleMessage(QStringLiteral("<<0:2:25:%1:1111:>>")
                              .arg(sweepText("Y.Sweep_3P=", {"1", "2", "3"}).left(44)));
    // The third number would fill columns 40 to 49, but the text is cut at 44 and leaves just
    // blanks there. Its reading becomes NaN, while its angle is still written.
    EXPECT_FLOAT_EQ(model.MeasurementPoints()[0]->MY, 1.0f);
    EXPECT_FLOAT_EQ(model.MeasurementPoints()[1]->MY, 2.0f);
    EXPECT_TRUE(std::isnan(model.MeasurementPoints()[2]->MY));
    EXPECT_FLOAT_EQ(model.MeasurementPoints()[2]->MR, 120.0f);
    // The S value from the first sweep is still there, so the M result is added to the existing
    // points and does not replace them.
    EXPECT_FLOAT_EQ(model.MeasurementPoints()[2]->SY, 1.5f);
    EXPECT_EQ(takeSent(), QStringList{"<<FFF:0:14:G(Y.SweepFit):7931:>>@2"});
}

TEST_F(DataSamplerTest, SweepFitGoesToTheReductionAndAsksForTheStatistics) {
    connectGx7();
    // The fit's numbers stand at 12, 25 and 38, two characters before the points'.
    sampler.HandleMessage(QStringLiteral("<<0:2:25:%1:1111:>>")
                              .arg(sweepText("Y.SweepFit=", {"1250", "-20000", "abc"}).mid(2)));
    // The fit's integers are ten-thousandths: 1250 becomes 0.125 and -20000 becomes -2. Text that
    // is no number gives NaN, and the S side is untouched by an M reply.
    EXPECT_FLOAT_EQ(MultiPointCalculations::Ma(), 0.125f);
    EXPECT_FLOAT_EQ(MultiPointCalculations::Mb(), -2.0f);
    EXPECT_TRUE(std::isnan(MultiPointCalculations::Mc()));
    EXPECT_TRUE(std::isnan(MultiPointCalculations::Sa()));
    EXPECT_EQ(takeSent(), QStringList{"<<FFF:0:15:G(Y.SweepStat):7931:>>@2"});
}

TEST_F(DataSamplerTest, SweepStatusAndRefusalsGoToTheWorkflow) {
    connectGx7();
    startSampling();
    run(0.1);
    ASSERT_FALSE(DataSampler::WaitingSensorList().isEmpty());
    QSignalSpy info(&sampler, &DataSampler::OnSweepInfoReceived);
    sampler.HandleMessage(QStringLiteral("<<0:2:25:Nack:1111:>>"));
    EXPECT_TRUE(DataSampler::WaitingSensorList().isEmpty());
    sampler.HandleMessage(QStringLiteral("<<0:1:25:Y.SweepStat;AngCount=48:1111:>>"));
    ASSERT_EQ(info.count(), 2);
    // The signal's text is the sender field followed directly by the items, so 2 and Nack arrive
    // as 2Nack. Semicolons inside the items are kept.
    EXPECT_EQ(info[0][0].toString(), "2Nack");
    EXPECT_EQ(info[1][0].toString(), "1Y.SweepStat;AngCount=48");
    EXPECT_TRUE(takeSent().size() == 1);  // only the sampling frame
}

}  // namespace
