#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "platform/BluetoothPlugin.h"

namespace testsupport {

// A scriptable Bluetooth plug-in: records every call and every command it is sent,
// answers with the results set here, and delivers injected event lines the way the
// real plug-in does (posted, later, on the main thread). Pump the event loop to
// receive them.
class FakeBluetoothPlugin : public platform::BluetoothPlugin {
public:
    // Installs a new fake as the platform's plug-in and returns it.
    static FakeBluetoothPlugin& install();

    bool GetInstance(const QString& receiverName, int mode) override;
    void A_SetupRxCallback(const QString& methodName) override;
    bool A_startDiscovery() override;
    bool A_startBleDiscovery() override;
    bool A_cancelDiscovery() override;
    QString A_getBondedDevices() override;
    QStringList A_getFoundDevices() override;
    bool A_bondDevice(const QString& address) override;
    void A_ComDebugOn(bool on) override;
    void A_SetUnitFilter(const QString& filters) override;
    bool A_disconnectDevice(const QString& address, int socket) override;
    QString A_sendCommand(const QString& command, int socket) override;
    bool A_connectDevice(const QString& address, int socket) override;
    QString A_GetBuildTime() override;
    void requestLocation() override;
    void requestBT() override;

    // Posts an event line to the bound receiver.
    void inject(const QString& line) const { postEvent(line); }

    // Every call, as "name(arg,arg)" in call order.
    QStringList calls;
    // Called with each entry as it is added to calls.
    std::function<void(const QString&)> onCall;
    // Every command text handed to A_sendCommand, with its socket.
    std::vector<std::pair<QString, int>> sent;

    // Results of the calls.
    bool instanceResult = true;
    bool classicResult = true;
    bool bleResult = true;
    bool cancelResult = true;
    bool connectResult = true;
    bool disconnectResult = true;
    QString sendResult = QStringLiteral("Ack");
    QStringList foundDevices;
    // When set, a successful connect posts "connected socket <n>" as a plug-in does.
    bool postConnected = false;

private:
    void record(const QString& call);
};

}  // namespace testsupport
