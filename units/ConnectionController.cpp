/*
 * Reacts to the model's Bluetooth state, unit list, selection and settings drawer. EvalBTCommState
 * turns discovery states into transport requests or moves the model on to the next state.
 * EvaluateDiscoveredSensors decides when discovery may stop and, once the model is SAMPLE_READY,
 * marks the units, assigns sockets and starts or stops sampling. Progress is kept in the units'
 * own status and socket, so each pass works out afresh what is left to do, and RefreshStatuses
 * then hands the statuses to the model.
 */
#include "units/ConnectionController.h"

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "platform/Log.h"
#include "units/BluetoothQueue.h"
#include "units/FirmwareUpgrade.h"
#include "units/MessageSender.h"
#include "units/RememberedUnits.h"
#include "units/SensorList.h"

namespace {
using MessageTypes = BluetoothQueue::MessageTypes;
}  // namespace

ConnectionController::ConnectionController(QObject* parent) : QObject(parent) {}

void ConnectionController::Start() {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    // The state's own action runs first; the units are then evaluated with the state the signal
    // carried, even if that action has already moved the model on.
    connect(model, &AppModel::OnBluetoothCommStateChanged, this, [this, model](CommState state) {
        EvalBTCommState(model, state);
        EvaluateDiscoveredSensors(model->DiscoveredSensors(), state);
    });
    connect(model, &AppModel::OnSettingsDrawerActive, this,
            [this, model](bool active) { HandleSampling(model, active); });
    connect(model, &AppModel::OnDiscoveredSensorsChanged, this,
            [this, model](const SensorPtrList& sensors) {
                EvaluateDiscoveredSensors(sensors, model->bluetoothCommState());
            });
    // The user's choice is remembered with each chosen unit's hardware address.
    connect(model, &AppModel::OnSelectedSensorsChanged, this, [model](const QStringList& names) {
        RememberedUnits::Remember(names, model->DiscoveredSensors());
    });
}

// The two bonded-query states do no work of their own and lead straight on to DISCOVERY_STARTING.
// The state setter is called from inside the handler of the state change, so this method must cope
// with being entered again.
void ConnectionController::EvalBTCommState(QObject*, CommState commState) {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    const bool talkative = model->TalkativeBluetooth;
    switch (commState) {
        case CommState::DISCOVERY_QUERY_BONDED:
            model->SetBluetoothCommState(CommState::DISCOVERY_QUERY_BONDED_DONE);
            break;
        case CommState::DISCOVERY_QUERY_BONDED_DONE:
            model->SetBluetoothCommState(CommState::DISCOVERY_STARTING);
            break;
        case CommState::DISCOVERY_STARTING:
            if (talkative && BtQueue)
                BtQueue->AddMessage({MessageTypes::STARTDISCOVERY, QString(), 0});
            else if (!talkative)
                MessageSender::StartDiscovery(true, true);
            break;
        case CommState::DISCOVERY_CANCELLING:
            if (talkative && BtQueue)
                BtQueue->AddMessage({MessageTypes::CANCELDISCOVERY, QString(), 0});
            else if (!talkative)
                MessageSender::CancelDiscovery();
            break;
        default:
            break;
    }
}

// An empty list returns at once and leaves the comm state alone, so discovery goes on until some
// unit has been found.
void ConnectionController::EvaluateDiscoveredSensors(const SensorPtrList& sensors,
                                                     CommState commState) {
    AppModel* model = Context::GetModel();
    if (!model || sensors.isEmpty())
        return;
    CommState target = commState;
    if (commState == CommState::DISCOVERY_ONGOING) {
        const qsizetype favourites = SensorList::GetFoundFavourites().size();
        const qsizetype active = SensorList::GetCurrentActive().size();
        // Discovery ends when the found favourites can fill the places left free by active units.
        // With one active unit a single favourite is enough (1 >= 1); with none active, one
        // favourite is too few (1 < 2) and the search goes on.
        target = favourites >= 2 - active ? CommState::DISCOVERY_CANCELLING
                                          : CommState::DISCOVERY_ONGOING;
        // During discovery the units are marked only while the drawer is open; otherwise marking
        // waits for SAMPLE_READY.
        if (model->settingsDrawerActive()) {
            TryMakeSelectable(*model);
            TryFilterUnits(*model);
        }
    } else if (model->bluetoothCommState() != CommState::SAMPLE_READY) {
        RefreshStatuses(*model);
        return;
    } else {
        // Sockets are settled before sampling is started or stopped, and the statuses changed on
        // the way are published afterwards.
        SampleReadyStep(*model);
        HandleSampling(model, model->settingsDrawerActive());
        target = CommState::SAMPLE_READY;
    }
    RefreshStatuses(*model);
    if (target != commState)
        model->SetBluetoothCommState(target);
}

