// The sweep methods on the hand-driven clock: the turn that starts a sweep, the frames
// the units get, the judgement of their reports, a refusal and a silent unit.
#include <gtest/gtest.h>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/live/ScreenFilter.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/QtPrinters.h"
#include "units/Bluetooth.h"
#include "units/DataSampler.h"
#include "zev/SampleViewController.h"

namespace {

using T = MeasurementMethod::MethodType;
using V = AppModel::ViewId;

// SWEEPXPRESS starts with this command and SWEEP with the endless one, which runs until kStop is
// sent. The tests compare the texts whole, so any change in the command format shows up here.
const QString kAutoStart = QStringLiteral("<<FFF:0:19:S(YX.Sweep3P[040]):7931:>>");
const QString kEndlessStart = QStringLiteral("<<FFF:0:17:S(YX.Sweep3PInf):7931:>>");
const QString kStop = QStringLiteral("<<FFF:0:16:S(YX.SweepStop):7931:>>");
const QString kBattery = QStringLiteral("<<FFF:0:19:G(Battery.Percent):7931:>>");

// A unit's closing status as the sampler hands it on: the unit's number, then the reply.
QString report(char unit, const QString& bins, const QString& start, const QString& end) {
    // With '1', "040", "010" and "100" this gives
    // 1Y.SweepStat;Bins=040;S=010;E=100;N=0400;AngCount=40. The bins and the two angles are text,
    // so that a test can also pass something that is no number.
    return QLatin1Char(unit) +
           QStringLiteral("Y.SweepStat;Bins=%1;S=%2;E=%3;N=0400;AngCount=40").arg(bins, start, end);
}

// Keeps the commands sent, with their sockets; everything else does nothing.
struct SentCommands : BluetoothService {
    // The list is held by reference because Bluetooth takes ownership of this object, while the
    // fixture goes on reading and clearing the commands.
    explicit SentCommands(std::vector<std::pair<QString, int>>& sent) : sent(sent) {}
    bool RequestLocationTurnOn() override { return true; }
    bool StartDiscovery(bool, bool) override { return true; }
    bool CancelDiscovery() override { return true; }
    QString GetBondedDevices() override { return {}; }
    QString GetFoundDevices() override { return {}; }
    bool BondDevice(const QString&) override { return true; }
    bool UnbondDevice(const QString&) override { return true; }
    bool OpenSerialPorts() override { return true; }
    void ComDebugOn(bool) override {}
    void RequestBluetooth() override {}
    void SetBtUnitFilter(const QStringList&) override {}
    void CreateBTInstance(const QString&) override {}
    bool DisconnectDevice(const QString&, int) override { return true; }
    QString SendCommand(const QString& command, int socket) override {
        // Every command is acknowledged at once, so a refusal or a result reaches the sweep only
        // when a test feeds it in through info().
        sent.emplace_back(command, socket);
        return QStringLiteral("Ack");
    }
    bool ConnectDevice(const QString&, int, const QString&) override { return true; }
    QString GetBuildTime() override { return {}; }
    bool DisconnectSocket(int) override { return true; }
    std::vector<std::pair<QString, int>>& sent;
};

struct Sweep : ::testing::Test {
    // The recording service goes in before the scene starts, and the navigators are registered
    // before it too. The controller comes last since it works on the scene's model and listens to
    // the sampler.
    Sweep() {
        Bluetooth::setService(std::make_unique<SentCommands>(bt.sent));
        for (T t : {T::SWEEP, T::SWEEPXPRESS}) {
            auto m = std::make_shared<MeasurementMethod>();
            m->Type = t;
            m->UseInclinometersForCalculations = m->UseInclinometersForGuiding = true;
            // Slot 0 is SWEEP and slot 1 SWEEPXPRESS; use() relies on the same order.
            methods[t == T::SWEEP ? 0 : 1] = m;
        }
        Navigators::RegisterAll();
        scene.Start();
        sample = std::make_unique<SampleViewController>(
            &scene.model, SampleViewController::Machine{},
            SweepSampling::Parts{nullptr, nullptr, &sampler});
        sample->InitializeScene();
        sample->Start();
    }

