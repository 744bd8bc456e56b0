/*
 * Answers queries about the units and applies connection events to them; the list itself lives in
 * the model. Queries filter a copy of that list on each call. Changes are made on the unit
 * objects, which the copies share through SensorPtr, and the list is then handed back with
 * Republish; SetBondedDevices reports through the Bluetooth comm state instead. Connects and
 * disconnects are also announced through events(), whose first call hooks up the handling of the M
 * unit's generation.
 */
#include "units/SensorList.h"

#include <memory>

#include "calc/MUnitGeneration.h"
#include "core/config/ListExtensions.h"
#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "core/sensors/DeviceGeneration.h"
#include "platform/Log.h"
#include "platform/StaticValue.h"
#include "units/MessageSender.h"
#include "units/RememberedUnits.h"

namespace {

std::unique_ptr<SensorListEvents>& eventsHolder() {
    static platform::StaticValue<std::unique_ptr<SensorListEvents>> holder;
    return holder.value;
}

// The caller gets its own list of shared units: a status set through it shows everywhere, while
// removing a unit from it changes nothing in the model until Republish. Without a model the list
// is empty.
SensorPtrList modelList() {
    const AppModel* model = Context::GetModel();
    return model ? model->DiscoveredSensors() : SensorPtrList();
}

template <typename Pred>
SensorPtrList filtered(Pred pred) {
    SensorPtrList result;
    for (const SensorPtr& s : modelList()) {
        if (pred(*s))
            result << s;
    }
    return result;
}

QList<const DeviceType*> rolesOf(const SensorPtrList& sensors) {
    QList<const DeviceType*> roles;
    for (const SensorPtr& s : sensors)
        roles << &s->GetDeviceType();
    return roles;
}

bool isActive(const ISensor& s) {
    return s.HasStatus(SensorStatus::SELECTED | SensorStatus::CONNECTED);
}

// A socket of -1 marks a unit without a connection, and several units may have it. MessageReceiver
// passes numbers read from digits only, so it does not ask for -1.
SensorPtr findBySocket(const SensorPtrList& list, int socket) {
    for (const SensorPtr& s : list) {
        if (s->GetSocket() == socket)
            return s;
    }
    return nullptr;
}

void reportMUnitGeneration() {
    MUnitGeneration::instance().Set(DeviceGeneration::IsGX8(), DeviceGeneration::IsGX9());
}

void addToBluetoothLog(const QString& line) {
    if (AppModel* model = Context::GetModel())
        ListExtensions::AddAndTrim(model->BluetoothLog, line);
}

}  // namespace

SensorListEvents& SensorList::events() {
    auto& holder = eventsHolder();
    // Created on first use, with its own handlers connected at once. Qt calls slots in connection
    // order, so these run before those of anyone who subscribes through events() later.
    if (!holder) {
        holder = std::make_unique<SensorListEvents>();
        // An M unit that comes or goes changes the generation the calculations and
        // the next start work with.
        QObject::connect(holder.get(), &SensorListEvents::OnSensorConnected,
                         [](const SensorPtr& sensor) {
                             if (!(sensor->GetDeviceType() == DeviceType::M))
                                 return;
                             DeviceGeneration::SetCashedSensorType();
                             reportMUnitGeneration();
                         });
        QObject::connect(holder.get(), &SensorListEvents::OnSensorDisconnected,
                         [](const SensorPtr& sensor) {
                             if (sensor->GetDeviceType() == DeviceType::M)
                                 reportMUnitGeneration();
                         });
    }
    return *holder;
}

void SensorList::Republish(const SensorPtrList& sensors) {
    if (AppModel* model = Context::GetModel())
        model->SetDiscoveredSensors(SensorPtrList(sensors));
}

SensorPtrList SensorList::GetVisibleList() {
    return modelList();
}

SensorPtrList SensorList::GetCurrentSelected() {
    return filtered([](const ISensor& s) { return s.IsSelected(); });
}

SensorPtrList SensorList::GetCurrentActive() {
    return filtered(isActive);
}

QList<const DeviceType*> SensorList::GetCurrentSelectedDevices() {
    return rolesOf(GetCurrentSelected());
}

QList<const DeviceType*> SensorList::GetCurrentActiveDevices() {
    return rolesOf(GetCurrentActive());
}

const SensorConfiguration& SensorList::GetCurrentSensorConfiguration() {
    const QList<const DeviceType*> roles = GetCurrentActiveDevices();
    // The list holds addresses, so this finds a role only when GetDeviceType refers to the
    // DeviceType constants themselves. An active M without an active S gives NONE.
    if (!roles.contains(&DeviceType::M) || !roles.contains(&DeviceType::S))
        return SensorConfiguration::NONE;
    return DeviceGeneration::IsGX9() ? SensorConfiguration::SR_SM : SensorConfiguration::S_M;
}

SensorPtrList SensorList::GetFoundFavourites() {
    const AppModel* model = Context::GetModel();
    if (!model)
        return {};
    const QStringList selected = model->SelectedSensors();
    // A selected name is not enough: a unit listed without its address fails IsRemembered until
    // SetHardwareAddress has filled it in.
    return filtered([&selected](const ISensor& s) {
        return s.HasAnyStatus(SensorStatus::BT_FOUND | SensorStatus::BONDED) &&
               RememberedUnits::IsRemembered(s, selected);
    });
}

