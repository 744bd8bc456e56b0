#include "core/SensorImpl.h"

#include <QStringList>

#include "core/MetaTeds.h"
#include "core/ProcessWide.h"

namespace {

// Empty means the wall clock.
std::function<QDateTime()>& toggleClock() {
    static ProcessWide<std::function<QDateTime()>> now;
    return now.value;
}

}  // namespace

SensorImpl::SensorImpl(const QString& name, int socket, const DeviceType& type, SensorStatus status)
    : btName(name),
      deviceType(&type),
      address(type.Address()),
      tAddress(QStringLiteral("T") + name.right(5)),
      socket(socket),
      connectionStatus(status) {}

void SensorImpl::SetClock(std::function<QDateTime()> now) {
    toggleClock() = std::move(now);
}

QString SensorImpl::GetAddress() const {
    if (T_ADDRESSING)
        return tAddress;
    return QString::number(address);
}

QString SensorImpl::GetDeviceGeneration() const {
    const QString part = btName.split(QLatin1Char('-')).value(1);
    return part.mid(part.startsWith(QLatin1String("Vy")) ? 3 : 1);
}

void SensorImpl::UpdateWithMetaTeds(const QString& metaTedsString) {
    SetStatus(SensorStatus::CONNECTED);
    const MetaTeds teds(metaTedsString);
    deviceType = teds.deviceType;
    bool ok = false;
    const int number = teds.Serial.toInt(&ok);
    if (ok) {
        serial = number;
        tAddress = QStringLiteral("T") + QString::number(number);
    }
}

void SensorImpl::SetStatus(SensorStatus sensorStatus) {
    connectionStatus = SensorStatusExtensions::SetStatus(connectionStatus, sensorStatus);
    if (SensorStatusExtensions::HasAnyFlag(sensorStatus, SensorStatus::CONNECTED |
                                                             SensorStatus::DISCONNECTING |
                                                             SensorStatus::DISCONNECTED))
        lastToggle = QDateTime();
}

bool SensorImpl::HasStatus(SensorStatus flags) const {
    return SensorStatusExtensions::HasEveryFlag(connectionStatus, flags);
}

bool SensorImpl::HasAnyStatus(SensorStatus flags) const {
    return SensorStatusExtensions::HasAnyFlag(connectionStatus, flags);
}

void SensorImpl::TryToggleSelected() {
    const QDateTime now = toggleClock() ? toggleClock()() : QDateTime::currentDateTimeUtc();
    if (lastToggle.isValid() && lastToggle.addSecs(TOGGLE_LOCK_SECONDS) > now)
        return;
    lastToggle = now;
    if (IsSelected()) {
        if (HasAnyStatus(SensorStatus::CONNECTING | SensorStatus::DISCONNECTING)) {
            SetStatus(SensorStatus::DISCONNECTED);
            socket = -1;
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
