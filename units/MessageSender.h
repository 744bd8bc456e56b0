#pragma once

#include <QString>

#include "core/sensors/ISensor.h"

// Every command to a unit leaves here: the text is wrapped in the unit command frame
// and handed to the Bluetooth service on the unit's socket. The connection
// operations (connect, disconnect, discovery) go through here too. Nothing is sent
// unless the adapter is on.
class MessageSender {
public:
    // The frame's fixed check field: one constant in every frame the app sends.
    static constexpr const char* CHECK_FIELD = "7931";

    // Sends the command to the unit; the service's answer ("Ack" when accepted), or
    // empty text when Bluetooth is not on, there is no unit, or it has no socket.
    static QString SendMessage(const QString& message, const SensorPtr& sensor);
    // The frame for the unit, or the message unchanged when it is a frame already.
    static QString ComposeMessage(const QString& message, const ISensor& sensor);
    // "<<address:0:length:payload:check:>>", the length being the payload's plus 1.
    static QString ComposeFrame(const QString& address, const QString& payload);
    // Sends the last sent command again; nothing when nothing was sent yet.
    static QString ResendLastMessage();

    static bool Connect(const QString& name, int socket, const QString& hardwareAddress = {});
    static void Disconnect(const QString& name, int socket);
    // Drops whatever connection the socket holds (a connection no unit asked for).
    static void DisconnectSocket(int socket);
    static void StartDiscovery();
    static void StartDiscovery(bool startClassic, bool startBle);
    static void CancelDiscovery();

    static QString lastSentMessage();
    static SensorPtr lastSentSensor();

private:
    static bool BluetoothOn();
};