bool SensorList::TryGetSensorFromIndex(int index, SensorPtr& sensor) {
    const SensorPtrList list = modelList();
    if (index < 0 || index >= list.size()) {
        // The output is cleared on failure, so an old unit in the caller's variable does not
        // survive a bad index.
        sensor = nullptr;
        return false;
    }
    sensor = list[index];
    return true;
}

SensorPtr SensorList::GetSensorFromDeviceType(const DeviceType& type) {
    for (const SensorPtr& s : modelList()) {
        if (isActive(*s) && s->GetDeviceType() == type)
            return s;
    }
    return nullptr;
}

void SensorList::SetSensorConnection(int socket) {
    const SensorPtrList list = modelList();
    const SensorPtr sensor = findBySocket(list, socket);
    if (!sensor) {
        platform::Log::warning(lcBt(), QStringLiteral("zqt Found no matching sensor for socket:%1. "
                                                      "Disconnecting it.")
                                           .arg(socket));
        // No listed unit holds this socket, so it could not be closed later by way of a unit: it
        // is dropped at once.
        MessageSender::DisconnectSocket(socket);
        return;
    }
    sensor->SetStatus(SensorStatus::CONNECTED);
    Republish(list);
    // Emitted last, so a handler that reads the list finds the unit already CONNECTED.
    emit events().OnSensorConnected(sensor);
}

void SensorList::SetSensorConnectionFailed(int socket) {
    const SensorPtrList list = modelList();
    const SensorPtr sensor = findBySocket(list, socket);
    if (!sensor) {
        addToBluetoothLog(QStringLiteral("SetSensorConnectFailed:"));
        platform::Log::warning(
            lcBt(), QStringLiteral("Found no matching sensor for socket:%1").arg(socket));
        return;
    }
    // Without its socket the unit gets no more commands from MessageSender, and a later notice for
    // the same number does not match it.
    sensor->SetSocket(-1);
    sensor->SetStatus(SensorStatus::CONNECTION_FAILED);
    Republish(list);
    addToBluetoothLog(QStringLiteral("SetSensorConnectFailed:") + sensor->GetName());
}

void SensorList::SetSensorDisconnected(const QString& deviceName) {
    SensorPtrList list = modelList();
    const QString name = deviceName.trimmed();
    SensorPtr sensor;
    for (const SensorPtr& s : list) {
        if (s->GetName() == name) {
            sensor = s;
            break;
        }
    }
    if (!sensor)
        return;
    addToBluetoothLog(QStringLiteral("SetSensorDisconected:") + name);
    sensor->SetSocket(-1);
    sensor->SetStatus(SensorStatus::DISCONNECTED);
    // Handlers run before the unit can leave the list, and they see it with status DISCONNECTED
    // and socket -1.
    emit events().OnSensorDisconnected(sensor);
    if (sensor->IsSelected()) {
        list.removeOne(sensor);
        platform::Log::info(
            lcBt(),
            QStringLiteral("tamrik bt Sensor connection lost. Removing from DiscoveredSensors."));
        if (Context::GetModel())
            Context::DoAction(Actions::ID::StartDiscovery);
    } else {
        // The user let it go, and a unit let go advertises again: it stays listed, to be
        // picked again without a search.
        sensor->SetStatus(SensorStatus::BT_FOUND);
    }
    Republish(list);
}

void SensorList::HandleMetaTeds(const QString& address, const QString& metaTeds) {
    const SensorPtrList list = modelList();
    // The loop does not stop at a match: each unit with this address takes the record. The list is
    // published even when none matches.
    for (const SensorPtr& s : list) {
        if (s->GetAddress() == address)
            s->UpdateWithMetaTeds(metaTeds);
    }
    Republish(list);
}

void SensorList::SetBondedDevices(const QString& parsedValue) {
    const QStringList names = parsedValue.split(u';');
    for (const SensorPtr& s : modelList()) {
        if (!names.contains(s->GetName()))
            continue;
        // The socket decides: a unit that holds one is set to CONNECTED, so a bonded notice does
        // not turn it into a merely BONDED one.
        s->SetStatus(s->GetSocket() == -1 ? SensorStatus::BONDED : SensorStatus::CONNECTED);
    }
    // Set even when no name matched, since the query itself is done.
    if (AppModel* model = Context::GetModel())
        model->SetBluetoothCommState(AppModel::CommState::DISCOVERY_QUERY_BONDED_DONE);
}

void SensorList::SetHardwareAddress(const QString& name, const QString& hardwareAddress) {
    const SensorPtrList list = modelList();
    for (const SensorPtr& s : list) {
        if (s->GetName() != name)
            continue;
        // The first address stays: with "AB" stored, a later notice for the same name with "CD"
        // changes nothing, and an empty one never counts.
        if (s->GetHardwareAddress().isEmpty() && !hardwareAddress.isEmpty()) {
            s->SetHardwareAddress(hardwareAddress);
            // The list was judged without the new unit's address: publish it again.
            Republish(list);
        }
        // Only the first unit of that name is looked at, whether or not it took the address.
        return;
    }
}
