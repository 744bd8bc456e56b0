/*
 * Answers whether a network can be reached, through one replaceable object shared by the app.
 * instance() creates the system-backed one when none is installed, and setInstance() puts another
 * in its place. The system one asks Qt anew on each query and stores no result.
 */
#include "platform/NetworkReachability.h"

#include <QNetworkInformation>

#include "platform/StaticValue.h"

namespace platform {

namespace {

std::unique_ptr<NetworkReachability>& installed() {
    static StaticValue<std::unique_ptr<NetworkReachability>> value;
    return value.value;
}

QNetworkInformation::Reachability Current() {
    // Null when no backend is loaded, which then reads as Unknown.
    const QNetworkInformation* info = QNetworkInformation::instance();
    return info ? info->reachability() : QNetworkInformation::Reachability::Unknown;
}

}  // namespace

NetworkReachability& NetworkReachability::instance() {
    if (!installed())
        installed() = std::make_unique<SystemNetworkReachability>();
    return *installed();
}

void NetworkReachability::setInstance(std::unique_ptr<NetworkReachability> reachability) {
    // Destroys the previous object, so a reference taken earlier from instance() must not be used
    // afterwards. Passing null makes the next instance() call build the system one.
    installed() = std::move(reachability);
}

SystemNetworkReachability::SystemNetworkReachability() {
    // Qt's information object is shared by the whole process, so one already loaded is kept.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadDefaultBackend();
}

// Local and Site count as reachable too, although neither promises a way to the internet.
bool SystemNetworkReachability::IsReachable() const {
    // Unknown (no backend, or one that cannot tell) counts as reachable.
    return Current() != QNetworkInformation::Reachability::Disconnected;
}

QString SystemNetworkReachability::Name() const {
    switch (Current()) {
        case QNetworkInformation::Reachability::Disconnected:
            return QStringLiteral("Disconnected");
        case QNetworkInformation::Reachability::Local:
            return QStringLiteral("Local");
        case QNetworkInformation::Reachability::Site:
            return QStringLiteral("Site");
        case QNetworkInformation::Reachability::Online:
            return QStringLiteral("Online");
        case QNetworkInformation::Reachability::Unknown:
            break;
    }
    return QStringLiteral("Unknown");
}

// Uses the same words as the system class, so log lines read alike.
QString FixedNetworkReachability::Name() const {
    return reachable_ ? QStringLiteral("Online") : QStringLiteral("Disconnected");
}

}  // namespace platform