    // Puts the model back into a state where a measurement can begin. Tests that loop over cases
    // need this, as a started sweep leaves the sampling state at IDLE.
    void use(T type) {
        model().SetMeasurementMethod(methods[type == T::SWEEP ? 0 : 1]);
        model().SetLaserHit(true);
        model().SetActiveView(V::DIALS9_OCLOCK);
        model().SetCurrentSamplingState(AppModel::SamplingState::SAMPLING);
    }
    void turn(float degrees) {
        // All four entries are replaced, so no earlier angle lingers in the filter and the new one
        // counts from the next frame. The model's own reading is set to match.
        Calculators::ScreenFilter::mrFilterQueue() = QList<float>(4, degrees);
        model().SensorDataM()->SetCurrentR(degrees);
    }
    void run(double seconds) {
        // The small tolerance keeps rounding in the summed t from adding a tick: run(0.1) is 5
        // ticks and run(0.46) is 23.
        for (double t = 0; t < seconds - 1e-9; t += 0.02)
            platform::FrameLoop::instance().tick(0.02);
    }
    // The sweep started by a turn from 10 to 20 degrees, the units' start sent.
    void started(T type) {
        // The order matters: the click comes at 10 degrees, the frames after it let the wait take
        // that as its starting angle, and only then does the turn of 10 degrees follow. The 0.6 s
        // outlast the half second before the start command, which is then cleared so that a test
        // sees just what is sent later.
        use(type);
        turn(10);
        sample->MeasureButtonOnClick();
        run(0.1);
        turn(20);
        run(0.6);
        bt.sent.clear();
    }
    // Puts the socket before the command, as in "1 <<FFF...", so that one comparison covers the
    // receivers, the texts and their order.
    QStringList sent() const {
        QStringList lines;
        for (const auto& [command, socket] : bt.sent)
            lines << QStringLiteral("%1 %2").arg(socket).arg(command);
        return lines;
    }
    // Plays the sampler's part by emitting its signal. The tests check the outcome straight after
    // the call, without a frame in between.
    void info(const QString& text) { emit sampler.OnSweepInfoReceived(text); }
    AppModel& model() { return scene.model; }
    SweepSampling& sweep() { return *sample->sweep(); }