// The order matters: filtering works on the marks just set, and connecting looks for units marked
// selected. Connecting comes before disconnecting, so a socket still held by a deselected unit is
// released in this pass and can go to another unit only in a later one.
void ConnectionController::SampleReadyStep(AppModel& model) {
    TryMakeSelectable(model);
    TryFilterUnits(model);
    TryConnect(1);
    TryConnect(2);
    TryDisconnect(1);
    TryDisconnect(2);
}

void ConnectionController::TryMakeSelectable(AppModel& model) {
    const QStringList selected = model.SelectedSensors();
    bool addressLearnt = false;
    for (const SensorPtr& sensor : model.DiscoveredSensors()) {
        if (!sensor->IsQualified())
            continue;
        // The user's choice in this run holds; a unit found later is trusted only by
        // the name and address remembered for it.
        const bool chosen = sensor->IsSelected() && selected.contains(sensor->GetName());
        const bool remembered = RememberedUnits::IsRemembered(*sensor, selected);
        addressLearnt =
            addressLearnt || (chosen && !remembered && !sensor->GetHardwareAddress().isEmpty());
        sensor->SetStatus(remembered || chosen ? SensorStatus::SELECTED : SensorStatus::SELECTABLE);
    }
    // A unit chosen before its address was known is remembered once it is.
    if (addressLearnt)
        RememberedUnits::Remember(selected, model.DiscoveredSensors());
}

// Makes units redundant whose role is already chosen: with an S unit selected, a second S becomes
// REDUNDANT while an M stays SELECTABLE. When the configuration is S_M, all remaining units become
// redundant.
void ConnectionController::TryFilterUnits(AppModel& model) {
    const bool preferred = SensorList::GetCurrentSensorConfiguration() == SensorConfiguration::S_M;
    const QList<const DeviceType*> selectedRoles = SensorList::GetCurrentSelectedDevices();
    for (const SensorPtr& sensor : model.DiscoveredSensors()) {
        // REDUNDANT units are looked at again too, so they return to SELECTABLE when their role
        // becomes free; selected units are left as they are.
        if (!sensor->HasAnyStatus(SensorStatus::SELECTABLE | SensorStatus::REDUNDANT))
            continue;
        const bool redundant = preferred || selectedRoles.contains(&sensor->GetDeviceType());
        sensor->SetStatus(redundant ? SensorStatus::REDUNDANT : SensorStatus::SELECTABLE);
    }
}

// Gives the socket to the first selected unit in the visible list that has none, shown by socket
// -1. Nothing is connected during a firmware upgrade.
void ConnectionController::TryConnect(int socket) {
    if (FirmwareUpgrade::isActive)
        return;
    const SensorPtrList sensors = SensorList::GetVisibleList();
    SensorPtr candidate;
    // The loop runs on after finding a candidate, because a later unit may turn out to hold this
    // socket already.
    for (const SensorPtr& sensor : sensors) {
        if (sensor->GetSocket() == socket)
            return;
        if (!candidate && sensor->IsSelected() && sensor->GetSocket() == -1)
            candidate = sensor;
    }
    if (!candidate)
        return;
    // The socket must be set before the call, since ConnectSensor reads it from the unit. It also
    // keeps the following TryConnect(2) from choosing the same unit again.
    candidate->SetSocket(socket);
    ConnectSensor(candidate);
}

