/*
 * Lets commands and connection requests through to the Bluetooth service only while the model says
 * BT_ON. SendMessage also needs a unit with a socket; it then stores text and unit in the one
 * LastSent record, frames the text and sends it. ResendLastMessage feeds that record back through
 * SendMessage, so the same checks run again.
 */
#include "units/MessageSender.h"

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "platform/Log.h"
#include "platform/StaticValue.h"
#include "units/Bluetooth.h"
#include "units/FirmwareUpgrade.h"

namespace {

// Holds the text as it was passed in and the unit, so a repeat is framed with the address and sent
// on the socket the unit has by then.
struct LastSent {
    QString message;
    SensorPtr sensor;
};

LastSent& last() {
    static platform::StaticValue<LastSent> state;
    return state.value;
}

}  // namespace

bool MessageSender::BluetoothOn() {
    const AppModel* model = Context::GetModel();
    return model && model->BluetoothConnectionState == AppModel::ConnectionState::BT_ON;
}

QString MessageSender::SendMessage(const QString& message, const SensorPtr& sensor) {
    if (!BluetoothOn() || !sensor)
        return {};
    const int socket = sensor->GetSocket();
    if (socket == -1) {
        platform::Log::info(
            lcBt(),
            QStringLiteral("NOT Sending Message [%1] on socket [%2]").arg(message).arg(socket));
        return {};
    }
    // Written only after the checks have passed, and whatever the service answers: a command
    // stopped above does not replace the one to repeat.
    last() = {message, sensor};
    return Bluetooth::service().SendCommand(ComposeMessage(message, *sensor), socket);
}

QString MessageSender::ComposeMessage(const QString& message, const ISensor& sensor) {
    if (message.startsWith(u"<<"))
        return message;
    return ComposeFrame(sensor.GetAddress(), message);
}

QString MessageSender::ComposeFrame(const QString& address, const QString& payload) {
    // ComposeFrame("12", "Ping") gives "<<12:0:5:Ping:7931:>>". The payload is filled in last, so
    // a "%1" in it stays as text.
    return QStringLiteral("<<%1:0:%2:%3:").arg(address).arg(payload.size() + 1).arg(payload) +
           QLatin1String(CHECK_FIELD) + QStringLiteral(":>>");
}

QString MessageSender::ResendLastMessage() {
    // A copy, because SendMessage overwrites last() while its reference parameters are still in
    // use.
    const LastSent previous = last();
    return SendMessage(previous.message, previous.sensor);
}

bool MessageSender::Connect(const QString& name, int socket, const QString& hardwareAddress) {
    return BluetoothOn() && Bluetooth::service().ConnectDevice(name, socket, hardwareAddress);
}

void MessageSender::Disconnect(const QString& name, int socket) {
    if (BluetoothOn())
        Bluetooth::service().DisconnectDevice(name, socket);
}

void MessageSender::DisconnectSocket(int socket) {
    if (BluetoothOn())
        Bluetooth::service().DisconnectSocket(socket);
}

void MessageSender::StartDiscovery() {
    StartDiscovery(true, true);
}

void MessageSender::StartDiscovery(bool startClassic, bool startBle) {
    if (!FirmwareUpgrade::isActive && BluetoothOn())
        Bluetooth::service().StartDiscovery(startClassic, startBle);
}

void MessageSender::CancelDiscovery() {
    if (BluetoothOn())
        Bluetooth::service().CancelDiscovery();
}

QString MessageSender::lastSentMessage() {
    return last().message;
}

SensorPtr MessageSender::lastSentSensor() {
    return last().sensor;
}
