/*
 * Turns text lines from the Bluetooth plug-in into calls on SensorList, the model, the sampler or
 * the upgrade signal. HandleMessage takes out time-out notices first, then lets ClassifyMessage
 * name the kind; for a connection notice the text behind the matched header goes through
 * HandleConnectionMessage to the handler for that header. The handlers fetch the model from
 * Context on every call and allow for there being none. Start uses the object name both to
 * register the receiver and to create the plug-in bridge, so the name must be set before it runs.
 */
#include "units/MessageReceiver.h"

#include <QRegularExpression>
#include <QSysInfo>

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "platform/Log.h"
#include "platform/MessageTargets.h"
#include "units/Bluetooth.h"
#include "units/BluetoothQueue.h"
#include "units/FirmwareUpgrade.h"
#include "units/IDataSampler.h"
#include "units/MessageSender.h"
#include "units/SensorList.h"

namespace Communication {

namespace {

using ConnectionState = AppModel::ConnectionState;
using CommState = AppModel::CommState;

// The first run of decimal digits in the text.
std::optional<int> firstNumber(const QString& text) {
    // Only digits match, so the text around the number does not matter: " 3 ready" gives 3, "none"
    // gives nothing.
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const QRegularExpressionMatch m = digits.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // A digit run too large for int makes toInt fail and counts as no number: "99999999999" gives
    // none.
    bool ok = false;
    const int n = m.captured().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

bool containsAnyOf(const QString& text, std::initializer_list<const char*> parts) {
    for (const char* part : parts) {
        if (text.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

}  // namespace

MessageReceiver::MessageReceiver(QObject* parent)
    : QObject(parent), osDescription(QSysInfo::prettyProductName()) {}

// The list fixes the priority of notices. The three diagnostic headers stand first, so "DEBUG:
// found bt:QX-1" is a diagnostic line and adds no unit. "ERROR:" and "Error:" differ only in case
// and are two headers: the first is ignored, the second reaches OnError.
const QStringList& MessageReceiver::connectionHeaders() {
    static const QStringList headers{
        QLatin1String(DEBUG),
        QLatin1String(WARNING),
        QLatin1String(ERROR2),
        QLatin1String(SOCKET_CONNECTED),
        QLatin1String(SOCKET_CONNECTION_FAILED),
        QLatin1String(DEVICE_FOUND),
        QLatin1String(DEVICE_DISCONNECTED),
        QLatin1String(DEVICE_BONDED),
        QLatin1String(DISCOVERY_CHANGED),
        QLatin1String(BT_STATE_CHANGED),
        QLatin1String(BT_ENABLED),
        QLatin1String(META_TEDS),
        QLatin1String(ERROR),
    };
    return headers;
}

// Headers are tried before the upgrade words, so a connection notice is still handled as one
// during an upgrade. "Update 40" is an upgrade line while upgradeActive is true and a unit reply
// when it is false.
MessageReceiver::Classification MessageReceiver::ClassifyMessage(const QString& message,
                                                                 bool upgradeActive) {
    using Type = Classification::Type;
    for (const QString& header : connectionHeaders()) {
        if (message.contains(header))
            return {Type::ConnectionMessage, header};
    }
    const bool upgradeLine = upgradeActive && containsAnyOf(message, {"Firmware", "Update", "Ok"});
    return {upgradeLine ? Type::FirmwareUpgradeMessage : Type::SamplingMessage, {}};
}

std::optional<int> MessageReceiver::ParseApiLevel(const QString& osDescription) {
    const qsizetype dash = osDescription.indexOf(u'-');
    if (dash < 0)
        return std::nullopt;
    bool ok = false;
    // Takes two characters at most: "API-30 x" gives 30, and "API-9 x" cuts out "9 ", which
    // trimmed gives 9. Letters make toInt fail, so "API-x1" gives none.
    const int level = osDescription.mid(dash + 1, 2).trimmed().toInt(&ok);
    return ok ? std::optional<int>(level) : std::nullopt;
}

void MessageReceiver::Start() {
    // Registered before the bridge is created, so that a line posted to this object's name finds a
    // receiver from the first one on.
    platform::MessageTargets::add(this);
    // Runtime permissions exist only on Android phones and tablets. Everywhere else
    // every permission counts as granted, so nothing is requested.
    if (osDescription.startsWith(u"Android")) {
        if (const auto level = ParseApiLevel(osDescription); level && *level <= 30) {
            platform::Log::info(
                lcBt(), QStringLiteral("System API level: %1. Requesting location permission.")
                            .arg(*level));
        }
    }
    BluetoothService& service = Bluetooth::service();
    service.CreateBTInstance(objectName());
    if (AppModel* model = Context::GetModel()) {
        service.SetBtUnitFilter(model->BluetoothFilter());
        // With this as context object the connection ends when the receiver is destroyed. The
        // captured model is the sender itself, so the pointer is valid whenever the lambda runs.
        connect(model, &AppModel::OnBluetoothFilterChanged, this,
                [this, model](const QStringList& filter) { setBluetoothFilter(model, filter); });
    }
}

void MessageReceiver::setBluetoothFilter(QObject*, const QStringList& filter) {
    Bluetooth::service().SetBtUnitFilter(filter);
}

platform::Routine MessageReceiver::delayedRequestBluetooth() {
    co_await platform::seconds(1.0);
    Bluetooth::service().RequestBluetooth();
}

void MessageReceiver::HandleSamplingMessage(const QString& message) {
    if (sampler)
        sampler->HandleMessage(message);
}

void MessageReceiver::HandleMessage(const QString& message) {
    // Only the plug-in's own time-out notice repeats the last command; a diagnostic
    // or a reply that mentions a time-out is an ordinary line.
    if (message.startsWith(QLatin1String(TIMEOUT_NOTICE))) {
        // During an upgrade the listeners of the signal get the time-out, and nothing is resent
        // from here.
        if (FirmwareUpgrade::isActive)
            emit OnFwUpgradeReceived(message);
        else
            MessageSender::ResendLastMessage();
        return;
    }
    const Classification kind = ClassifyMessage(message, FirmwareUpgrade::isActive);
    switch (kind.messageType) {
        case Classification::Type::ConnectionMessage: {
            const QString& header = kind.variant;
            // The header may stand anywhere in the line; what follows its first occurrence is the
            // value. "found bt:QX-1;AB" gives "QX-1;AB".
            const QString value = message.mid(message.indexOf(header) + header.size());
            HandleConnectionMessage(header, value, message);
            break;
        }
        case Classification::Type::FirmwareUpgradeMessage:
            emit OnFwUpgradeReceived(message);
            break;
        case Classification::Type::SamplingMessage:
            HandleSamplingMessage(message);
            break;
    }
}

// The full message is passed along for OnMetaTeds alone, which reads the address from the whole
// line and not from the value.
void MessageReceiver::HandleConnectionMessage(const QString& header, const QString& value,
                                              const QString& message) {
    if (header == QLatin1String(SOCKET_CONNECTED))
        OnSocketConnected(value);
    else if (header == QLatin1String(SOCKET_CONNECTION_FAILED))
        OnSocketConnectionFailed(value);
    else if (header == QLatin1String(DEVICE_FOUND))
        OnDeviceFound(value);
    else if (header == QLatin1String(DEVICE_DISCONNECTED))
        OnDeviceDisconnected(value);
    else if (header == QLatin1String(DEVICE_BONDED)) {
        SensorList::SetBondedDevices(value);
        platform::Log::info(lcBt(), QStringLiteral("btconn unhandled bt bonded message"));
    } else if (header == QLatin1String(DISCOVERY_CHANGED))
        OnDiscoveryChanged(value);
    else if (header == QLatin1String(BT_STATE_CHANGED))
        OnBtStateChanged(value);
    else if (header == QLatin1String(BT_ENABLED))
        OnBluetoothEnabled();
    else if (header == QLatin1String(META_TEDS))
        OnMetaTeds(value, message);
    else if (header == QLatin1String(ERROR))
        OnError(value);
    // DEBUG:, WARNING: and ERROR: lines are diagnostics only.
}

void MessageReceiver::OnSocketConnected(const QString& value) {
    const auto socket = firstNumber(value);
    if (!socket) {
        platform::Log::warning(
            lcBt(), QStringLiteral("Socket connected, but could not parse socket from string [%1]")
                        .arg(value));
        return;
    }
    platform::Log::info(lcBt(), QStringLiteral("Connected socket %1").arg(*socket));
    // The unit is marked connected before its polls are queued. Without a sampler the connection
    // still counts, only the polls are left out.
    SensorList::SetSensorConnection(*socket);
    if (sampler) {
        sampler->EnqueueBatterySampling();
        sampler->EnqueueFirmwareVersionSampling();
    }
}

void MessageReceiver::OnSocketConnectionFailed(const QString& value) {
    const auto socket = firstNumber(value);
    if (!socket) {
        platform::Log::warning(
            lcBt(),
            QStringLiteral("Socket connection failed, but could not parse socket from string [%1]")
                .arg(value));
        return;
    }
    platform::Log::info(lcBt(),
                        QStringLiteral("Socket connection failed on socket: %1").arg(*socket));
    SensorList::SetSensorConnectionFailed(*socket);
    // SetSensorConnectionFailed publishes the list only when a unit holds the socket; this call
    // publishes it in either case.
    SensorList::Republish(SensorList::GetVisibleList());
}

void MessageReceiver::OnDeviceFound(const QString& value) {
    if (!containsAnyOf(value, {"QX-", "TOLV-"}))
        return;
    const QStringList fields = value.split(u';');
    // "QX-1 ; AB" gives the name "QX-1" and the address "AB".
    const QString name = fields[0].trimmed();
    AppModel* model = Context::GetModel();
    if (!model || name.isEmpty())
        return;
    // The unit has to be in the list first: SetHardwareAddress looks it up by name and does
    // nothing for a name it cannot find.
    Context::DoAction(Actions::ID::AddDiscoveredSensor, name);
    if (fields.size() > 1 && !fields[1].trimmed().isEmpty())
        SensorList::SetHardwareAddress(name, fields[1].trimmed());
}

void MessageReceiver::OnDeviceDisconnected(const QString& value) {
    // With separators the name is the second field, "AB;QX-1" giving "QX-1"; without any the whole
    // value is the name. SetSensorDisconnected trims it.
    const QString name = value.contains(u';') ? value.section(u';', 1, 1) : value;
    if (AppModel* model = Context::GetModel()) {
        model->SetLaserHitM(false);
        model->SetLaserHitS(false);
        model->SetLaserHit(false);
    }
    SensorList::SetSensorDisconnected(name);
}

void MessageReceiver::OnDiscoveryChanged(const QString& value) {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    // Finished and cancelled both lead back to SAMPLE_READY. A text with none of the three words
    // leaves the state alone.
    if (value.contains(u"finished"))
        model->SetBluetoothCommState(CommState::SAMPLE_READY);
    else if (value.contains(u"started"))
        model->SetBluetoothCommState(CommState::DISCOVERY_ONGOING);
    else if (value.contains(u"cancelled"))
        model->SetBluetoothCommState(CommState::SAMPLE_READY);
}

void MessageReceiver::OnBtStateChanged(const QString& value) {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    if (value.contains(u"on")) {
        BluetoothService& service = Bluetooth::service();
        // The bridge and its filter are set up again before the state becomes BT_ON, the value
        // MessageSender checks before it lets anything through.
        service.CreateBTInstance(objectName());
        service.SetBtUnitFilter(model->BluetoothFilter());
        model->BluetoothConnectionState = ConnectionState::BT_ON;
    } else if (value.contains(u"off")) {
        model->BluetoothConnectionState = ConnectionState::BT_OFF;
    }
}

void MessageReceiver::OnBluetoothEnabled() {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    // Has to come before the StartDiscovery calls below: MessageSender drops them unless the state
    // is BT_ON.
    model->BluetoothConnectionState = ConnectionState::BT_ON;
    // In this mode the request goes to the queue. BtQueue is a QPointer, so it is null when unset
    // or when its object is gone, and then no discovery is requested here.
    if (model->TalkativeBluetooth) {
        if (BtQueue)
            BtQueue->AddMessage({BluetoothQueue::MessageTypes::STARTDISCOVERY, QString(), 0});
        return;
    }
    QStringList names = model->SelectedSensors();
    // Empty names do not count. With none or one left both scans run; from two names on, the names
    // decide.
    names.removeAll(QString());
    if (names.size() < 2) {
        MessageSender::StartDiscovery(true, true);
        return;
    }
    // Classic scanning finds the older units, low energy the newer ones.
    bool startClassic = false;
    bool startBle = false;
    for (const QString& name : names) {
        if (containsAnyOf(name, {"QX-Vy", "QX-BT-", "TOLV-"}))
            startClassic = true;
        else
            startBle = true;
    }
    MessageSender::StartDiscovery(startClassic, startBle);
}

void MessageReceiver::OnMetaTeds(const QString& value, const QString& message) {
    // The address is the second colon-separated field of the whole line: "x:12:Meta.Teds=[a,b]"
    // gives address "12" and record "a,b".
    const QString address = message.section(u':', 1, 1);
    const qsizetype open = value.indexOf(u'[');
    if (open < 0) {
        platform::Log::warning(lcBt(), QStringLiteral("Meta.Teds without a record: ") + message);
        return;
    }
    // The record ends at the next bracket of either kind, or at the end of the text when there is
    // none: "[ab]", "[ab[cd" and "[ab" each give "ab".
    qsizetype end = value.size();
    for (qsizetype i = open + 1; i < value.size(); ++i) {
        if (value[i] == u']' || value[i] == u'[') {
            end = i;
            break;
        }
    }
    SensorList::HandleMetaTeds(address, value.mid(open + 1, end - open - 1));
}

void MessageReceiver::OnError(const QString& value) {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    if (value.contains(u"Bluetooth adapter not available")) {
        model->BluetoothConnectionState = ConnectionState::BT_NOT_AVAILABLE;
    } else if (value.contains(u"Bluetooth not enabled")) {
        model->BluetoothConnectionState = ConnectionState::BT_OFF;
#ifdef Q_OS_IOS
        if (model->TalkativeBluetooth) {
            if (BtQueue)
                BtQueue->AddMessage({BluetoothQueue::MessageTypes::CANCELDISCOVERY, QString(), 0});
        } else {
            platform::Log::info(lcBt(), QStringLiteral("BT not enabled"));
        }
#else
        Bluetooth::service().RequestBluetooth();
#endif
    }
}

}  // namespace Communication
