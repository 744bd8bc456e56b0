/*
 * Picks who handles sharing: a factory's plug-in object when one is installed, else the desktop
 * class built on Qt's desktop services and an external mail command. The factory is looked up on
 * each Create() call, so changing it leaves objects already made as they are.
 */
#include "platform/SharePlugin.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/Log.h"
#include "platform/StaticValue.h"

namespace platform {

namespace {

// Returned by reference so that SetFactory() can assign through it.
SharePlugin::Factory*& factory() {
    static StaticValue<SharePlugin::Factory*> value;
    return value.value;
}

}  // namespace

std::unique_ptr<SharePlugin> SharePlugin::Create() {
    if (factory())
        return factory()->Create();
    return std::make_unique<DesktopSharePlugin>();
}

void SharePlugin::SetFactory(Factory* f) {
    factory() = f;
}

DesktopSharePlugin::DesktopSharePlugin(QString publicFolder)
    : publicFolder_(std::move(publicFolder)) {}

QString DesktopSharePlugin::getPath() {
    if (!publicFolder_.isEmpty())
        return publicFolder_;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void DesktopSharePlugin::ViewReport(const QString& path) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Log::warning(lcPlatform(), QStringLiteral("No viewer opened \"%1\"").arg(path));
}

void DesktopSharePlugin::MailReport(const QString& path) {
    // Success means only that the process started; its exit code is not seen here.
    if (!QProcess::startDetached(QStringLiteral("xdg-email"), {QStringLiteral("--attach"), path}))
        Log::warning(lcPlatform(), QStringLiteral("No mail program took \"%1\"").arg(path));
}

}  // namespace platform
