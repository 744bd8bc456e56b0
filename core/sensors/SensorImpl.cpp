/*
 * Keeps a unit's identity and status as discovery, connection and the user change them. A unit
 * starts with what its advertised name tells; the identity record read later replaces the role
 * and, if numeric, the serial. Status changes go through SetStatus, which also decides when the
 * selection lock is lifted.
 */
#include "core/sensors/SensorImpl.h"

#include <QStringList>

#include "core/sensors/MetaTeds.h"
#include "platform/FrameLoop.h"

SensorImpl::SensorImpl(const QString& name, int socket, const DeviceType& type, SensorStatus status)
    : btName(name),
      deviceType(&type),
      address(type.Address()),
      tAddress(QStringLiteral("T") + name.right(5)),
      socket(socket),
      connectionStatus(status) {}

QString SensorImpl::GetAddress() const {
    return T_ADDRESSING ? tAddress : QString::number(address);
}

QString SensorImpl::GetDeviceGeneration() const {
    const QStringList parts = btName.split(u'-');
    if (parts.size() < 2)
        return {};
    const QString& part = parts[1];
    // Drops the letter before the generation, or "Vy" and one character more: "QX-M9-12345" has
    // the part "M9" and gives "9".
    return part.mid(part.startsWith(u"Vy") ? 3 : 1);
}

void SensorImpl::UpdateWithMetaTeds(const QString& metaTedsString) {
    SetStatus(SensorStatus::CONNECTED);
    const MetaTeds record(metaTedsString);
    deviceType = record.DeviceType;
    bool ok = false;
    const int value = record.Serial.toInt(&ok);
    // With a serial that is no number, the address made from the name stays in use; the role has
    // been replaced by then in either case.
    if (ok) {
        serial = value;
        // The frame address keeps the serial as the unit writes it: a serial with
        // leading zeros keeps all its digits.
        tAddress = QStringLiteral("T") + record.Serial;
    }
}

void SensorImpl::SetStatus(SensorStatus sensorStatus) {
    connectionStatus = SensorStatusExtensions::SetStatus(connectionStatus, sensorStatus);
    // Tests the flags passed in, not the merged status, so only a fresh connection change lifts
    // the toggle lock; setting SELECTED on a connected unit leaves it.
    if (SensorStatusExtensions::HasAnyFlag(sensorStatus, SensorStatus::CONNECTED |
                                                             SensorStatus::DISCONNECTING |
                                                             SensorStatus::DISCONNECTED))
        lastToggle = kNever;
}

bool SensorImpl::HasStatus(SensorStatus sensorStatus) const {
    return SensorStatusExtensions::HasEveryFlag(connectionStatus, sensorStatus);
}

bool SensorImpl::HasAnyStatus(SensorStatus sensorStatus) const {
    return SensorStatusExtensions::HasAnyFlag(connectionStatus, sensorStatus);
}

void SensorImpl::TryToggleSelected() {
    const double now = platform::FrameLoop::instance().unscaledTime();
    // After a toggle accepted at 100 s, one at 109 s is ignored and one at 110 s passes.
    if (lastToggle + ToggleLockSeconds > now)
        return;
    lastToggle = now;
    if (IsSelected()) {
        // Deselecting a unit in the middle of a connection change also ends that change and frees
        // its socket. DISCONNECTED is in another group than SELECTED, so the selection is still
        // there for the step below to replace. It also lifts the lock just set, so the next toggle
        // is accepted at once.
        if (HasAnyStatus(SensorStatus::CONNECTING | SensorStatus::DISCONNECTING)) {
            SetStatus(SensorStatus::DISCONNECTED);
            SetSocket(-1);
        }
        SetStatus(SensorStatus::SELECTABLE);
    } else if (IsSelectable()) {
        SetStatus(SensorStatus::SELECTED);
    }
}

void SensorImpl::SetSelectable() {
    if (IsRedundant())
        connectionStatus =
            (connectionStatus & ~SensorStatus::SELECTION_GROUP) | SensorStatus::REDUNDANT;
}
