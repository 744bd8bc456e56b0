#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

// The platform's Bluetooth plug-in: discovery (classic and low energy), bonding, one
// serial connection per socket (1 = S unit, 2 = M unit), command texts with a
// synchronous answer, and a unit-name filter. The calls are made on the main thread.
//
// The plug-in reports every event as one text line, posted to the method named by
// A_SetupRxCallback of the scene object named in GetInstance (MessageTargets). Lines
// arrive later on the main thread, never from inside the call that caused them:
//
//   "DEBUG:", "WARNING:", "ERROR:" ...     diagnostics
//   "connected socket <n>"                 the unit on socket n is connected
//   "connect socket failed <n>"            connecting socket n failed
//   "found bt:<name>;<hardware address>"   discovery found a unit
//   "disconnected bt:<hardware address>;<name>;<socket>" (or "disconnected bt:<name>")
//   "bonded bt:<name>;<name>..."           the bonded units
//   "discovery started" / "discovery finished" / "discovery cancelled"
//   "BT state: on" / "BT state: off"       the adapter was switched
//   "Bluetooth enabled"                    the adapter is enabled
//   "Error: Bluetooth adapter not available", "Error: Bluetooth not enabled"
//   "timeout <socket>"                     a unit did not answer the last command; a
//                                          time-out notice is a line that begins with
//                                          "timeout"
//   "<<0:<address>:<length>:<items>:<check>:>>"  a unit's reply frame
//
// Failures are results (false, empty text), never exceptions.
class BluetoothPlugin {
public:
    virtual ~BluetoothPlugin() = default;

    // Binds the plug-in to the scene object that receives its lines; true when the
    // bridge is ready. A later call replaces the binding.
    virtual bool GetInstance(const QString& receiverName, int mode);
    // Names the receiver's method that takes one line.
    virtual void A_SetupRxCallback(const QString& methodName);

    virtual bool A_startDiscovery() = 0;
    virtual bool A_startBleDiscovery() = 0;
    virtual bool A_cancelDiscovery() = 0;
    virtual QString A_getBondedDevices() = 0;
    // The units found so far, each "name;hardware address".
    virtual QStringList A_getFoundDevices() = 0;
    virtual bool A_bondDevice(const QString& address) = 0;
    virtual void A_ComDebugOn(bool on) = 0;
    // Only units whose advertised names match one of the ";"-separated patterns are
    // reported.
    virtual void A_SetUnitFilter(const QString& filters) = 0;
    // Ends the connection on the socket. An empty address ends whatever connection the
    // socket holds.
    virtual bool A_disconnectDevice(const QString& address, int socket) = 0;
    // Writes the command text to the unit on the socket; "Ack" when it was accepted.
    virtual QString A_sendCommand(const QString& command, int socket) = 0;
    virtual bool A_connectDevice(const QString& address, int socket) = 0;
    virtual QString A_GetBuildTime() = 0;

    // The plug-in's UI helper: ask the user to switch location services or
    // Bluetooth on. Both return at once; the outcome arrives as lines.
    virtual void requestLocation() = 0;
    virtual void requestBT() = 0;

    QString receiverName() const { return receiverName_; }
    QString callbackMethod() const { return callbackMethod_; }

    // The installed plug-in; none until the app or a test installs one.
    static BluetoothPlugin* instance();
    static void setInstance(std::unique_ptr<BluetoothPlugin> plugin);

protected:
    // Posts one event line to the bound receiver (asynchronous).
    void postEvent(const QString& line) const;

private:
    QString receiverName_;
    QString callbackMethod_;
};

}  // namespace platform
