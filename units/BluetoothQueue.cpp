/*
 * Sends queued connection operations one at a time through MessageSender. Start registers Update
 * with the frame loop; Update sends the oldest message when the pause is over and then tells the
 * loop when to wake it again. The message list is shared state, while the pause and the enabled
 * flag belong to each queue object.
 */
#include "units/BluetoothQueue.h"

#include <limits>

#include "platform/StaticValue.h"
#include "units/MessageSender.h"

namespace {
QList<BluetoothQueue::BtMessage>& list() {
    static platform::StaticValue<QList<BluetoothQueue::BtMessage>> messages;
    return messages.value;
}

double now() {
    return platform::FrameLoop::instance().unscaledTime();
}
}  // namespace

BluetoothQueue::BluetoothQueue(QObject* parent) : QObject(parent) {}

void BluetoothQueue::Start() {
    started_ = true;
    Restart();
    // Polling: the queue waits for messages; it keeps the ticks coming only while it
    // holds one.
    update_ = platform::FrameLoop::instance().onUpdate([this] { Update(); }, this,
                                                       platform::FrameLoop::Pace::Polling);
}

// Only a change from disabled to enabled after Start empties the list; enabling an enabled queue
// keeps its messages.
void BluetoothQueue::setEnabled(bool enabled) {
    const bool enabling = enabled && !enabled_;
    enabled_ = enabled;
    if (enabling && started_)
        Restart();
}

void BluetoothQueue::Restart() {
    list().clear();
    timeout = now();
}

void BluetoothQueue::AddMessage(const BtMessage& message) {
    list().append(message);
}

const QList<BluetoothQueue::BtMessage>& BluetoothQueue::messageList() {
    return list();
}

void BluetoothQueue::Update() {
    if (enabled_ && timeout < now())
        SendStep();
    // With messages held, the next wake is the end of the pause; an empty or disabled queue asks
    // for no timed wake.
    update_.setWakeAt(enabled_ && !list().isEmpty() ? timeout
                                                    : std::numeric_limits<double>::infinity());
}

void BluetoothQueue::SendStep() {
    if (list().isEmpty())
        return;
    // The message leaves the list before it is sent and the result is not examined, so a failed
    // operation is not repeated.
    const BtMessage message = list().takeFirst();
    switch (message.Type) {
        case MessageTypes::CONNECT:
            MessageSender::Connect(message.stringparam, message.intparam, message.hardwareAddress);
            break;
        case MessageTypes::DISCONNECT:
            MessageSender::Disconnect(message.stringparam, message.intparam);
            break;
        case MessageTypes::STARTDISCOVERY:
            MessageSender::StartDiscovery();
            break;
        case MessageTypes::CANCELDISCOVERY:
            MessageSender::CancelDiscovery();
            break;
        case MessageTypes::SENDMESSAGE:
            break;
    }
    // Every message taken starts the pause: one sent at 10.0 holds back the next until the clock
    // has passed 11.0.
    timeout = now() + TimeoutSeconds;
}