void ConnectionController::TryDisconnect(int socket) {
    for (const SensorPtr& sensor : SensorList::GetVisibleList()) {
        if (sensor->GetSocket() == socket && !sensor->IsSelected() &&
            !sensor->HasStatus(SensorStatus::DISCONNECTING)) {
            DisconnectSensor(sensor);
            return;
        }
    }
}

void ConnectionController::ConnectSensor(const SensorPtr& sensor) {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    const QString name = sensor->GetName();
    const int socket = sensor->GetSocket();
    // In queued mode the request is merely listed here and the unit's status does not change; the
    // socket it already carries keeps later passes from listing it twice.
    if (model->TalkativeBluetooth) {
        if (BtQueue)
            BtQueue->AddMessage(
                {MessageTypes::CONNECT, name, socket, sensor->GetHardwareAddress()});
    } else if (MessageSender::Connect(name, socket, sensor->GetHardwareAddress())) {
        sensor->SetStatus(SensorStatus::CONNECTING);
    } else {
        platform::Log::error(lcBt(),
                             QStringLiteral("tamrik bt Failed to connect sensor %1 to socket %2")
                                 .arg(name)
                                 .arg(socket));
        // A unit whose connect was refused is taken out of the list. Left there, it would go on
        // holding the socket it was given and TryConnect would offer that socket to no other unit.
        SensorPtrList sensors = model->DiscoveredSensors();
        sensors.removeOne(sensor);
        SensorList::Republish(sensors);
    }
    RefreshStatuses(*model);
}

void ConnectionController::DisconnectSensor(const SensorPtr& sensor) {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    if (model->TalkativeBluetooth) {
        if (BtQueue)
            BtQueue->AddMessage({MessageTypes::DISCONNECT, sensor->GetName(), sensor->GetSocket()});
    } else {
        MessageSender::Disconnect(sensor->GetName(), sensor->GetSocket());
    }
    // Set in both modes and whatever the request returned. TryDisconnect skips units with this
    // status, so repeated passes do not send the request again.
    sensor->SetStatus(SensorStatus::DISCONNECTING);
}

// Runs on drawer changes and also on each SAMPLE_READY pass. An open drawer stops sampling; a
// closed one cancels discovery before sampling starts.
void ConnectionController::HandleSampling(QObject*, bool settingsDrawerActive) {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    if (settingsDrawerActive) {
        Context::DoAction(Actions::ID::StopSampling);
    } else {
        Context::DoAction(Actions::ID::CancelDiscovery);
        Context::DoAction(Actions::ID::StartSampling);
    }
}

// Statuses are changed on the units themselves, so the model's list is rebuilt here, in the order
// of the discovered units.
void ConnectionController::RefreshStatuses(AppModel& model) {
    QList<SensorStatus> statuses;
    for (const SensorPtr& sensor : model.DiscoveredSensors())
        statuses << sensor->GetSensorStatus();
    model.SetSensorStatuses(statuses);
}

bool ConnectionController::IsAutoDiscovery() const {
    const AppModel* model = Context::GetModel();
    return model && !model->settingsDrawerActive();
}

bool ConnectionController::IsConnectedButNotTested(const ISensor& sensor) {
    return sensor.IsConnected();
}

bool ConnectionController::IsTypeRedundant(const ISensor& sensor) {
    return SensorList::GetCurrentSelectedDevices().contains(&sensor.GetDeviceType());
}

bool ConnectionController::IsSelected(const ISensor& sensor) {
    return sensor.IsSelected();
}

void ConnectionController::RefreshDiscoveredSensors() {
    SensorList::Republish(SensorList::GetVisibleList());
}

void ConnectionController::printDiscoveredSensors() const {
    QString text = QStringLiteral("zqt btconn printDiscoveredSensors ");
    for (const SensorPtr& sensor : SensorList::GetVisibleList())
        text += QStringLiteral("\n%1 at socket %2").arg(sensor->GetName()).arg(sensor->GetSocket());
    platform::Log::debug(lcBt(), text);
}
