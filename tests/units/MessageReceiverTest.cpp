#include <QSignalSpy>

#include "calc/MUnitGeneration.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "tests/units/UnitsFixture.h"
#include "units/BluetoothQueue.h"
#include "units/ConnectionController.h"
#include "units/FirmwareUpgrade.h"
#include "units/IDataSampler.h"
#include "units/MessageReceiver.h"
#include "units/MessageSender.h"
#include "units/SensorList.h"

namespace {

using Communication::MessageReceiver;
using testsupport::UnitsFixture;
using CommState = AppModel::CommState;
using ConnectionState = AppModel::ConnectionState;
using SamplingState = AppModel::SamplingState;
using Type = MessageReceiver::Classification::Type;
using S = SensorStatus;

struct RecordingSampler : Communication::IDataSampler {
    void HandleMessage(const QString& message) override {
        calls << QStringLiteral("reply ") + message;
    }
    void EnqueueBatterySampling() override { calls << QStringLiteral("battery"); }
    void EnqueueFirmwareVersionSampling() override { calls << QStringLiteral("version"); }
    QStringList calls;
};

class MessageReceiverTest : public UnitsFixture {
protected:
    MessageReceiverTest() {
        receiver.setObjectName(QStringLiteral("MessageReceiver"));
        receiver.sampler = &sampler;
        receiver.BtQueue = &queue;
        receiver.osDescription = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    }

    void start() {
        receiver.Start();
        plugin.calls.clear();
    }

    // Posts the line as the plug-in does and delivers it.
    void line(const QString& text) {
        plugin.inject(text);
        deliver();
    }