    struct {
        std::vector<std::pair<QString, int>> sent;
    } bt;
    MethodPtr methods[2];
    // The sampler, the dimensions model and the scene are declared before the controller, so they
    // outlive it. The dimensions model must also come before the scene, which is given its
    // address.
    Communication::DataSampler sampler;
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    std::unique_ptr<SampleViewController> sample;
};

TEST_F(Sweep, ATurnOfThreeDegreesStartsTheSweepInItsDirection) {
    const struct {
        float to;
        bool starts;
        bool clockwise;
    } cases[] = {
        {12.9f, false, true}, {7.1f, false, true}, {13.0f, true, true}, {7.0f, true, false}};
    for (const auto& c : cases) {
        // A new controller for each case keeps the arrows and the wait of the previous one out of
        // it.
        sample = std::make_unique<SampleViewController>(
            &scene.model, SampleViewController::Machine{},
            SweepSampling::Parts{nullptr, nullptr, &sampler});
        sample->Start();
        use(T::SWEEP);
        // The model is shared by the cases, and a sweep that starts leaves this flag set.
        model().StopGXRotationFromInput = false;
        turn(10);
        sample->MeasureButtonOnClick();
        // Until the turn shows a direction both arrows are on; afterwards just the one for that
        // direction is.
        EXPECT_TRUE(sweep().sweepArrowClockwise() && sweep().sweepArrowCounterClockwise());
        EXPECT_FALSE(sample->sampleButton9Shown());
        run(0.1);
        turn(c.to);
        run(0.1);
        EXPECT_EQ(model().StopGXRotationFromInput, c.starts) << c.to;
        EXPECT_EQ(sweep().confirmSweepButton(), c.starts) << c.to;
        if (c.starts) {
            EXPECT_EQ(sweep().sweepArrowClockwise(), c.clockwise) << c.to;
            EXPECT_EQ(sweep().sweepArrowCounterClockwise(), !c.clockwise) << c.to;
            EXPECT_EQ(model().CurrentSamplingState(), AppModel::SamplingState::IDLE);
        }
    }
}

TEST_F(Sweep, HidingTheGuideBeforeTheTurnEndsTheWaitWithoutSending) {
    use(T::SWEEP);
    turn(10);
    sample->MeasureButtonOnClick();
    run(0.1);
    // The wait has to end here: the turn that follows is 30 degrees, ten times what starts a
    // sweep, and the second after it would be ample for the command to go out.
    sweep().DeactivateSweep(true);
    turn(40);
    run(1.0);
    EXPECT_TRUE(bt.sent.empty());
    EXPECT_FALSE(model().StopGXRotationFromInput);
    EXPECT_EQ(model().CurrentSamplingState(), AppModel::SamplingState::SAMPLING);
}

TEST_F(Sweep, TheUnitsGetTheStartHalfASecondAfterThePollsStopAndTheStopOnConfirm) {
    for (const auto& [type, start] :
         {std::pair{T::SWEEPXPRESS, kAutoStart}, std::pair{T::SWEEP, kEndlessStart}}) {
        use(type);
        turn(10);
        sample->MeasureButtonOnClick();
        run(0.1);
        bt.sent.clear();
        turn(20);
        // 0.46 s and the further 0.08 s lie on either side of the half second. The state is
        // already IDLE during the gap, so the polls stop well before the start command goes out.
        run(0.46);
        EXPECT_EQ(model().CurrentSamplingState(), AppModel::SamplingState::IDLE);
        EXPECT_TRUE(bt.sent.empty());
        run(0.08);
        EXPECT_EQ(sent(), (QStringList{"1 " + start, "2 " + start}));
        // Ends this round's sweep so that the next type begins from a new click.
        sweep().Leave();
    }
    bt.sent.clear();
    sweep().SweepConfirmOnClick();
    EXPECT_EQ(sent(), (QStringList{"1 " + kStop, "2 " + kStop}));
    EXPECT_TRUE(sample->spinner()->activitySpinner());
    EXPECT_FALSE(sweep().confirmSweepButton());
}

TEST_F(Sweep, AGoodSweepGoesToTheResultWithTheEndAnglesAsOffsets) {
    started(T::SWEEP);
    sweep().SweepConfirmOnClick();
    info(report('1', "040", "010", "100"));
    // One report decides nothing; the view changes once both units have answered.
    EXPECT_EQ(model().activeView(), V::DIALS9_OCLOCK);
    info(report('2', "040", "005", "095"));
    EXPECT_EQ(model().activeView(), V::RESULT);
    // Unit 1 feeds S and unit 2 feeds M. The offsets are the E values, 100 and 095, not the spans
    // of 90 degrees.
    EXPECT_FLOAT_EQ(model().SensorDataS()->OffsetR(), 100.0f);
    EXPECT_FLOAT_EQ(model().SensorDataM()->OffsetR(), 95.0f);
    EXPECT_EQ(model().CurrentSamplingState(), AppModel::SamplingState::SAMPLING);
    EXPECT_EQ(model().FailedSweepPopup(), AppModel::PopupState::INACTIVE);
}

TEST_F(Sweep, ABadSweepShowsThePopupWithItsVerdictsAndLogsWhy) {
    const struct {
        QString s;
        QString m;
        bool angleOk;
        bool speedOk;
        QString line;
    } cases[] = {
        {report('1', "040", "010", "100"), report('2', "039", "005", "095"), true, false,
         "tamrik sweep bins not OK. M: 39, S:40"},
        {report('1', "040", "010", "095"), report('2', "040", "005", "095"), false, true,
         "tamrik sweep angle not OK. M: 90, S: 85"},
        {report('1', "040", "010", "100"), report('2', "040", "005", "abc"), false, true,
         "tamrik sweep angle parsing error"},
        // A negative angle is a reading like any other.
        {report('1', "040", "-99", "-09"), report('2', "040", "-95", "-05"), true, true, ""},
    };
    for (const auto& c : cases) {
        model().SetFailedSweepPopup(AppModel::PopupState::INACTIVE);
        started(T::SWEEPXPRESS);
        // Opened after the sweep has started, so it holds just the lines logged while the reports
        // are judged.
        platform::LogCapture log;
        // The M unit's report waits for the S unit's.
        info(c.m);
        EXPECT_EQ(model().FailedSweepPopup(), AppModel::PopupState::INACTIVE);
        info(c.s);
        const bool good = c.angleOk && c.speedOk;
        // The popup must be up exactly when a verdict is bad, so the good case also proves that it
        // stays away.
        EXPECT_EQ(model().FailedSweepPopup() == AppModel::PopupState::ACTIVE, !good)
            << c.line.toStdString();
        EXPECT_EQ(model().sweepAngleOk, c.angleOk) << c.line.toStdString();
        EXPECT_EQ(model().sweepSpeedOk, c.speedOk) << c.line.toStdString();
        EXPECT_FALSE(sample->spinner()->activitySpinner());
        if (!good) {
            EXPECT_TRUE(log.contains(c.line)) << log.lines().join('\n').toStdString();
            EXPECT_FALSE(model().StopGXRotationFromInput);
            // A failed sweep stays at IDLE behind the popup, whereas a good one goes back to
            // SAMPLING.
            EXPECT_EQ(model().CurrentSamplingState(), AppModel::SamplingState::IDLE);
        }
        model().SetActiveView(V::DIALS9_OCLOCK);
    }
}

TEST_F(Sweep, AReportOfAnEarlierSweepDoesNotJudgeTheNextOne) {
    started(T::SWEEP);
    info(report('1', "040", "010", "100"));
    // The abort must drop the S report already received. If it were kept, the M report below would
    // complete a good pair, with 90 degrees and 40 bins each, and the view would move on to the
    // result.
    sweep().SweepAbortOnClick();
    started(T::SWEEP);
    info(report('2', "040", "005", "095"));
    EXPECT_EQ(model().activeView(), V::DIALS9_OCLOCK);
    EXPECT_EQ(model().FailedSweepPopup(), AppModel::PopupState::INACTIVE);
}

TEST_F(Sweep, ARefusedSweepShowsThePopup) {
    started(T::SWEEPXPRESS);
    // One unit's refusal is enough to end the sweep for both, and it clears both verdicts, since
    // nothing was measured.
    info(QStringLiteral("2YX.Sweep3P=Nack"));
    EXPECT_EQ(model().FailedSweepPopup(), AppModel::PopupState::ACTIVE);
    EXPECT_FALSE(model().sweepAngleOk || model().sweepSpeedOk);
    EXPECT_FALSE(sweep().guideShown());
    EXPECT_FALSE(model().StopGXRotationFromInput);
}

TEST_F(Sweep, SilentUnitsEndTheSweepAfterTenSeconds) {
    for (const T type : {T::SWEEPXPRESS, T::SWEEP}) {
        started(type);
        if (type == T::SWEEP)
            sweep().SweepConfirmOnClick();
        // Drops the stop command that the confirmation of a SWEEP has sent, so the check below
        // sees what the timeout itself sends.
        bt.sent.clear();
        platform::LogCapture log;
        const QString timedOut = QStringLiteral("yrp- Sweep Timed Out! Cancelling Sweep");
        // 9.9 s and then 10.1 s lie on either side of the limit.
        run(9.9);
        EXPECT_FALSE(log.contains(timedOut));
        run(0.2);
        EXPECT_TRUE(log.contains(timedOut));
        // The list is exact: after a timeout each unit gets a battery request and nothing else.
        EXPECT_EQ(sent(), (QStringList{"1 " + kBattery, "2 " + kBattery}));
        // Unlike a failed or refused sweep, a timeout goes straight back to SAMPLING with the
        // measure buttons shown, so the user can try again.
        EXPECT_EQ(model().CurrentSamplingState(), AppModel::SamplingState::SAMPLING);
        EXPECT_FALSE(sample->spinner()->activitySpinner() || sweep().guideShown());
        EXPECT_TRUE(sample->sampleButton9Shown() && sample->sampleRemeasureButton());
    }
}

}  // namespace
