/*
 * Follows Bluetooth commands from MessageSender through the BluetoothService bridge to the
 * fixture's plug-in, which records the calls it receives. MessageSender wraps a payload in a
 * frame, takes the socket from the unit and remembers the last command. The bridge finds a
 * device's address by its name and turns trouble in the plug-in into a return value and a log
 * line. Most tests call bindTransport() first, then compare the whole of plugin.calls, so an
 * extra, missing or reordered call fails them.
 */
#include <QSignalSpy>
#include <stdexcept>

#include "core/sensors/SensorImpl.h"
#include "platform/Log.h"
#include "tests/units/UnitsFixture.h"
#include "units/FirmwareUpgrade.h"
#include "units/MessageSender.h"

namespace {

using testsupport::UnitsFixture;
using ConnectionState = AppModel::ConnectionState;

// Adds no state of its own: plugin, model and bindTransport() are inherited from UnitsFixture.
class TransportTest : public UnitsFixture {};

// Calls CreateBTInstance() directly instead of bindTransport(), because the calls made while
// binding are what is checked here. The order counts: the instance is obtained before the receive
// callback and the debug flag are set on it.
TEST_F(TransportTest, CreatingTheBridgeBindsThePluginToTheReceiver) {
    platform::LogCapture cap;
    Bluetooth::service().CreateBTInstance(QStringLiteral("MessageReceiver"));
    EXPECT_TRUE(cap.contains(QStringLiteral(
        "AndroidBluetoothService:Android BT Service Creating BT instance for MessageReceiver")));
    EXPECT_EQ(plugin.calls, (QStringList{QStringLiteral("GetInstance(MessageReceiver,0)"),
                                         QStringLiteral("A_SetupRxCallback(HandleMessage)"),
                                         QStringLiteral("A_ComDebugOn(false)")}));
    EXPECT_EQ(plugin.receiverName(), QStringLiteral("MessageReceiver"));
}

TEST_F(TransportTest, DiscoveryCallsAndTheirResults) {
    bindTransport();
    BluetoothService& bt = Bluetooth::service();
    // With neither kind of scan requested there is nothing to start, which counts as success. The
    // empty record also shows that bindTransport() leaves no calls of its own behind, which the
    // exact comparisons in the other tests rely on.
    EXPECT_TRUE(bt.StartDiscovery(false, false));
    EXPECT_TRUE(plugin.calls.isEmpty());

    const struct {
        bool classicOk, bleOk, expected;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    // The result is true only if both scans start, but a failed classic scan must not stop the BLE
    // one from being tried. In the case {false, true, false} both calls are still recorded
    // although the result is false.
    for (const auto& c : cases) {
        plugin.calls.clear();
        plugin.classicResult = c.classicOk;
        plugin.bleResult = c.bleOk;
        EXPECT_EQ(bt.StartDiscovery(true, true), c.expected);
        EXPECT_EQ(plugin.calls, (QStringList{QStringLiteral("A_startDiscovery()"),
                                             QStringLiteral("A_startBleDiscovery()")}));
    }
    plugin.calls.clear();
    // The last case left bleResult false, so it is set back before BLE is requested alone.
    plugin.bleResult = true;
    EXPECT_TRUE(bt.StartDiscovery(false, true));
    EXPECT_EQ(plugin.calls, QStringList{QStringLiteral("A_startBleDiscovery()")});
    plugin.cancelResult = false;
    EXPECT_FALSE(bt.CancelDiscovery());
}

TEST_F(TransportTest, UnitsAreAddressedThroughTheFoundDeviceList) {
    bindTransport();
    BluetoothService& bt = Bluetooth::service();
    // Two entries share a name, so the name alone does not identify a unit. Each entry is
    // "name;address" and the entries are joined with the same semicolon, so in the string from
    // GetFoundDevices() names and addresses alternate.
    plugin.foundDevices = {QStringLiteral("QX-M7-10007;AA:01"), QStringLiteral("QX-M7-10007;AA:02"),
                           QStringLiteral("QX-S7-11007;BB:01")};
    EXPECT_EQ(bt.GetFoundDevices(),
              QStringLiteral("QX-M7-10007;AA:01;QX-M7-10007;AA:02;QX-S7-11007;BB:01"));

    EXPECT_TRUE(bt.ConnectDevice(QStringLiteral("QX-M7-10007"), 2));  // the first of the name
    EXPECT_TRUE(bt.ConnectDevice(QStringLiteral("QX-M7-10007"), 2, QStringLiteral("AA:02")));
    EXPECT_FALSE(bt.ConnectDevice(QStringLiteral("QX-M7-10007"), 2, QStringLiteral("CC:99")));
    EXPECT_TRUE(bt.DisconnectDevice(QStringLiteral("QX-S7-11007"), 1));
    EXPECT_TRUE(bt.BondDevice(QStringLiteral("QX-S7-11007")));
    // A name that is not in the list, or an empty one, gives false without reaching the plug-in,
    // as does the unmatched address above. That is why the record holds four calls for eight
    // requests.
    EXPECT_FALSE(bt.ConnectDevice(QStringLiteral("QX-S9-11009"), 1));
    EXPECT_FALSE(bt.DisconnectDevice(QString(), 1));
    EXPECT_FALSE(bt.BondDevice(QStringLiteral("QX-S9")));
    EXPECT_EQ(plugin.calls, (QStringList{QStringLiteral("A_connectDevice(AA:01,2)"),
                                         QStringLiteral("A_connectDevice(AA:02,2)"),
                                         QStringLiteral("A_disconnectDevice(BB:01,1)"),
                                         QStringLiteral("A_bondDevice(BB:01)")}));
}

TEST_F(TransportTest, PassThroughCalls) {
    bindTransport();
    BluetoothService& bt = Bluetooth::service();
    bt.SetBtUnitFilter({});
    bt.SetBtUnitFilter({QStringLiteral("TOLV"), QStringLiteral("QX-K4")});
    // The bridge sends the text as it is given; framing is done earlier, in MessageSender.
    EXPECT_EQ(bt.SendCommand(QStringLiteral("<<x>>"), 2), QStringLiteral("Ack"));
    // Disconnecting by socket uses the same plug-in call as disconnecting a device, with the
    // address left empty.
    EXPECT_TRUE(bt.DisconnectSocket(1));
    EXPECT_TRUE(bt.RequestLocationTurnOn());
    bt.RequestBluetooth();
    EXPECT_EQ(bt.GetBuildTime(), QStringLiteral("FakeBuildTime"));
    // Unbonding reports false and opening serial ports reports true without any plug-in call, so
    // neither appears in the list below.
    EXPECT_FALSE(bt.UnbondDevice(QStringLiteral("QX-S7-11007")));
    EXPECT_TRUE(bt.OpenSerialPorts());
    EXPECT_EQ(
        plugin.calls,
        (QStringList{QStringLiteral("A_SetUnitFilter()"),
                     QStringLiteral("A_SetUnitFilter(TOLV;QX-K4)"),
                     QStringLiteral("A_sendCommand(<<x>>,2)"),
                     QStringLiteral("A_disconnectDevice(,1)"), QStringLiteral("requestLocation()"),
                     QStringLiteral("requestBT()"), QStringLiteral("A_GetBuildTime()")}));
}

TEST_F(TransportTest, WithoutABoundPluginEveryCallFailsQuietly) {
    platform::LogCapture cap;
    BluetoothService& bt = Bluetooth::service();  // never bound
    EXPECT_FALSE(bt.StartDiscovery(true, true));
    EXPECT_FALSE(bt.ConnectDevice(QStringLiteral("QX-M7-10007"), 2));
    // A failed send gives an empty string where a successful one gives "Ack", so callers can tell
    // them apart.
    EXPECT_EQ(bt.SendCommand(QStringLiteral("G(R)"), 2), QString());
    EXPECT_TRUE(plugin.calls.isEmpty());
    EXPECT_TRUE(
        cap.contains(QStringLiteral("tamrik bt No Bluetooth plug-in bound for SendCommand")));

    // No plug-in at all: the bridge cannot be created, and calls still fail.
    platform::BluetoothPlugin::setInstance(nullptr);
    bt.CreateBTInstance(QStringLiteral("MessageReceiver"));
    EXPECT_FALSE(bt.CancelDiscovery());
    EXPECT_EQ(bt.GetFoundDevices(), QString());
    EXPECT_TRUE(cap.contains(QStringLiteral("tamrik bt No Bluetooth plug-in for MessageReceiver")));
}

TEST_F(TransportTest, APluginThatThrowsGivesAFailureAndALogLine) {
    bindTransport();
    platform::LogCapture cap;
    // Set after bindTransport(), since binding makes plug-in calls too and would fail, as the end
    // of this test shows. The exception carries the text of the call, which is how the call gets
    // into the expected log lines.
    plugin.onCall = [](const QString& call) { throw std::runtime_error(call.toStdString()); };
    plugin.foundDevices = {QStringLiteral("QX-M7-10007;AA:01")};
    BluetoothService& bt = Bluetooth::service();
    EXPECT_EQ(bt.SendCommand(QStringLiteral("G(R)"), 2), QString());
    EXPECT_FALSE(bt.ConnectDevice(QStringLiteral("QX-M7-10007"), 2));
    EXPECT_FALSE(bt.StartDiscovery(true, true));
    // Returns nothing, so the check is simply that the exception does not escape the bridge.
    bt.SetBtUnitFilter({QStringLiteral("TOLV")});
    EXPECT_TRUE(cap.contains(QStringLiteral(
        "tamrik bt SendCommand failed in the Bluetooth plug-in: A_sendCommand(G(R),2)")));
    EXPECT_TRUE(cap.contains(QStringLiteral(
        "tamrik bt ConnectDevice failed in the Bluetooth plug-in: A_connectDevice(AA:01,2)")));
    bt.CreateBTInstance(QStringLiteral("MessageReceiver"));  // the binding fails too
    EXPECT_TRUE(cap.contains(QStringLiteral("tamrik bt No Bluetooth plug-in for MessageReceiver")));
}

TEST_F(TransportTest, FramesCarryAddressLengthPayloadAndTheCheckField) {
    bindTransport();
    const auto m = std::make_shared<SensorImpl>(QStringLiteral("QX-M7-10007"), 2, DeviceType::M);
    EXPECT_EQ(MessageSender::SendMessage(QStringLiteral("G(Battery.Percent)"), m),
              QStringLiteral("Ack"));
    ASSERT_EQ(plugin.sent.size(), 1u);
    // The length field is the payload's length plus one: G(Battery.Percent) has 18 characters and
    // gives 19, and the empty message below gives 1. The address takes its digits from the end of
    // the unit's name.
    EXPECT_EQ(plugin.sent[0].first, QStringLiteral("<<T10007:0:19:G(Battery.Percent):7931:>>"));
    EXPECT_EQ(plugin.sent[0].second, 2);
    // The bare payload is remembered, not the frame built from it.
    EXPECT_EQ(MessageSender::lastSentMessage(), QStringLiteral("G(Battery.Percent)"));
    EXPECT_EQ(MessageSender::lastSentSensor(), m);

    const struct {
        const char* message;
        const char* frame;
    } cases[] = {
        {"", "<<T10007:0:1::7931:>>"},
        {"G(R);S(Shutter);S(Laser.On)", "<<T10007:0:28:G(R);S(Shutter);S(Laser.On):7931:>>"},
        {"<<FFF:0:16:S(YX.SweepStop):7931:>>", "<<FFF:0:16:S(YX.SweepStop):7931:>>"},
    };
    // A message that already is a frame comes back unchanged, keeping its own FFF address instead
    // of receiving the unit's.
    for (const auto& c : cases) {
        EXPECT_EQ(MessageSender::ComposeMessage(QString::fromLatin1(c.message), *m),
                  QString::fromLatin1(c.frame));
    }
    EXPECT_EQ(MessageSender::ComposeFrame(QStringLiteral("FFF"), QStringLiteral("G(Y.SweepFit)")),
              QStringLiteral("<<FFF:0:14:G(Y.SweepFit):7931:>>"));
}

TEST_F(TransportTest, NothingIsSentWithoutAdapterUnitOrSocket) {
    bindTransport();
    platform::LogCapture cap;
    EXPECT_EQ(MessageSender::ResendLastMessage(), QString());  // nothing sent yet
    const auto s = std::make_shared<SensorImpl>(QStringLiteral("QX-S7-11007"), -1, DeviceType::S);
    EXPECT_EQ(MessageSender::SendMessage(QStringLiteral("G(R)"), s), QString());
    EXPECT_TRUE(cap.contains(QStringLiteral("NOT Sending Message [G(R)] on socket [-1]")));
    EXPECT_EQ(MessageSender::SendMessage(QStringLiteral("G(R)"), nullptr), QString());

    // The unit now has a usable socket, so the adapter state alone must stop what follows. Unlike
    // the missing socket, this refusal logs nothing; the capture is cleared first so that the
    // earlier line does not count.
    s->SetSocket(1);
    model.BluetoothConnectionState = ConnectionState::BT_OFF;
    cap.clear();
    EXPECT_EQ(MessageSender::SendMessage(QStringLiteral("G(R)"), s), QString());
    EXPECT_FALSE(MessageSender::Connect(QStringLiteral("QX-S7-11007"), 1));
    MessageSender::StartDiscovery();
    MessageSender::CancelDiscovery();
    MessageSender::Disconnect(QStringLiteral("QX-S7-11007"), 1);
    EXPECT_TRUE(cap.lines().isEmpty());
    EXPECT_TRUE(plugin.calls.isEmpty());
    // Refused messages are not remembered, so a later resend cannot pick one up.
    EXPECT_EQ(MessageSender::lastSentSensor(), nullptr);
}

TEST_F(TransportTest, ResendRepeatsTheLastCommandAndFirmwareUpgradeBlocksDiscoveryStart) {
    bindTransport();
    const auto s = std::make_shared<SensorImpl>(QStringLiteral("QX-S7-11007"), 1, DeviceType::S);
    MessageSender::SendMessage(QStringLiteral("G(Meta.SwVer)"), s);
    EXPECT_EQ(MessageSender::ResendLastMessage(), QStringLiteral("Ack"));
    ASSERT_EQ(plugin.sent.size(), 2u);
    // Resending builds the same frame again for the same unit.
    EXPECT_EQ(plugin.sent[1].first, plugin.sent[0].first);

    plugin.calls.clear();
    FirmwareUpgrade::isActive = true;
    MessageSender::StartDiscovery(true, false);
    // An active upgrade holds back only the start of discovery; cancelling still reaches the
    // plug-in and is the one call recorded.
    MessageSender::CancelDiscovery();
    EXPECT_EQ(plugin.calls, QStringList{QStringLiteral("A_cancelDiscovery()")});
}

}  // namespace
