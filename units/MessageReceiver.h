#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/Routine.h"

class BluetoothQueue;
class ConnectionController;

namespace Communication {

class IDataSampler;

// The scene object the Bluetooth plug-in posts its lines to (by its objectName, to
// HandleMessage). It sets the plug-in up when it starts and sorts every line into a
// connection notice, a unit reply or a firmware-upgrade line; connection notices
// become changes of the unit registry and of the model's Bluetooth state.
class MessageReceiver : public QObject {
    Q_OBJECT
public:
    // Notice headers, matched in connectionHeaders() order: the first one a line
    // contains wins.
    static constexpr const char* DEBUG = "DEBUG:";
    static constexpr const char* WARNING = "WARNING:";
    static constexpr const char* ERROR2 = "ERROR:";
    static constexpr const char* SOCKET_CONNECTED = "connected socket";
    static constexpr const char* SOCKET_CONNECTION_FAILED = "connect socket failed";
    static constexpr const char* DEVICE_FOUND = "found bt:";
    static constexpr const char* DEVICE_DISCONNECTED = "disconnected bt:";
    static constexpr const char* DEVICE_BONDED = "bonded bt:";
    static constexpr const char* DISCOVERY_CHANGED = "discovery";
    static constexpr const char* BT_STATE_CHANGED = "BT state:";
    static constexpr const char* BT_ENABLED = "Bluetooth enabled";
    static constexpr const char* META_TEDS = "Meta.Teds=";
    static constexpr const char* ERROR = "Error:";

    // What a plug-in line is: a connection notice (with the header it matched), a
    // unit reply, or a line of a running firmware upgrade.
    struct Classification {
        enum class Type { ConnectionMessage, SamplingMessage, FirmwareUpgradeMessage };
        Type messageType = Type::SamplingMessage;
        // The matched notice header; empty for other lines.
        QString variant;

        bool operator==(const Classification&) const = default;
    };

    // A line that begins with this is the plug-in's notice that a unit did not answer.
    static constexpr const char* TIMEOUT_NOTICE = "timeout";

    explicit MessageReceiver(QObject* parent = nullptr);

    static const QStringList& connectionHeaders();

    // References set by the scene composition.
    ConnectionController* connectionHandler = nullptr;
    IDataSampler* sampler = nullptr;
    QPointer<BluetoothQueue> BtQueue;

    // The operating system's description; the platform's by default.
    QString osDescription;

    // When the scene object starts: becomes reachable by its name, creates the
    // plug-in bridge for it and passes the model's unit filter on.
    void Start();

    Q_INVOKABLE void HandleMessage(const QString& message);
    void HandleSamplingMessage(const QString& message);
    void setBluetoothFilter(QObject* obj, const QStringList& filter);
    // Waits 1 s, then asks the user to switch Bluetooth on (not started by the app).
    platform::Routine delayedRequestBluetooth();

    static Classification ClassifyMessage(const QString& message, bool upgradeActive);
    // The platform API level in an Android description ("... API-30 ..."), read from
    // the two characters after the first "-"; none when they are no number.
    static std::optional<int> ParseApiLevel(const QString& osDescription);

signals:
    void OnFwUpgradeReceived(const QString& message);
    void OnOkReceived(const QString& message);

private:
    void HandleConnectionMessage(const QString& header, const QString& value,
                                 const QString& message);
    void OnSocketConnected(const QString& value);
    void OnSocketConnectionFailed(const QString& value);
    void OnDeviceFound(const QString& value);
    void OnDeviceDisconnected(const QString& value);
    void OnDiscoveryChanged(const QString& value);
    void OnBtStateChanged(const QString& value);
    void OnBluetoothEnabled();
    void OnMetaTeds(const QString& value, const QString& message);
    void OnError(const QString& value);
};

}  // namespace Communication
