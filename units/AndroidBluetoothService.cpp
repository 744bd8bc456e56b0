#include "units/AndroidBluetoothService.h"

#include "platform/BluetoothPlugin.h"
#include "platform/Log.h"

namespace Plugins {

platform::BluetoothPlugin* AndroidBluetoothService::plugin(const char* operation) const {
    platform::BluetoothPlugin* current = platform::BluetoothPlugin::instance();
    if (_androidBluetoothPlugin && _androidBluetoothPlugin == current)
        return current;
    platform::Log::warning(lcBt(), QStringLiteral("tamrik bt No Bluetooth plug-in bound for ") +
                                       QLatin1String(operation));
    return nullptr;
}

bool AndroidBluetoothService::RequestLocationTurnOn() {
    if (auto* p = plugin("RequestLocationTurnOn"))
        p->requestLocation();
    return true;
}

bool AndroidBluetoothService::StartDiscovery(bool classic, bool ble) {
    if (!classic && !ble)
        return true;
    auto* p = plugin("StartDiscovery");
    if (!p)
        return false;
    bool result = true;
    if (classic)
        result = p->A_startDiscovery() && result;
    if (ble)
        result = p->A_startBleDiscovery() && result;
    return result;
}

bool AndroidBluetoothService::CancelDiscovery() {
    auto* p = plugin("CancelDiscovery");
    return p && p->A_cancelDiscovery();
}

QString AndroidBluetoothService::GetBondedDevices() {
    auto* p = plugin("GetBondedDevices");
    return p ? p->A_getBondedDevices() : QString();
}

QString AndroidBluetoothService::GetFoundDevices() {
    auto* p = plugin("GetFoundDevices");
    return p ? p->A_getFoundDevices().join(u';') : QString();
}

QString AndroidBluetoothService::AddressOf(platform::BluetoothPlugin& p, const QString& name,
                                           const QString& hardwareAddress) const {
    if (name.isEmpty())
        return {};
    for (const QString& entry : p.A_getFoundDevices()) {
        const qsizetype cut = entry.indexOf(u';');
        const QString entryName = cut < 0 ? entry : entry.left(cut);
        const QString entryAddress = cut < 0 ? QString() : entry.mid(cut + 1);
        if (entryName != name)
            continue;
        if (!hardwareAddress.isEmpty() && entryAddress != hardwareAddress)
            continue;
        if (!entryAddress.isEmpty())
            return entryAddress;
    }
    return {};
}

bool AndroidBluetoothService::BondDevice(const QString& name) {
    if (name.isEmpty())
        return false;
    auto* p = plugin("BondDevice");
    if (!p)
        return false;
    const QString address = AddressOf(*p, name);
    return !address.isEmpty() && p->A_bondDevice(address);
}

bool AndroidBluetoothService::UnbondDevice(const QString&) {
    return false;
}

bool AndroidBluetoothService::OpenSerialPorts() {
    return true;
}

void AndroidBluetoothService::ComDebugOn(bool on) {
    comDebug = on;
    if (auto* p = plugin("ComDebugOn"))
        p->A_ComDebugOn(on);
}

void AndroidBluetoothService::RequestBluetooth() {
    if (auto* p = plugin("RequestBluetooth"))
        p->requestBT();
}

void AndroidBluetoothService::SetBtUnitFilter(const QStringList& filters) {
    if (auto* p = plugin("SetBtUnitFilter"))
        p->A_SetUnitFilter(filters.join(u';'));
}

void AndroidBluetoothService::CreateBTInstance(const QString& name) {
    platform::Log::info(
        lcBt(),
        QStringLiteral("AndroidBluetoothService:Android BT Service Creating BT instance for ") +
            name);
    platform::BluetoothPlugin* p = platform::BluetoothPlugin::instance();
    _androidBluetoothPlugin = (p && p->GetInstance(name, 0)) ? p : nullptr;
    if (!_androidBluetoothPlugin) {
        platform::Log::warning(lcBt(),
                               QStringLiteral("tamrik bt No Bluetooth plug-in for ") + name);
        return;
    }
    _androidBluetoothPlugin->A_SetupRxCallback(QStringLiteral("HandleMessage"));
    ComDebugOn(false);
}

bool AndroidBluetoothService::DisconnectDevice(const QString& name, int socket) {
    if (name.isEmpty())
        return false;
    auto* p = plugin("DisconnectDevice");
    if (!p)
        return false;
    const QString address = AddressOf(*p, name);
    return !address.isEmpty() && p->A_disconnectDevice(address, socket);
}

bool AndroidBluetoothService::DisconnectSocket(int socket) {
    auto* p = plugin("DisconnectSocket");
    return p && p->A_disconnectDevice(QString(), socket);
}

QString AndroidBluetoothService::SendCommand(const QString& command, int socket) {
    auto* p = plugin("SendCommand");
    if (!p)
        return {};
    DebugLog(QStringLiteral("SendCommand [%1] on socket %2").arg(command).arg(socket));
    return p->A_sendCommand(command, socket);
}

bool AndroidBluetoothService::ConnectDevice(const QString& name, int socket,
                                            const QString& hardwareAddress) {
    if (name.isEmpty())
        return false;
    auto* p = plugin("ConnectDevice");
    if (!p)
        return false;
    const QString address = AddressOf(*p, name, hardwareAddress);
    return !address.isEmpty() && p->A_connectDevice(address, socket);
}

QString AndroidBluetoothService::GetBuildTime() {
    auto* p = plugin("GetBuildTime");
    return p ? p->A_GetBuildTime() : QString();
}

void AndroidBluetoothService::DebugLog(const QString& message) const {
    if (comDebug)
        platform::Log::debug(lcBt(), message);
}

}  // namespace Plugins
