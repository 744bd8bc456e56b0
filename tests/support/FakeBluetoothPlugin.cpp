#include "tests/support/FakeBluetoothPlugin.h"

namespace testsupport {

namespace {
QString b(bool v) {
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
}  // namespace

void FakeBluetoothPlugin::record(const QString& call) {
    calls << call;
    if (onCall)
        onCall(call);
}

FakeBluetoothPlugin& FakeBluetoothPlugin::install() {
    auto plugin = std::make_unique<FakeBluetoothPlugin>();
    FakeBluetoothPlugin& ref = *plugin;
    platform::BluetoothPlugin::setInstance(std::move(plugin));
    return ref;
}

bool FakeBluetoothPlugin::GetInstance(const QString& receiverName, int mode) {
    record(QStringLiteral("GetInstance(%1,%2)").arg(receiverName).arg(mode));
    return instanceResult && platform::BluetoothPlugin::GetInstance(receiverName, mode);
}

void FakeBluetoothPlugin::A_SetupRxCallback(const QString& methodName) {
    record(QStringLiteral("A_SetupRxCallback(%1)").arg(methodName));
    platform::BluetoothPlugin::A_SetupRxCallback(methodName);
}

bool FakeBluetoothPlugin::A_startDiscovery() {
    record(QStringLiteral("A_startDiscovery()"));
    return classicResult;
}

bool FakeBluetoothPlugin::A_startBleDiscovery() {
    record(QStringLiteral("A_startBleDiscovery()"));
    return bleResult;
}

bool FakeBluetoothPlugin::A_cancelDiscovery() {
    record(QStringLiteral("A_cancelDiscovery()"));
    return cancelResult;
}

QString FakeBluetoothPlugin::A_getBondedDevices() {
    record(QStringLiteral("A_getBondedDevices()"));
    return {};
}

QStringList FakeBluetoothPlugin::A_getFoundDevices() {
    return foundDevices;
}

bool FakeBluetoothPlugin::A_bondDevice(const QString& address) {
    record(QStringLiteral("A_bondDevice(%1)").arg(address));
    return true;
}

void FakeBluetoothPlugin::A_ComDebugOn(bool on) {
    record(QStringLiteral("A_ComDebugOn(%1)").arg(b(on)));
}

void FakeBluetoothPlugin::A_SetUnitFilter(const QString& filters) {
    record(QStringLiteral("A_SetUnitFilter(%1)").arg(filters));
}

bool FakeBluetoothPlugin::A_disconnectDevice(const QString& address, int socket) {
    record(QStringLiteral("A_disconnectDevice(%1,%2)").arg(address).arg(socket));
    return disconnectResult;
}

QString FakeBluetoothPlugin::A_sendCommand(const QString& command, int socket) {
    record(QStringLiteral("A_sendCommand(%1,%2)").arg(command).arg(socket));
    sent.emplace_back(command, socket);
    return sendResult;
}

bool FakeBluetoothPlugin::A_connectDevice(const QString& address, int socket) {
    record(QStringLiteral("A_connectDevice(%1,%2)").arg(address).arg(socket));
    if (connectResult && postConnected)
        inject(QStringLiteral("connected socket %1").arg(socket));
    return connectResult;
}

QString FakeBluetoothPlugin::A_GetBuildTime() {
    record(QStringLiteral("A_GetBuildTime()"));
    return QStringLiteral("FakeBuildTime");
}

void FakeBluetoothPlugin::requestLocation() {
    record(QStringLiteral("requestLocation()"));
}

void FakeBluetoothPlugin::requestBT() {
    record(QStringLiteral("requestBT()"));
}

}  // namespace testsupport
