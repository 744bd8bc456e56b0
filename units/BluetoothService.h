#pragma once

#include <QString>
#include <QStringList>

// The app's Bluetooth transport: discovery, connection per socket (1 = S unit,
// 2 = M unit) and unit command frames. Its events arrive later as text lines at the
// plug-in receiver (Communication::MessageReceiver). No operation throws: a failure
// is false or empty text, and a log line.
class BluetoothService {
public:
    virtual ~BluetoothService() = default;

    virtual bool RequestLocationTurnOn() = 0;
    virtual bool StartDiscovery(bool classic, bool ble) = 0;
    virtual bool CancelDiscovery() = 0;
    virtual QString GetBondedDevices() = 0;
    // The found units as "name;address" entries joined with ";".
    virtual QString GetFoundDevices() = 0;
    virtual bool BondDevice(const QString& name) = 0;
    virtual bool UnbondDevice(const QString& name) = 0;
    virtual bool OpenSerialPorts() = 0;
    virtual void ComDebugOn(bool on) = 0;
    virtual void RequestBluetooth() = 0;
    virtual void SetBtUnitFilter(const QStringList& filters) = 0;
    // Binds the transport's events to the scene object of that name.
    virtual void CreateBTInstance(const QString& name) = 0;
    virtual bool DisconnectDevice(const QString& name, int socket) = 0;
    // "Ack" when the frame was accepted for sending.
    virtual QString SendCommand(const QString& command, int socket) = 0;
    // Connects the unit of that advertised name. With a hardware address, only the
    // found unit with that name and address is connected.
    virtual bool ConnectDevice(const QString& name, int socket,
                               const QString& hardwareAddress = {}) = 0;
    virtual QString GetBuildTime() = 0;
    // Ends whatever connection the socket holds, whichever unit it is.
    virtual bool DisconnectSocket(int socket) = 0;
};
