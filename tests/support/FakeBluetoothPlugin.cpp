#include "tests/support/FakeBluetoothPlugin.h"

namespace testsupport {

namespace {
QString b(bool v) {
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
}  // namespace

FakeBluetoothPlugin& FakeBluetoothPlugin::install() {
    auto plugin = std::make_unique<FakeBluetoothPlugin>();
    FakeBluetoothPlugin& ref = *plugin;
    platform::BluetoothPlugin::setInstance(std::move(plugin));
    return ref;
}

bool FakeBluetoothPlugin::GetInstance(const QString& receiverName, int mode) {
    calls << QStringLiteral("GetInstance(%1,%2)").arg(receiverName).arg(mode);
    return instanceResult && platform::BluetoothPlugin::GetInstance(receiverName, mode);
}

void FakeBluetoothPlugin::A_SetupRxCallback(const QString& methodName) {
    calls << QStringLiteral("A_SetupRxCallback(%1)").arg(methodName);
    platform::BluetoothPlugin::A_SetupRxCallback(methodName);
}

bool FakeBluetoothPlugin::A_startDiscovery() {
    calls << QStringLiteral("A_startDiscovery()");
    return classicResult;
}

bool FakeBluetoothPlugin::A_startBleDiscovery() {
    calls << QStringLiteral("A_startBleDiscovery()");
    return bleResult;
}

bool FakeBluetoothPlugin::A_cancelDiscovery() {
    calls << QStringLiteral("A_cancelDiscovery()");
    return cancelResult;
}

QString FakeBluetoothPlugin::A_getBondedDevices() {
    calls << QStringLiteral("A_getBondedDevices()");
    return {};
}

QStringList FakeBluetoothPlugin::A_getFoundDevices() {
    return foundDevices;
}

bool FakeBluetoothPlugin::A_bondDevice(const QString& address) {
    calls << QStringLiteral("A_bondDevice(%1)").arg(address);
    return true;
}

void FakeBluetoothPlugin::A_ComDebugOn(bool on) {
    calls << QStringLiteral("A_ComDebugOn(%1)").arg(b(on));
}

void FakeBluetoothPlugin::A_SetUnitFilter(const QString& filters) {
    calls << QStringLiteral("A_SetUnitFilter(%1)").arg(filters);
}

bool FakeBluetoothPlugin::A_disconnectDevice(const QString& address, int socket) {
    calls << QStringLiteral("A_disconnectDevice(%1,%2)").arg(address).arg(socket);
    return disconnectResult;
}

QString FakeBluetoothPlugin::A_sendCommand(const QString& command, int socket) {
    calls << QStringLiteral("A_sendCommand(%1,%2)").arg(command).arg(socket);
    sent.emplace_back(command, socket);
    return sendResult;
}

bool FakeBluetoothPlugin::A_connectDevice(const QString& address, int socket) {
    calls << QStringLiteral("A_connectDevice(%1,%2)").arg(address).arg(socket);
    if (connectResult && postConnected)
        inject(QStringLiteral("connected socket %1").arg(socket));
    return connectResult;
}

QString FakeBluetoothPlugin::A_GetBuildTime() {
    calls << QStringLiteral("A_GetBuildTime()");
    return QStringLiteral("FakeBuildTime");
}

void FakeBluetoothPlugin::requestLocation() {
    calls << QStringLiteral("requestLocation()");
}

void FakeBluetoothPlugin::requestBT() {
    calls << QStringLiteral("requestBT()");
}

}  // namespace testsupport
