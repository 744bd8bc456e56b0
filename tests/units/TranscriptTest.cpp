// A session with the simulated units, recorded once as a transcript (the frames the
// app sent, the lines the link delivered, each with its time), replayed against the
// receiver, the reply parser and the sampling loop without the simulator: the app
// must send the recorded frames in order and end in the recorded state.
//
// To record the session again (after a deliberate change of the protocol code):
//   test_units --gtest_also_run_disabled_tests --gtest_filter='*RecordFromTheSimulator'
#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <cmath>
#include <functional>

#include "core/config/MethodDescriptions.h"
#include "platform/MessageTargets.h"
#include "tests/support/QtPrinters.h"
#include "tests/units/SimulatedRig.h"
#include "units/SensorList.h"

namespace {

using testsupport::SimulatedRig;

constexpr double kFrame = 1.0 / 60.0;
const QString kPath = QStringLiteral(UNIT_TRANSCRIPTS "/session.txt");

double now() {
    return platform::FrameLoop::instance().unscaledTime();
}

// One entry: a frame out on a socket, or a line in.
struct Entry {
    double time = 0.0;
    bool out = false;
    int socket = 0;
    QString text;

    QString toLine() const {
        const QString t = QString::number(time, 'f', 4);
        return out ? QStringLiteral("%1 > %2 %3").arg(t).arg(socket).arg(text)
                   : QStringLiteral("%1 < %2").arg(t, text);
    }
    static std::optional<Entry> fromLine(const QString& line) {
        const QStringList f = line.split(u' ');
        if (f.size() < 3 || (f[1] != u">" && f[1] != u"<") || (f[1] == u">" && f.size() < 4))
            return std::nullopt;
        Entry e{f[0].toDouble(), f[1] == u">", 0, {}};
        if (e.out) {
            e.socket = f[2].toInt();
            e.text = f.mid(3).join(u' ');
        } else {
            e.text = f.mid(2).join(u' ');
        }
        return e;
    }
    bool operator==(const Entry& o) const {
        return out == o.out && socket == o.socket && text == o.text;
    }
};

void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.toLine().toStdString();
}

// The simulator, writing down what crosses the link.
class RecordingSimulator : public DesktopBluetoothService {
public:
    QString SendCommand(const QString& frame, int socket) override {
        entries.append({now() - start, true, socket, frame});
        return DesktopBluetoothService::SendCommand(frame, socket);
    }
    void CreateBTInstance(const QString& name) override {
        DesktopBluetoothService::CreateBTInstance(name);
        if (!wrapped) {
            wrapped = true;
            rxHandler = [this, deliver = rxHandler](const QString& line) {
                entries.append({now() - start, false, 0, line});
                deliver(line);
            };
        }
    }
    double start = 0.0;
    bool wrapped = false;
    QList<Entry> entries;
};

// A link that plays the recorded lines back at their times and keeps the frames the
// app sends; every call succeeds, as the simulator's do.
class ReplayLink : public BluetoothService {
public:
    explicit ReplayLink(QList<Entry> lines) : lines_(std::move(lines)) {}

    // Posts the lines due by now, as the plug-in does.
    void DeliverDue(double elapsed) {
        while (!lines_.isEmpty() && lines_.first().time <= elapsed + kFrame / 2)
            platform::MessageTargets::post(receiver_, QStringLiteral("HandleMessage"),
                                           lines_.takeFirst().text);
    }
    qsizetype pending() const { return lines_.size(); }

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
    void CreateBTInstance(const QString& name) override { receiver_ = name; }
    bool DisconnectDevice(const QString&, int) override { return true; }
    QString SendCommand(const QString& frame, int socket) override {
        sent.append({0.0, true, socket, frame});
        return QStringLiteral("Ack");
    }
    bool ConnectDevice(const QString&, int, const QString&) override { return true; }
    QString GetBuildTime() override { return QStringLiteral("ReplayBuildTime"); }
    bool DisconnectSocket(int) override { return true; }

    QList<Entry> sent;

private:
    QList<Entry> lines_;
    QString receiver_;
};

