/*
 * Stands in for the companion app on a desktop: its package id and store page are read from the
 * preferences on each call, with built-in defaults, and its pictures come from a folder among the
 * application's data. Launching means opening the store page, and a failure is only logged.
 */
#include "report/FlirIrCamera.h"

#include <QDir>
#include <QUrl>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SystemBrowser.h"

QString FlirIrCamera::PackageId() {
    return platform::Preferences::instance().GetString(kPackageIdKey, kDefaultPackageId);
}

QString FlirIrCamera::StorePage() {
    return platform::Preferences::instance().GetString(kStorePageKey, kDefaultStorePage);
}

// A desktop's package manager knows no companion app.
bool FlirIrCamera::IsLaunchable() const {
    return false;
}

void FlirIrCamera::Launch() {
    if (!SystemBrowser::Open(QUrl(StorePage())))
        platform::Log::warning(lcReport(), QStringLiteral("Failure: cannot open ") + StorePage());
}

QString FlirIrCamera::GetPath() {
    return platform::Paths::dataFile(QStringLiteral("FLIROne"));
}

QStringList FlirIrCamera::GetImages() {
    const QDir folder(GetPath());
    if (!folder.exists())
        return {};
    QStringList files;
    // Name order also decides between pictures of equal time in ImageImporter, whose sort is
    // stable.
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name))
        files << file.absoluteFilePath();
    return files;
}
