/*
 * Carries out Bluetooth operations by forwarding them to the platform plug-in and turning a
 * missing plug-in or an exception into a plain failure value. CreateBTInstance binds the plug-in,
 * and the other operations that need it go through Call, which asks plugin() for the bound pointer
 * each time. Operations on a named unit first translate the name through the found-device list, so
 * a unit has to be in that list before it can be bonded, connected or disconnected by name.
 */
#include "units/AndroidBluetoothService.h"

#include <exception>

#include "platform/BluetoothPlugin.h"
#include "platform/Log.h"

namespace Plugins {

namespace {
using Plugin = platform::BluetoothPlugin;
}  // namespace

// The bound pointer counts only while it equals the plug-in's current instance. If that instance
// is replaced or gone, calls fail until CreateBTInstance binds again, and the old pointer is never
// dereferenced.
Plugin* AndroidBluetoothService::plugin(const char* operation) const {
    Plugin* current = Plugin::instance();
    if (_androidBluetoothPlugin && _androidBluetoothPlugin == current)
        return current;
    platform::Log::warning(lcBt(), QStringLiteral("tamrik bt No Bluetooth plug-in bound for ") +
                                       QLatin1String(operation));
    return nullptr;
}

// The type of `failed` fixes the return type, so QString() makes a text operation and false a
// yes/no one. The callable runs before Call returns, which is why the lambdas may capture
// arguments by reference.
template <typename R, typename F>
R AndroidBluetoothService::Call(const char* operation, R failed, F&& call) const {
    Plugin* p = plugin(operation);
    if (!p)
        return failed;
    QString reason;
    try {
        return call(*p);
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    } catch (...) {
        reason = QStringLiteral("unknown error");
    }
    platform::Log::error(lcBt(), QStringLiteral("tamrik bt %1 failed in the Bluetooth plug-in: %2")
                                     .arg(QLatin1String(operation), reason));
    return failed;
}

// The outcome of the plug-in call is dropped: callers get true even when no plug-in is bound.
bool AndroidBluetoothService::RequestLocationTurnOn() {
    Call("RequestLocationTurnOn", false, [](Plugin& p) {
        p.requestLocation();
        return true;
    });
    return true;
}

bool AndroidBluetoothService::StartDiscovery(bool classic, bool ble) {
    // Asking for neither kind counts as success and does not need a bound plug-in.
    if (!classic && !ble)
        return true;
    return Call("StartDiscovery", false, [&](Plugin& p) {
        // Each start call stands before `&& result`, so a refused classic search does not keep the
        // BLE one from starting. With classic refused and BLE accepted, BLE runs but the result is
        // false. An exception from the first call does skip the second.
        bool result = true;
        if (classic)
            result = p.A_startDiscovery() && result;
        if (ble)
            result = p.A_startBleDiscovery() && result;
        return result;
    });
}

bool AndroidBluetoothService::CancelDiscovery() {
    return Call("CancelDiscovery", false, [](Plugin& p) { return p.A_cancelDiscovery(); });
}

QString AndroidBluetoothService::GetBondedDevices() {
    return Call("GetBondedDevices", QString(), [](Plugin& p) { return p.A_getBondedDevices(); });
}

// Entries already have the form name;address, so two of them, A;1 and B;2, come back as A;1;B;2.
QString AndroidBluetoothService::GetFoundDevices() {
    return Call("GetFoundDevices", QString(),
                [](Plugin& p) { return p.A_getFoundDevices().join(u';'); });
}

QString AndroidBluetoothService::AddressOf(Plugin& p, const QString& name,
                                           const QString& hardwareAddress) {
    for (const QString& entry : p.A_getFoundDevices()) {
        // Splits at the first semicolon only: U;1;2 gives the name U and the address 1;2. An entry
        // without a semicolon is all name and has no address, so it can match but is passed over
        // for a later one.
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
    // An empty name is refused before the plug-in is looked up, so nothing is logged for it.
    if (name.isEmpty())
        return false;
    return Call("BondDevice", false, [&](Plugin& p) {
        const QString address = AddressOf(p, name);
        return !address.isEmpty() && p.A_bondDevice(address);
    });
}

bool AndroidBluetoothService::UnbondDevice(const QString&) {
    return false;
}

// Makes no plug-in call, so it reports success even before a plug-in is bound.
bool AndroidBluetoothService::OpenSerialPorts() {
    return true;
}

void AndroidBluetoothService::ComDebugOn(bool on) {
    // Set before the plug-in call and whatever its outcome, so DebugLog follows the switch even
    // when no plug-in is bound.
    comDebug = on;
    Call("ComDebugOn", false, [on](Plugin& p) {
        p.A_ComDebugOn(on);
        return true;
    });
}

void AndroidBluetoothService::RequestBluetooth() {
    Call("RequestBluetooth", false, [](Plugin& p) {
        p.requestBT();
        return true;
    });
}

void AndroidBluetoothService::SetBtUnitFilter(const QStringList& filters) {
    Call("SetBtUnitFilter", false, [&filters](Plugin& p) {
        p.A_SetUnitFilter(filters.join(u';'));
        return true;
    });
}

void AndroidBluetoothService::CreateBTInstance(const QString& name) {
    platform::Log::info(
        lcBt(),
        QStringLiteral("AndroidBluetoothService:Android BT Service Creating BT instance for ") +
            name);
    // Must come before Call, which refuses to run unless this pointer matches the current
    // instance.
    _androidBluetoothPlugin = Plugin::instance();
    const bool bound = Call("CreateBTInstance", false, [&name](Plugin& p) {
        if (!p.GetInstance(name, 0))
            return false;
        p.A_SetupRxCallback(QStringLiteral("HandleMessage"));
        return true;
    });
    if (!bound) {
        // A refused or failed GetInstance also drops an earlier binding, so later operations fail
        // instead of using a half-prepared plug-in.
        _androidBluetoothPlugin = nullptr;
        platform::Log::warning(lcBt(),
                               QStringLiteral("tamrik bt No Bluetooth plug-in for ") + name);
        return;
    }
    // Each successful binding starts with debug output off, here and in the plug-in; a failed one
    // leaves comDebug as it was.
    ComDebugOn(false);
}

bool AndroidBluetoothService::DisconnectDevice(const QString& name, int socket) {
    if (name.isEmpty())
        return false;
    return Call("DisconnectDevice", false, [&](Plugin& p) {
        const QString address = AddressOf(p, name);
        return !address.isEmpty() && p.A_disconnectDevice(address, socket);
    });
}

bool AndroidBluetoothService::DisconnectSocket(int socket) {
    // No name is translated here: the address goes in empty and the socket number alone tells
    // which link is meant.
    return Call("DisconnectSocket", false,
                [socket](Plugin& p) { return p.A_disconnectDevice(QString(), socket); });
}

QString AndroidBluetoothService::SendCommand(const QString& command, int socket) {
    return Call("SendCommand", QString(), [&](Plugin& p) {
        // Logged inside the call, so a command that finds no bound plug-in leaves only the warning
        // from plugin().
        DebugLog(QStringLiteral("SendCommand [%1] on socket %2").arg(command).arg(socket));
        return p.A_sendCommand(command, socket);
    });
}

bool AndroidBluetoothService::ConnectDevice(const QString& name, int socket,
                                            const QString& hardwareAddress) {
    if (name.isEmpty())
        return false;
    return Call("ConnectDevice", false, [&](Plugin& p) {
        // With a hardware address, a unit of the same name but another address is skipped; without
        // one, the first match that has an address wins.
        const QString address = AddressOf(p, name, hardwareAddress);
        return !address.isEmpty() && p.A_connectDevice(address, socket);
    });
}

QString AndroidBluetoothService::GetBuildTime() {
    return Call("GetBuildTime", QString(), [](Plugin& p) { return p.A_GetBuildTime(); });
}

void AndroidBluetoothService::DebugLog(const QString& message) const {
    if (comDebug)
        platform::Log::debug(lcBt(), message);
}

}  // namespace Plugins
