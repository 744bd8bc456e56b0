#pragma once

#include "units/BluetoothService.h"

namespace platform {
class BluetoothPlugin;
}

namespace Plugins {

// The transport through the platform's Bluetooth plug-in (platform::BluetoothPlugin):
// each operation is one plug-in call. Units are named by their advertised names here
// and by hardware addresses in the plug-in; the plug-in's found-device list maps one
// to the other. Until CreateBTInstance has bound the plug-in, every call fails.
class AndroidBluetoothService : public BluetoothService {
public:
    bool RequestLocationTurnOn() override;
    bool StartDiscovery(bool classic, bool ble) override;
    bool CancelDiscovery() override;
    QString GetBondedDevices() override;
    QString GetFoundDevices() override;
    bool BondDevice(const QString& name) override;
    bool UnbondDevice(const QString& name) override;
    bool OpenSerialPorts() override;
    void ComDebugOn(bool on) override;
    void RequestBluetooth() override;
    void SetBtUnitFilter(const QStringList& filters) override;
    void CreateBTInstance(const QString& name) override;
    bool DisconnectDevice(const QString& name, int socket) override;
    QString SendCommand(const QString& command, int socket) override;
    bool ConnectDevice(const QString& name, int socket,
                       const QString& hardwareAddress = {}) override;
    QString GetBuildTime() override;
    bool DisconnectSocket(int socket) override;

    bool comDebug = false;

private:
    // The bound plug-in, or none (logged with the operation's name).
    platform::BluetoothPlugin* plugin(const char* operation) const;
    // Runs the call on the bound plug-in; without one, or when the plug-in throws,
    // logs and gives `failed`.
    template <typename R, typename F>
    R Call(const char* operation, R failed, F&& call) const;
    // The hardware address of the first found unit of that name (and address, when
    // one is given); empty when there is none.
    static QString AddressOf(platform::BluetoothPlugin& plugin, const QString& name,
                             const QString& hardwareAddress = {});
    void DebugLog(const QString& message) const;

    platform::BluetoothPlugin* _androidBluetoothPlugin = nullptr;
};

}  // namespace Plugins