    RecordingSampler sampler;
    BluetoothQueue queue;
    MessageReceiver receiver;
};

TEST_F(MessageReceiverTest, ClassifiesNoticesByTheFirstHeaderInOrder) {
    const struct {
        const char* line;
        const char* variant;  // empty: not a notice
        bool upgrade = false;
        Type type = Type::ConnectionMessage;
    } cases[] = {
        {"DEBUG: socket 2 read", "DEBUG:"},
        {"WARNING: slow link", "WARNING:"},
        {"ERROR: write failed", "ERROR:"},
        {"connected socket 1", "connected socket"},
        {"connect socket failed 2", "connect socket failed"},
        {"found bt:QX-M7-10007;AA:01", "found bt:"},
        {"disconnected bt:AA:01;QX-M7-10007;2", "disconnected bt:"},
        {"bonded bt:QX-M7-10007;QX-S7-11007", "bonded bt:"},
        {"discovery started", "discovery"},
        {"BT state: on", "BT state:"},
        {"Bluetooth enabled", "Bluetooth enabled"},
        {"<<0:T10009:25:Meta.Teds=[800010009 QRB 0 0.1 M Y,R,L]:1111:>>", "Meta.Teds="},
        {"Error: Bluetooth not enabled", "Error:"},
        // The earlier header wins; headers are case-sensitive.
        {"discovery Error: busy", "discovery"},
        {"DEBUG: connected socket 1", "DEBUG:"},
        {"Bluetooth enabled, discovery started", "discovery"},
        {"<<0:T10007:25:R=-090.000;Ok;Ok:1111:>>", "", false, Type::SamplingMessage},
        {"Firmware Update Ok", "", false, Type::SamplingMessage},
        {"Firmware Update Ok", "", true, Type::FirmwareUpgradeMessage},
        {"<<0:T10007:25:Y=1.0:1111:>>", "", true, Type::SamplingMessage},
    };
    for (const auto& c : cases) {
        const auto kind = MessageReceiver::ClassifyMessage(QString::fromLatin1(c.line), c.upgrade);
        EXPECT_EQ(kind.messageType, c.type) << c.line;
        EXPECT_EQ(kind.variant, QLatin1String(c.variant)) << c.line;
    }
    EXPECT_EQ(MessageReceiver::connectionHeaders().size(), 13);
}

TEST_F(MessageReceiverTest, StartBindsThePluginAndFollowsTheUnitFilter) {
    receiver.Start();
    EXPECT_EQ(
        plugin.calls,
        (QStringList{QStringLiteral("GetInstance(MessageReceiver,0)"),
                     QStringLiteral("A_SetupRxCallback(HandleMessage)"),
                     QStringLiteral("A_ComDebugOn(false)"),
                     QStringLiteral("A_SetUnitFilter(^QX-BT-\\d{5}$;^QX-Vy[MS]\\d{1,2}-\\d{5}$;"
                                    "^QX-[MS]\\d{1,2}-\\d{5}$;TOLV;QX-K4)")}));
    plugin.calls.clear();
    model.SetBluetoothFilter({QStringLiteral("TOLV")});
    EXPECT_EQ(plugin.calls, QStringList{QStringLiteral("A_SetUnitFilter(TOLV)")});
}

TEST_F(MessageReceiverTest, LinesArriveAfterTheCallThatCausedThem) {
    start();
    plugin.postConnected = true;
    addUnit(QStringLiteral("QX-S7-11007"))->SetSocket(1);
    plugin.foundDevices = {QStringLiteral("QX-S7-11007;BB:01")};
    ASSERT_TRUE(MessageSender::Connect(QStringLiteral("QX-S7-11007"), 1));
    EXPECT_FALSE(sensor(QStringLiteral("QX-S7-11007"))->IsConnected());
    deliver();
    EXPECT_TRUE(sensor(QStringLiteral("QX-S7-11007"))->IsConnected());
}

TEST_F(MessageReceiverTest, OnlyThePluginsTimeoutNoticeResendsTheLastCommand) {
    start();
    line(QStringLiteral("timeout 2"));  // nothing was sent yet: nothing to repeat
    EXPECT_TRUE(plugin.sent.empty());

    const SensorPtr m = addUnit(QStringLiteral("QX-M7-10007"));
    m->SetSocket(2);
    MessageSender::SendMessage(QStringLiteral("G(R)"), m);
    for (const char* text : {"DEBUG: read timeout", "WARNING: timeout on socket 2",
                             "<<0:T10007:25:Meta.timeout=1:1111:>>"})
        line(QString::fromLatin1(text));
    EXPECT_EQ(plugin.sent.size(), 1u);
    EXPECT_EQ(sampler.calls,
              QStringList{QStringLiteral("reply <<0:T10007:25:Meta.timeout=1:1111:>>")});

    line(QStringLiteral("timeout 2"));
    ASSERT_EQ(plugin.sent.size(), 2u);
    EXPECT_EQ(plugin.sent[1].first, QStringLiteral("<<T10007:0:5:G(R):7931:>>"));

    // During a firmware upgrade the notice belongs to the upgrade.
    FirmwareUpgrade::isActive = true;
    QSignalSpy upgrade(&receiver, &MessageReceiver::OnFwUpgradeReceived);
    line(QStringLiteral("timeout 2"));
    line(QStringLiteral("Firmware Update Ok"));
    EXPECT_EQ(plugin.sent.size(), 2u);
    ASSERT_EQ(upgrade.count(), 2);
    EXPECT_EQ(upgrade[1][0].toString(), QStringLiteral("Firmware Update Ok"));
}

TEST_F(MessageReceiverTest, AdapterStateNotices) {
    start();
    QString stateAtFilter;
    plugin.onCall = [&](const QString& call) {
        if (call.startsWith(u"A_SetUnitFilter"))
            stateAtFilter = QVariant::fromValue(model.BluetoothConnectionState).toString();
    };
    model.BluetoothConnectionState = ConnectionState::BT_OFF;
    line(QStringLiteral("BT state: on"));
    // The bridge is made again and the filter passed on before the state is BT_ON.
    EXPECT_EQ(plugin.calls.value(0), QStringLiteral("GetInstance(MessageReceiver,0)"));
    EXPECT_TRUE(plugin.calls.last().startsWith(u"A_SetUnitFilter("));
    EXPECT_EQ(stateAtFilter, QStringLiteral("BT_OFF"));
    EXPECT_EQ(model.BluetoothConnectionState, ConnectionState::BT_ON);

    const struct {
        const char* line;
        ConnectionState state;
    } cases[] = {
        {"BT state: off", ConnectionState::BT_OFF},
        {"Bluetooth enabled", ConnectionState::BT_ON},
        {"Error: Bluetooth adapter not available", ConnectionState::BT_NOT_AVAILABLE},
        {"Error: Bluetooth not enabled", ConnectionState::BT_OFF},
        {"ERROR: Bluetooth adapter not available", ConnectionState::BT_OFF},
        {"Error: something else", ConnectionState::BT_OFF},
    };
    for (const auto& c : cases) {
        line(QString::fromLatin1(c.line));
        EXPECT_EQ(model.BluetoothConnectionState, c.state) << c.line;
    }
    EXPECT_TRUE(plugin.calls.contains(QStringLiteral("requestBT()")));
}

TEST_F(MessageReceiverTest, BluetoothEnabledStartsTheScansTheChosenUnitsNeed) {
    start();
    const struct {
        QStringList selected;
        QStringList calls;
    } cases[] = {
        {{QString(), QString()},
         {QStringLiteral("A_startDiscovery()"), QStringLiteral("A_startBleDiscovery()")}},
        {{QStringLiteral("QX-M7-10007")},
         {QStringLiteral("A_startDiscovery()"), QStringLiteral("A_startBleDiscovery()")}},
        {{QStringLiteral("QX-M7-10007"), QStringLiteral("QX-S7-11007")},
         {QStringLiteral("A_startBleDiscovery()")}},
        {{QStringLiteral("QX-VyM4-12345"), QStringLiteral("TOLV-0987-1")},
         {QStringLiteral("A_startDiscovery()")}},
        {{QStringLiteral("QX-VyM4-12345"), QStringLiteral("QX-S9-11009")},
         {QStringLiteral("A_startDiscovery()"), QStringLiteral("A_startBleDiscovery()")}},
    };
    for (const auto& c : cases) {
        plugin.calls.clear();
        model.SetSelectedSensors(c.selected);
        line(QStringLiteral("Bluetooth enabled"));
        EXPECT_EQ(plugin.calls, c.calls) << c.selected.join(u',').toStdString();
    }

    // In talkative mode the start waits in the send queue.
    plugin.calls.clear();
    queue.Start();
    model.TalkativeBluetooth = true;
    line(QStringLiteral("Bluetooth enabled"));
    EXPECT_TRUE(plugin.calls.isEmpty());
    ASSERT_EQ(BluetoothQueue::messageList().size(), 1);
    EXPECT_EQ(BluetoothQueue::messageList()[0].Type, BluetoothQueue::MessageTypes::STARTDISCOVERY);
}

TEST_F(MessageReceiverTest, DiscoveryAndFoundNotices) {
    start();
    const struct {
        const char* line;
        CommState state;
    } cases[] = {
        {"discovery started", CommState::DISCOVERY_ONGOING},
        {"discovery paused", CommState::DISCOVERY_ONGOING},
        {"discovery finished", CommState::SAMPLE_READY},
        {"discovery started", CommState::DISCOVERY_ONGOING},
        {"discovery cancelled", CommState::SAMPLE_READY},
    };
    for (const auto& c : cases) {
        line(QString::fromLatin1(c.line));
        EXPECT_EQ(model.bluetoothCommState(), c.state) << c.line;
    }

    line(QStringLiteral("found bt:QX-M9-12345;00:11:22:33:44:55"));
    line(QStringLiteral("found bt:Headset;00:11:22:33:44:66"));
    line(QStringLiteral("found bt:TOLV-0987-1;"));
    line(QStringLiteral("found bt:QX-M9-12345;00:11:22:33:44:77"));  // same name again
    ASSERT_EQ(model.DiscoveredSensors().size(), 2);
    EXPECT_EQ(model.DiscoveredSensors()[0]->GetName(), QStringLiteral("QX-M9-12345"));
    EXPECT_EQ(model.DiscoveredSensors()[0]->GetHardwareAddress(),
              QStringLiteral("00:11:22:33:44:55"));
    EXPECT_EQ(&model.DiscoveredSensors()[0]->GetDeviceType(), &DeviceType::M);
    EXPECT_EQ(model.DiscoveredSensors()[0]->GetSensorStatus(), S::BT_FOUND | S::SELECTABLE);
    EXPECT_EQ(model.DiscoveredSensors()[1]->GetName(), QStringLiteral("TOLV-0987-1"));
    EXPECT_EQ(model.DiscoveredSensors()[1]->GetHardwareAddress(), QString());
}

TEST_F(MessageReceiverTest, SocketNotices) {
    start();
    platform::LogCapture cap;
    const SensorPtr s = addUnit(QStringLiteral("QX-S7-11007"));
    s->SetSocket(1);
    s->SetStatus(S::CONNECTING | S::SELECTED);
    QSignalSpy connected(&SensorList::events(), &SensorListEvents::OnSensorConnected);

    line(QStringLiteral("connected socket x"));
    EXPECT_TRUE(cap.contains(
        QStringLiteral("Socket connected, but could not parse socket from string [ x]")));
    line(QStringLiteral("connected socket 1"));
    EXPECT_TRUE(cap.contains(QStringLiteral("Connected socket 1")));
    EXPECT_EQ(s->GetSensorStatus(), S::CONNECTED | S::SELECTED);
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(sampler.calls, (QStringList{QStringLiteral("battery"), QStringLiteral("version")}));

    line(QStringLiteral("connect socket failed"));
    EXPECT_TRUE(cap.contains(
        QStringLiteral("Socket connection failed, but could not parse socket from string []")));
    line(QStringLiteral("connect socket failed on 1"));
    EXPECT_TRUE(cap.contains(QStringLiteral("Socket connection failed on socket: 1")));
    EXPECT_EQ(s->GetSocket(), -1);
    EXPECT_EQ(s->GetSensorStatus(), S::CONNECTION_FAILED | S::SELECTED);
    line(QStringLiteral("connect socket failed 2"));
    EXPECT_EQ(model.BluetoothLog, (QStringList{QStringLiteral("SetSensorConnectFailed:QX-S7-11007"),
                                               QStringLiteral("SetSensorConnectFailed:")}));
    EXPECT_TRUE(cap.contains(QStringLiteral("Found no matching sensor for socket:2")));
}

TEST_F(MessageReceiverTest, AnMUnitThatComesOrGoesTellsTheCalculationsItsGeneration) {
    start();
    const SensorPtr m = addUnit(QStringLiteral("QX-M9-10009"));
    m->SetSocket(2);
    m->SetStatus(S::CONNECTING | S::SELECTED);
    QSignalSpy changed(&MUnitGeneration::instance(), &MUnitGeneration::Changed);
    line(QStringLiteral("connected socket 2"));
    EXPECT_TRUE(MUnitGeneration::instance().IsGX9());
    EXPECT_EQ(platform::Preferences::instance().GetString(QStringLiteral("CashedDeviceType")),
              QStringLiteral("GX9"));
    line(QStringLiteral("disconnected bt:AA:09;QX-M9-10009;2"));
    EXPECT_FALSE(MUnitGeneration::instance().IsGX9());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(MessageReceiverTest, AStrayConnectionIsDroppedByItsSocket) {
    start();
    platform::LogCapture cap;
    QSignalSpy connected(&SensorList::events(), &SensorListEvents::OnSensorConnected);
    line(QStringLiteral("connected socket 2"));
    EXPECT_TRUE(cap.contains(
        QStringLiteral("zqt Found no matching sensor for socket:2. Disconnecting it.")));
    EXPECT_EQ(plugin.calls, QStringList{QStringLiteral("A_disconnectDevice(,2)")});
    EXPECT_EQ(connected.count(), 0);
}

TEST_F(MessageReceiverTest, BondedListAndIdentityRecord) {
    start();
    platform::LogCapture cap;
    const SensorPtr m = addUnit(QStringLiteral("QX-M7-10007"));
    m->SetSocket(2);
    const SensorPtr s = addUnit(QStringLiteral("QX-S7-04081"));
    line(QStringLiteral("bonded bt:QX-M7-10007;QX-S7-04081;QX-M8-10008"));
    EXPECT_EQ(m->GetSensorStatus(), S::CONNECTED | S::SELECTABLE);
    EXPECT_EQ(s->GetSensorStatus(), S::BONDED | S::SELECTABLE);
    EXPECT_EQ(commStates.value(0), CommState::DISCOVERY_QUERY_BONDED_DONE);
    EXPECT_TRUE(cap.contains(QStringLiteral("btconn unhandled bt bonded message")));

    line(QStringLiteral("<<0:T04081:25:Meta.Teds=[800004081 QRB 0 0.1 S Y,R,L]:1111:>>"));
    EXPECT_EQ(&s->GetDeviceType(), &DeviceType::S);
    EXPECT_EQ(s->GetAddress(), QStringLiteral("T04081"));
    EXPECT_TRUE(s->IsConnected());
    line(QStringLiteral("<<0:T10007:25:Meta.Teds=800010007:1111:>>"));  // no record: ignored
    EXPECT_EQ(&m->GetDeviceType(), &DeviceType::M);
}

TEST_F(MessageReceiverTest, DisconnectNoticeNamesTheUnitBetweenItsSeparators) {
    start();
    for (const char* text :
         {"disconnected bt:AA:01;QX-M7-10007;2", "disconnected bt: QX-S7-11007 "}) {
        // Chosen units: one that disconnects has lost its link and leaves the list.
        for (const char* name : {"QX-M7-10007", "QX-S7-11007"})
            addUnit(QLatin1String(name))->SetStatus(S::SELECTED | S::CONNECTED);
        model.SetLaserHit(true);
        model.SetLaserHitM(true);
        model.SetLaserHitS(true);
        line(QString::fromLatin1(text));
        EXPECT_FALSE(model.laserHit() || model.laserHitM() || model.laserHitS()) << text;
        EXPECT_EQ(model.DiscoveredSensors().size(), 1) << text;
    }
    EXPECT_EQ(model.BluetoothLog,
              (QStringList{QStringLiteral("SetSensorDisconected:QX-M7-10007"),
                           QStringLiteral("SetSensorDisconected:QX-S7-11007")}));

    // A unit the user let go stays listed as found, without its socket.
    const SensorPtr letGo = addUnit(QStringLiteral("QX-S9-11009"));
    letGo->SetSocket(1);
    letGo->SetStatus(S::DISCONNECTING | S::SELECTABLE);
    QSignalSpy disconnected(&SensorList::events(), &SensorListEvents::OnSensorDisconnected);
    line(QStringLiteral("disconnected bt:CC:09;QX-S9-11009;1"));
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_TRUE(model.DiscoveredSensors().contains(letGo));
    EXPECT_EQ(letGo->GetSensorStatus(), S::BT_FOUND | S::SELECTABLE);
    EXPECT_EQ(letGo->GetSocket(), -1);
}

TEST_F(MessageReceiverTest, DelayedBluetoothRequestWaitsOneSecond) {
    start();
    platform::FrameLoop::instance().start(receiver.delayedRequestBluetooth(), &receiver);
    run(0.9);
    EXPECT_TRUE(plugin.calls.isEmpty());
    run(0.2);
    EXPECT_EQ(plugin.calls, QStringList{QStringLiteral("requestBT()")});
}

TEST_F(MessageReceiverTest, ApiLevelOfTheOperatingSystem) {
    const struct {
        const char* description;
        int level;  // -1: none
    } cases[] = {
        {"Android OS 11 / API-30 (RP1A.200720.012/7005)", 30},
        {"Android OS 12 / API-31 (SP1A)", 31},
        {"Android OS 9 / API-9 (PPR1)", 9},
        {"Debian GNU/Linux 12 (bookworm)", -1},
        {"Windows 11 Version 22H2", -1},
        {"macOS-", -1},
        {"", -1},
    };
    for (const auto& c : cases) {
        const auto level = MessageReceiver::ParseApiLevel(QString::fromLatin1(c.description));
        EXPECT_EQ(level.value_or(-1), c.level) << c.description;
    }

    platform::LogCapture cap;
    receiver.osDescription = QStringLiteral("Android OS 11 / API-30 (RP1A)");
    receiver.Start();
    EXPECT_TRUE(
        cap.contains(QStringLiteral("System API level: 30. Requesting location permission.")));
    cap.clear();
    receiver.osDescription = QStringLiteral("Linux 6.1.0-13-amd64");
    receiver.Start();
    EXPECT_EQ(cap.indexOf(QStringLiteral("System API level: 13. Requesting location permission.")),
              -1);
}

// A whole connection as the plug-in reports it: the adapter comes on, discovery
// finds the units, the user picks them, both sockets connect, then the M unit's link
// is lost and discovery starts again.
TEST_F(MessageReceiverTest, TranscriptOfAConnection) {
    ConnectionController controller;
    controller.Start();
    start();
    plugin.foundDevices = {QStringLiteral("QX-S7-11007;BB:01"),
                           QStringLiteral("QX-M7-10007;AA:01")};
    platform::LogCapture cap;

    line(QStringLiteral("Bluetooth enabled"));
    Context::DoAction(Actions::ID::StartDiscovery);  // as the settings drawer does
    line(QStringLiteral("discovery started"));
    line(QStringLiteral("found bt:QX-S7-11007;BB:01"));
    line(QStringLiteral("found bt:QX-M7-10007;AA:01"));
    line(QStringLiteral("found bt:Speaker;CC:01"));
    EXPECT_EQ(model.bluetoothCommState(), CommState::DISCOVERY_ONGOING);

    Context::DoAction(Actions::ID::ToggleSensorIndex, 0);
    EXPECT_EQ(model.bluetoothCommState(), CommState::DISCOVERY_ONGOING);  // one of two found
    Context::DoAction(Actions::ID::ToggleSensorIndex, 1);
    EXPECT_EQ(model.bluetoothCommState(), CommState::DISCOVERY_CANCELLING);
    line(QStringLiteral("discovery cancelled"));

    const SensorPtr s = sensor(QStringLiteral("QX-S7-11007"));
    const SensorPtr m = sensor(QStringLiteral("QX-M7-10007"));
    EXPECT_EQ(s->GetSocket(), 1);
    EXPECT_EQ(m->GetSocket(), 2);
    EXPECT_EQ(s->GetSensorStatus(), S::CONNECTING | S::SELECTED);
    EXPECT_EQ(SensorList::GetCurrentSensorConfiguration(), SensorConfiguration::NONE);

    line(QStringLiteral("connected socket 1"));
    line(QStringLiteral("connected socket 2"));
    EXPECT_EQ(SensorList::GetCurrentSensorConfiguration(), SensorConfiguration::S_M);
    EXPECT_EQ(SensorList::GetSensorFromDeviceType(DeviceType::M), m);
    EXPECT_EQ(platform::Preferences::instance().GetString(QStringLiteral("CashedDeviceType")),
              QStringLiteral("GX7ADV"));
    EXPECT_EQ(model.SensorStatuses(),
              (QList<SensorStatus>{S::CONNECTED | S::SELECTED, S::CONNECTED | S::SELECTED}));

    line(QStringLiteral("disconnected bt:AA:01;QX-M7-10007;2"));
    EXPECT_TRUE(cap.contains(
        QStringLiteral("tamrik bt Sensor connection lost. Removing from DiscoveredSensors.")));
    EXPECT_EQ(model.DiscoveredSensors(), SensorPtrList{s});
    EXPECT_EQ(model.bluetoothCommState(), CommState::DISCOVERY_STARTING);

    EXPECT_EQ(plugin.calls,
              (QStringList{
                  QStringLiteral("A_startDiscovery()"), QStringLiteral("A_startBleDiscovery()"),
                  QStringLiteral("A_startDiscovery()"), QStringLiteral("A_startBleDiscovery()"),
                  QStringLiteral("A_cancelDiscovery()"), QStringLiteral("A_connectDevice(BB:01,1)"),
                  QStringLiteral("A_connectDevice(AA:01,2)"), QStringLiteral("A_startDiscovery()"),
                  QStringLiteral("A_startBleDiscovery()")}));
    EXPECT_EQ(
        commStates,
        (QList<CommState>{CommState::DISCOVERY_QUERY_BONDED, CommState::DISCOVERY_QUERY_BONDED_DONE,
                          CommState::DISCOVERY_STARTING, CommState::DISCOVERY_ONGOING,
                          CommState::DISCOVERY_CANCELLING, CommState::SAMPLE_READY,
                          CommState::DISCOVERY_QUERY_BONDED, CommState::DISCOVERY_QUERY_BONDED_DONE,
                          CommState::DISCOVERY_STARTING}));
    EXPECT_EQ(model.CurrentSamplingState(), SamplingState::SAMPLING);
}

}  // namespace
