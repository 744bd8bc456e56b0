/*
 * Follows units from discovery through selection and connection to disconnection, with
 * ConnectionController and BluetoothQueue working against a plug-in that records its calls as
 * text. A test stores the remembered choice, adds units as discovery would and sets a
 * communication state or runs an action; the controller reacts, and the test reads back statuses,
 * sockets and plug-in calls. Normally operations reach the plug-in at once, but in talkative mode
 * they wait in the queue until run() advances the frame clock.
 */
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "tests/units/UnitsFixture.h"
#include "units/BluetoothQueue.h"
#include "units/ConnectionController.h"
#include "units/FirmwareUpgrade.h"
#include "units/RememberedUnits.h"
#include "units/SensorList.h"

namespace {

using testsupport::UnitsFixture;
using CommState = AppModel::CommState;
using SamplingState = AppModel::SamplingState;
using S = SensorStatus;
using MessageTypes = BluetoothQueue::MessageTypes;

class ConnectionControllerTest : public UnitsFixture {
protected:
    ConnectionControllerTest() {
        bindTransport();
        // Set before Start(), so the controller has its queue from its first reaction on.
        controller.BtQueue = &queue;
        controller.Start();
        queue.Start();
        // The plug-in's list writes name;address, while the preferences write name=address and use
        // the semicolon between entries.
        plugin.foundDevices = {QStringLiteral("QX-S7-11007;BB:01"),
                               QStringLiteral("QX-M7-10007;AA:01"),
                               QStringLiteral("QX-M8-10008;AA:02")};
    }

    // The user's earlier choice, as the preferences hold it at start.
    void remember(const QStringList& entries) {
        QStringList names;
        for (const QString& e : entries)
            names << e.section(u'=', 0, 0);
        // Two units are stored as one string, "QX-S7-11007=BB:01;QX-M7-10007=AA:01", while the
        // model gets just the two names. Storing comes first, so code that reacts to the new
        // selection already finds the addresses.
        platform::Preferences::instance().SetString(QLatin1String(RememberedUnits::Key),
                                                    entries.join(u';'));
        model.SetSelectedSensors(names);
    }

    // A unit reported by discovery, as the receiver records it.
    SensorPtr found(const QString& name, const QString& address) {
        // The unit enters the list before its address is set, so reactions to the addition see it
        // without one. The later steps go by name, which is why the tests keep at most one unit of
        // a given name in the list.
        Context::DoAction(Actions::ID::AddDiscoveredSensor, name);
        SensorList::SetHardwareAddress(name, address);
        return sensor(name);
    }

