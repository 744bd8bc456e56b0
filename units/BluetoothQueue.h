#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "platform/FrameLoop.h"

// Paces the connection operations (connect, disconnect, start and cancel discovery)
// to one per second while the model's talkative-Bluetooth mode is on: a scene
// object that sends the oldest queued operation in a frame once a second has passed
// since the previous one. The list is shared by every queue object.
class BluetoothQueue : public QObject {
    Q_OBJECT
public:
    enum class MessageTypes {
        CONNECT = 0,
        DISCONNECT = 1,
        STARTDISCOVERY = 2,
        CANCELDISCOVERY = 3,
        SENDMESSAGE = 4
    };
    Q_ENUM(MessageTypes)

    struct BtMessage {
        BtMessage(MessageTypes type, const QString& text, int number,
                  const QString& hardwareAddress = {})
            : Type(type), stringparam(text), intparam(number), hardwareAddress(hardwareAddress) {}
        MessageTypes Type;
        // The unit's advertised name; empty for discovery operations.
        QString stringparam;
        // The socket; 0 for discovery operations.
        int intparam;
        // The unit's hardware address for a connect, when known.
        QString hardwareAddress;
    };

    static constexpr int TimeoutSeconds = 1;

    explicit BluetoothQueue(QObject* parent = nullptr);

    // When the scene object starts: an empty list, the first send allowed at once,
    // and one send step per frame from now on while enabled.
    void Start();
    // Enabling starts afresh like Start; a disabled queue sends nothing.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void AddMessage(const BtMessage& message);
    static const QList<BtMessage>& messageList();

private:
    void Update();
    void SendStep();
    void Restart();

    bool enabled_ = true;
    bool started_ = false;
    // Unscaled frame-loop time before which nothing is sent.
    double timeout = 0.0;
    platform::Connection update_;
};