// What the user does, at fixed times: chooses a pair in the unit list, picks the
// basic clock method, goes to the first position and takes a point. `afterTick` runs
// in every frame between the loop's tick and the posted lines.
void session(const std::function<void()>& afterTick) {
    const auto run = [&](double seconds) {
        for (int i = 0; i < int(std::lround(seconds / kFrame)); ++i) {
            platform::FrameLoop::instance().tick(kFrame);
            afterTick();
            QCoreApplication::processEvents();
        }
    };
    for (const char* name : {"QX-M7-10007", "QX-S7-11007"})
        Context::DoAction(Actions::ID::AddDiscoveredSensor, QString::fromLatin1(name));
    Context::DoAction(Actions::ID::ToggleSensorIndex, QStringLiteral("0"));
    Context::DoAction(Actions::ID::ToggleSensorIndex, QStringLiteral("1"));
    Context::DoAction(Actions::ID::StartDiscovery);
    run(16.0);
    Context::GetModel()->SetMeasurementMethod(
        MethodDescriptions::Load(QStringLiteral("MeasurmentMethods/ClockBasic")));
    Context::DoAction(Actions::ID::changeView,
                      QVariant::fromValue(AppModel::ViewId::DIALS9_OCLOCK));
    run(4.0);
    Context::DoAction(Actions::ID::TryNextMeasurement, QString());
    run(6.0);
}

QList<Entry> readTranscript() {
    QFile file(kPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<Entry> entries;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (const auto entry = Entry::fromLine(line))
            entries.append(*entry);
    }
    return entries;
}

TEST(Transcript, DISABLED_RecordFromTheSimulator) {
    auto owned = std::make_unique<RecordingSimulator>();
    RecordingSimulator& recorder = *owned;
    SimulatedRig rig(std::move(owned));
    recorder.SetRoutineRunner(&rig.data);
    rig.data.LoadDataSet(2);
    recorder.start = now();
    session([] {});

    QFile file(kPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
    QTextStream out(&file);
    out << "# A session with the simulated pair QX-M7-10007 (M) and QX-S7-11007 (S), data\n"
           "# set 2: discovery, connection, sampling, the basic clock method's first point.\n"
           "# seconds > socket frame sent by the app | seconds < line delivered by the link\n";
    for (const Entry& e : recorder.entries)
        out << e.toLine() << '\n';
}

TEST(Transcript, TheRecordedSessionReplaysToTheSameFramesAndState) {
    const QList<Entry> transcript = readTranscript();
    QList<Entry> frames, lines;
    for (const Entry& e : transcript)
        (e.out ? frames : lines).append(e);
    ASSERT_GT(frames.size(), 50) << "no transcript at " << kPath.toStdString();

    auto owned = std::make_unique<ReplayLink>(lines);
    ReplayLink& link = *owned;
    SimulatedRig rig(std::move(owned));
    const double start = now();
    session([&] { link.DeliverDue(now() - start); });

    EXPECT_EQ(link.pending(), 0);
    ASSERT_EQ(link.sent.size(), frames.size());
    for (qsizetype i = 0; i < frames.size(); ++i)
        ASSERT_EQ(link.sent[i], frames[i]) << "frame " << i;

    AppModel& model = rig.model();
    const SensorPtr m = SensorList::GetSensorFromDeviceType(DeviceType::M);
    const SensorPtr s = SensorList::GetSensorFromDeviceType(DeviceType::S);
    ASSERT_TRUE(m && s);
    EXPECT_EQ(m->GetName(), "QX-M7-10007");
    EXPECT_EQ(s->GetName(), "QX-S7-11007");
    EXPECT_EQ(SensorList::GetCurrentSensorConfiguration(), SensorConfiguration::S_M);
    EXPECT_EQ(model.bluetoothCommState(), AppModel::CommState::SAMPLE_READY);
    EXPECT_TRUE(model.laserHit());
    EXPECT_EQ(model.BatteryM(), 36);
    EXPECT_EQ(model.BatteryS(), 36);
    EXPECT_EQ(model.FwVerM(), "0.1");
    EXPECT_EQ(model.FwVerS(), "0.1");
    // The first point holds data set 2's readings at 9 o'clock, and the workflow has
    // moved on to the next position.
    EXPECT_EQ(model.SamplesLeft(), -1);
    const MeasurementPointList points = model.MeasurementPoints();
    ASSERT_TRUE(points[0]);
    EXPECT_NEAR(points[0]->MY, -0.09, 1e-4);
    EXPECT_NEAR(points[0]->SY, 1.22, 1e-4);
    EXPECT_NEAR(points[0]->MR, -90.0, 1e-3);
    EXPECT_EQ(model.activeView(), AppModel::ViewId::DIALS12_OCLOCK);
}

}  // namespace