    ConnectionController controller;
    BluetoothQueue queue;
};

TEST_F(ConnectionControllerTest, StartingDiscoveryWalksThroughTheBondedQuery) {
    Context::DoAction(Actions::ID::StartDiscovery);
    // One action passes through all three states without a frame being run.
    EXPECT_EQ(commStates, (QList<CommState>{CommState::DISCOVERY_QUERY_BONDED,
                                            CommState::DISCOVERY_QUERY_BONDED_DONE,
                                            CommState::DISCOVERY_STARTING}));
    EXPECT_EQ(plugin.calls, (QStringList{QStringLiteral("A_startDiscovery()"),
                                         QStringLiteral("A_startBleDiscovery()")}));
    Context::DoAction(Actions::ID::StartDiscovery);  // under way: nothing
    // commStates collects the states passed through, so a size of still 3 means the second start
    // changed nothing.
    EXPECT_EQ(commStates.size(), 3);
    Context::DoAction(Actions::ID::CancelDiscovery);
    EXPECT_EQ(model.bluetoothCommState(), CommState::DISCOVERY_CANCELLING);
    EXPECT_EQ(plugin.calls.last(), QStringLiteral("A_cancelDiscovery()"));
}

// Discovery is cancelled once active units and found favourites add up to two: 0+1 and 1+0 go on,
// 0+2 and 1+1 stop.
TEST_F(ConnectionControllerTest, DiscoveryStopsOnceTheChosenUnitsAreSeen) {
    const struct {
        int activeUnits;
        int favourites;
        CommState after;
    } cases[] = {
        {0, 1, CommState::DISCOVERY_ONGOING},
        {0, 2, CommState::DISCOVERY_CANCELLING},
        {1, 1, CommState::DISCOVERY_CANCELLING},
        {1, 0, CommState::DISCOVERY_ONGOING},
    };
    for (const auto& c : cases) {
        // The list is emptied before the state is set back, so units of the previous row cannot
        // count towards this one.
        model.SetDiscoveredSensors({});
        model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
        remember({QStringLiteral("QX-S7-11007=BB:01"), QStringLiteral("QX-M7-10007=AA:01")});
        if (c.activeUnits) {
            // This unit is not among the remembered ones, so it counts as active and not as a
            // favourite.
            const SensorPtr active = found(QStringLiteral("QX-S9-11009"), QStringLiteral("BB:09"));
            active->SetStatus(S::CONNECTED | S::SELECTED);
            active->SetSocket(1);
        }
        if (c.favourites >= 1)
            found(QStringLiteral("QX-M7-10007"), QStringLiteral("AA:01"));
        if (c.favourites >= 2)
            found(QStringLiteral("QX-S7-11007"), QStringLiteral("BB:01"));
        // In the row with one favourite this is the second unit in the list, yet discovery must go
        // on.
        found(QStringLiteral("QX-M8-10008"), QStringLiteral("AA:02"));  // not a favourite
        EXPECT_EQ(model.bluetoothCommState(), c.after)
            << c.activeUnits << " active, " << c.favourites;
    }
}

TEST_F(ConnectionControllerTest, SampleReadyConnectsTheSelectedUnitsInListOrder) {
    remember({QStringLiteral("QX-S7-11007=BB:01"), QStringLiteral("QX-M7-10007=AA:01")});
    const SensorPtr s = found(QStringLiteral("QX-S7-11007"), QStringLiteral("BB:01"));
    const SensorPtr m = found(QStringLiteral("QX-M7-10007"), QStringLiteral("AA:01"));
    const SensorPtr other = found(QStringLiteral("QX-M8-10008"), QStringLiteral("AA:02"));
    // Makes sure that the SAMPLING checked at the end results from the state change below.
    ASSERT_EQ(model.CurrentSamplingState(), SamplingState::IDLE);
    model.SetBluetoothCommState(CommState::SAMPLE_READY);

    // Sockets are handed out from 1 upwards in the order of the unit list.
    EXPECT_EQ(s->GetSocket(), 1);
    EXPECT_EQ(m->GetSocket(), 2);
    // CONNECTING takes the place of BT_FOUND, while the SELECTED flag stays.
    EXPECT_EQ(s->GetSensorStatus(), S::CONNECTING | S::SELECTED);
    EXPECT_EQ(m->GetSensorStatus(), S::CONNECTING | S::SELECTED);
    // The M role is taken, so the other M unit is redundant.
    EXPECT_EQ(other->GetSensorStatus(), S::BT_FOUND | S::REDUNDANT);
    EXPECT_EQ(plugin.calls, (QStringList{QStringLiteral("A_connectDevice(BB:01,1)"),
                                         QStringLiteral("A_connectDevice(AA:01,2)")}));
    // The model's status list is brought up to date in the same step, one entry per unit in list
    // order.
    EXPECT_EQ(model.SensorStatuses(),
              (QList<SensorStatus>{S::CONNECTING | S::SELECTED, S::CONNECTING | S::SELECTED,
                                   S::BT_FOUND | S::REDUNDANT}));
    // The drawer is closed, so sampling starts.
    EXPECT_EQ(model.CurrentSamplingState(), SamplingState::SAMPLING);
    EXPECT_EQ(model.bluetoothCommState(), CommState::SAMPLE_READY);
}

TEST_F(ConnectionControllerTest, AHeldSocketIsNotGivenAgain) {
    remember({QStringLiteral("QX-S7-11007=BB:01"), QStringLiteral("QX-M7-10007=AA:01")});
    const SensorPtr s = found(QStringLiteral("QX-S7-11007"), QStringLiteral("BB:01"));
    s->SetSocket(1);
    s->SetStatus(S::CONNECTED);
    const SensorPtr m = found(QStringLiteral("QX-M7-10007"), QStringLiteral("AA:01"));
    model.SetBluetoothCommState(CommState::SAMPLE_READY);
    EXPECT_EQ(s->GetSocket(), 1);
    // Socket 1 is still held by the S unit, so M gets the next one, and only M is connected.
    EXPECT_EQ(m->GetSocket(), 2);
    EXPECT_EQ(plugin.calls, QStringList{QStringLiteral("A_connectDevice(AA:01,2)")});

    // Firmware upgrades hold connecting.
    FirmwareUpgrade::isActive = true;
    // Without a socket M is no longer passed over for holding one, so the upgrade flag has to be
    // what stops the connect.
    m->SetSocket(-1);
    plugin.calls.clear();
    model.SetBluetoothCommState(CommState::SAMPLE_READY);
    EXPECT_TRUE(plugin.calls.isEmpty());
}

TEST_F(ConnectionControllerTest, ADeselectedUnitIsDisconnectedOnceInTheNextStep) {
    remember({QStringLiteral("QX-S7-11007=BB:01")});
    const SensorPtr s = found(QStringLiteral("QX-S7-11007"), QStringLiteral("BB:01"));
    s->SetSocket(1);
    s->SetStatus(S::CONNECTED | S::SELECTED);
    model.SetSelectedSensors({QString(), QString()});  // the user picked it off the list
    // Changing the selection does not disconnect by itself; that waits for the next SAMPLE_READY.
    EXPECT_TRUE(s->IsConnected());
    model.SetBluetoothCommState(CommState::SAMPLE_READY);
    EXPECT_EQ(s->GetSensorStatus(), S::DISCONNECTING | S::SELECTABLE);
    EXPECT_EQ(plugin.calls, QStringList{QStringLiteral("A_disconnectDevice(BB:01,1)")});
    // The unit is already DISCONNECTING, so repeating the state must not send a second disconnect.
    model.SetBluetoothCommState(CommState::SAMPLE_READY);
    EXPECT_EQ(plugin.calls.size(), 1);
}

TEST_F(ConnectionControllerTest, AFailedConnectRemovesTheUnit) {
    platform::LogCapture cap;
    remember({QStringLiteral("QX-S7-11007=BB:01")});
    // Has to be set before SAMPLE_READY, which makes the connect call that gets this answer.
    plugin.connectResult = false;
    found(QStringLiteral("QX-S7-11007"), QStringLiteral("BB:01"));
    model.SetBluetoothCommState(CommState::SAMPLE_READY);
    EXPECT_TRUE(
        cap.contains(QStringLiteral("tamrik bt Failed to connect sensor QX-S7-11007 to socket 1")));
    // The unit leaves both the unit list and the status list, which keeps the two in step.
    EXPECT_TRUE(model.DiscoveredSensors().isEmpty());
    EXPECT_TRUE(model.SensorStatuses().isEmpty());
}

TEST_F(ConnectionControllerTest, ADeviceThatCopiesARememberedNameIsNotTrusted) {
    remember({QStringLiteral("QX-S7-11007=BB:01"), QStringLiteral("QX-M7-10007=AA:01")});
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    const SensorPtr copy = found(QStringLiteral("QX-M7-10007"), QStringLiteral("EE:66"));
    found(QStringLiteral("QX-S7-11007"), QStringLiteral("BB:01"));
    // Both remembered names are in the list, but a favourite must match by address too. Only the S
    // unit counts, and one is too few to end discovery.
    EXPECT_EQ(SensorList::GetFoundFavourites().size(), 1);
    EXPECT_EQ(model.bluetoothCommState(), CommState::DISCOVERY_ONGOING);

    plugin.foundDevices << QStringLiteral("QX-M7-10007;EE:66");
    model.SetBluetoothCommState(CommState::SAMPLE_READY);
    EXPECT_FALSE(copy->IsSelected());
    EXPECT_EQ(copy->GetSocket(), -1);
    // The copy uses up no socket, so the S unit gets socket 1.
    EXPECT_EQ(plugin.calls, QStringList{QStringLiteral("A_connectDevice(BB:01,1)")});

    // Even if the plug-in lists the copy first, the chosen unit's address is used.
    model.SetDiscoveredSensors({});
    plugin.calls.clear();
    // A lookup by name alone would take EE:66 here, as it comes first.
    plugin.foundDevices = {QStringLiteral("QX-M7-10007;EE:66"),
                           QStringLiteral("QX-M7-10007;AA:01")};
    // The state is still SAMPLE_READY, so finding the unit is enough to connect it. The emptied
    // list holds no sockets, so it gets 1 again.
    const SensorPtr genuine = found(QStringLiteral("QX-M7-10007"), QStringLiteral("AA:01"));
    EXPECT_TRUE(genuine->IsSelected());
    EXPECT_EQ(plugin.calls, QStringList{QStringLiteral("A_connectDevice(AA:01,1)")});
}

TEST_F(ConnectionControllerTest, ChoosingAUnitRemembersItsAddress) {
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    model.SetSettingsDrawerActive(true);
    found(QStringLiteral("QX-S7-11007"), QStringLiteral("BB:01"));
    found(QStringLiteral("QX-M7-10007"), QStringLiteral("AA:01"));
    // The index is the place in the list of discovered units: 1 is the M unit, found second.
    Context::DoAction(Actions::ID::ToggleSensorIndex, 1);
    auto& prefs = platform::Preferences::instance();
    EXPECT_EQ(prefs.GetString(QLatin1String(RememberedUnits::Key)),
              QStringLiteral("QX-M7-10007=AA:01"));
    // The drawer's list shows the choice at once.
    EXPECT_TRUE(sensor(QStringLiteral("QX-M7-10007"))->IsSelected());
    Context::DoAction(Actions::ID::ToggleSensorIndex, 0);
    // The stored order is not the order of choosing: the S unit was chosen last but stands first.
    EXPECT_EQ(prefs.GetString(QLatin1String(RememberedUnits::Key)),
              QStringLiteral("QX-S7-11007=BB:01;QX-M7-10007=AA:01"));

    // A chosen unit that is not in the list keeps its address; a dropped one is gone.
    SensorPtrList listed = model.DiscoveredSensors();
    // Removes the S unit from a local copy; the model's own list keeps it.
    listed.removeFirst();
    // The S unit's address can now come only from the stored entry. The M unit is listed but not
    // among the names passed in, so its entry is dropped.
    RememberedUnits::Remember({QStringLiteral("QX-S7-11007")}, listed);
    EXPECT_EQ(prefs.GetString(QLatin1String(RememberedUnits::Key)),
              QStringLiteral("QX-S7-11007=BB:01"));
}

// A unit that reports no address is never taken from memory, only by the user's
// own choice; one chosen before its address was known is remembered once it is.
TEST_F(ConnectionControllerTest, AUnitWithoutAddressIsConnectedOnlyByTheUsersChoice) {
    const QString name = QStringLiteral("QX-M7-10007");
    // The stored entry has a name but no address after the equals sign.
    remember({name + QStringLiteral("=")});
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    model.SetSettingsDrawerActive(true);
    const SensorPtr silent = found(name, QString());
    controller.TryMakeSelectable(model);
    // The name matches the remembered one, but there is no address to confirm it, so the unit is
    // not picked.
    EXPECT_FALSE(silent->IsSelected());

    // Here the toggle counts as the user's choice, which selects the unit even without an address.
    Context::DoAction(Actions::ID::ToggleSensorIndex, 0);
    controller.TryMakeSelectable(model);
    EXPECT_TRUE(silent->IsSelected());
    auto& prefs = platform::Preferences::instance();
    // Nothing is stored for the choice until there is an address to store with it.
    EXPECT_EQ(prefs.GetString(QLatin1String(RememberedUnits::Key)), QString());

    SensorList::SetHardwareAddress(name, QStringLiteral("AA:01"));
    controller.TryMakeSelectable(model);
    EXPECT_TRUE(silent->IsSelected());
    // Once the address is known, the earlier choice is stored without another toggle.
    EXPECT_EQ(prefs.GetString(QLatin1String(RememberedUnits::Key)),
              name + QStringLiteral("=AA:01"));
}

TEST_F(ConnectionControllerTest, RolesAlreadyChosenMakeOtherUnitsRedundant) {
    remember({QStringLiteral("QX-M7-10007=AA:01")});
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    model.SetSettingsDrawerActive(true);
    const SensorPtr m = found(QStringLiteral("QX-M7-10007"), QStringLiteral("AA:01"));
    const SensorPtr m8 = found(QStringLiteral("QX-M8-10008"), QStringLiteral("AA:02"));
    const SensorPtr s = found(QStringLiteral("QX-S7-11007"), QStringLiteral("BB:01"));
    EXPECT_TRUE(m->IsSelected());
    // Each role takes one unit. The remembered M7 fills the M role, which makes M8 redundant,
    // while the open S role leaves S7 selectable but not selected, since it was not remembered.
    EXPECT_TRUE(m8->IsRedundant());
    EXPECT_TRUE(s->IsSelectable());

    // With both roles active every unit left is redundant.
    m->SetStatus(S::CONNECTED);
    const SensorPtr s9 = found(QStringLiteral("QX-S9-11009"), QStringLiteral("BB:09"));
    s9->SetStatus(S::CONNECTED | S::SELECTED);
    // Called directly, after the statuses were changed on the units themselves; S7 goes from
    // selectable to redundant because S9 now fills its role.
    controller.TryFilterUnits(model);
    EXPECT_TRUE(s->IsRedundant());
}

TEST_F(ConnectionControllerTest, TheDrawerStopsAndRestartsSampling) {
    QList<SamplingState> sampling;
    QObject::connect(&model, &AppModel::OnSamplingStateChanged,
                     [&](SamplingState state) { sampling << state; });
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    model.SetSettingsDrawerActive(true);
    EXPECT_EQ(model.bluetoothCommState(), CommState::DISCOVERY_ONGOING);
    model.SetSettingsDrawerActive(false);
    // Opening the drawer reports IDLE although a new model is idle already, and closing it starts
    // sampling.
    EXPECT_EQ(sampling, (QList<SamplingState>{SamplingState::IDLE, SamplingState::SAMPLING}));
    // No units have been found in this test, so it is closing the drawer that cancels discovery.
    EXPECT_EQ(model.bluetoothCommState(), CommState::DISCOVERY_CANCELLING);
}

// In talkative mode the connection operations wait in the send queue and leave one
// per second.
TEST_F(ConnectionControllerTest, TalkativeModePacesTheConnectionOperations) {
    // Set before the first action, so that the start of discovery is queued as well.
    model.TalkativeBluetooth = true;
    remember({QStringLiteral("QX-S7-11007=BB:01"), QStringLiteral("QX-M7-10007=AA:01")});
    QStringList timed;
    plugin.onCall = [&](const QString& call) {
        timed << QStringLiteral("%1 %2")
                     .arg(platform::FrameLoop::instance().unscaledTime(), 0, 'f', 2)
                     .arg(call);
    };

    Context::DoAction(Actions::ID::StartDiscovery);
    // Two frames bring the clock to 0.50; the start goes out in the first of them, at 0.25.
    run(0.5, 0.25);
    model.SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    found(QStringLiteral("QX-S7-11007"), QStringLiteral("BB:01"));
    found(QStringLiteral("QX-M7-10007"), QStringLiteral("AA:01"));
    EXPECT_EQ(model.bluetoothCommState(), CommState::DISCOVERY_CANCELLING);
    model.SetBluetoothCommState(CommState::SAMPLE_READY);

    const SensorPtr s = sensor(QStringLiteral("QX-S7-11007"));
    // The socket is reserved when the connect is queued, not when it is sent; otherwise the second
    // unit could be given 1 as well.
    EXPECT_EQ(s->GetSocket(), 1);
    EXPECT_EQ(s->GetSensorStatus(), S::BT_FOUND | S::SELECTED);  // unchanged until connected
    ASSERT_EQ(BluetoothQueue::messageList().size(), 3);          // cancel, connect, connect
    EXPECT_EQ(BluetoothQueue::messageList()[1].Type, MessageTypes::CONNECT);
    EXPECT_EQ(BluetoothQueue::messageList()[2].intparam, 2);

    run(4.0, 0.25);
    // Both discovery calls share a time because they are one queued operation. The cancel has to
    // wait more than a second after 0.25, and 1.25 is exactly one second, so it leaves at 1.50;
    // the connects follow at 2.75 and 4.00.
    EXPECT_EQ(timed, (QStringList{QStringLiteral("0.25 A_startDiscovery()"),
                                  QStringLiteral("0.25 A_startBleDiscovery()"),
                                  QStringLiteral("1.50 A_cancelDiscovery()"),
                                  QStringLiteral("2.75 A_connectDevice(BB:01,1)"),
                                  QStringLiteral("4.00 A_connectDevice(AA:01,2)")}));
    EXPECT_TRUE(BluetoothQueue::messageList().isEmpty());
}

TEST_F(ConnectionControllerTest, QueueSendsOneOperationPerSecond) {
    queue.AddMessage({MessageTypes::CONNECT, QStringLiteral("QX-S7-11007"), 1});
    queue.AddMessage({MessageTypes::SENDMESSAGE, QStringLiteral("G(R)"), 1});
    queue.AddMessage({MessageTypes::DISCONNECT, QStringLiteral("QX-S7-11007"), 1});
    queue.AddMessage({MessageTypes::CONNECT, QStringLiteral("QX-M7-10007"), 2});
    QList<double> times;
    plugin.onCall = [&](const QString&) {
        times << platform::FrameLoop::instance().unscaledTime();
    };
    run(0.25, 0.25);  // sent in the frame they were queued in
    ASSERT_EQ(times.size(), 1);
    // Each entry waits for the first frame more than 1 s after the previous one; the
    // SENDMESSAGE entry has no effect but takes its turn.
    run(3.75, 0.25);
    // The connect leaves at 0.25, the silent SENDMESSAGE takes the turn at 1.50, and the
    // disconnect and second connect follow at 2.75 and 4.00.
    EXPECT_EQ(times, (QList<double>{0.25, 2.75, 4.0}));

    // With nothing queued the next operation goes out in the next frame.
    run(5.0, 0.25);
    queue.AddMessage({MessageTypes::CANCELDISCOVERY, QString(), 0});
    run(0.25, 0.25);
    EXPECT_EQ(times.size(), 4);

    // A disabled queue holds; enabling it starts from an empty list.
    queue.setEnabled(false);
    queue.AddMessage({MessageTypes::STARTDISCOVERY, QString(), 0});
    // Two seconds exceed the gap, so an enabled queue would have sent the entry by now.
    run(2.0);
    EXPECT_EQ(times.size(), 4);
    queue.setEnabled(true);
    // The entry added while the queue was disabled is dropped here, not sent late.
    EXPECT_TRUE(BluetoothQueue::messageList().isEmpty());
}

}  // namespace
