#include "report/Share.h"

#include "platform/SharePlugin.h"

namespace Plugins {

QString Share::getpath() {
    return platform::SharePlugin::Create()->getPath();
}

void Share::UpdateSystemMediaStorage(const QString& AbsoluteFilePath, const QString& mimeType) {
    platform::SharePlugin::Create()->UpdateSystemMediaStore(AbsoluteFilePath, mimeType);
}

void Share::OpenReport(const QString& path) {
    platform::SharePlugin::Create()->ViewReport(path);
}

void Share::SendReport(const QString& path) {
    platform::SharePlugin::Create()->MailReport(path);
}

}  // namespace Plugins
