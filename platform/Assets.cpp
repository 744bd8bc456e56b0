/*
 * Looks up packaged resources and places the app's own files. Both exists and read go through
 * resolve, so they agree on which file a path means. The data folder is worked out afresh on each
 * call, so a later setDataDir applies from the next dataFile on.
 */
#include "platform/Assets.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/Statics.h"

namespace platform {

namespace Assets {

QString resolve(const QString& assetPath) {
    if (assetPath.isEmpty() || assetPath.contains(QLatin1String("..")))
        return {};
    const QString base = QStringLiteral(":/assets/") + assetPath;
    // A path that already carries its extension is taken as it is, before the search by wildcard.
    if (QFileInfo(base).isFile())
        return base;
    const QFileInfo info(base);
    QDir dir = info.dir();
    if (!dir.exists())
        return {};
    // Sorted by name so the choice is repeatable: with both "Configuration.json" and
    // "Configuration.txt" present, the ".json" file is taken.
    const QStringList matches =
        dir.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files, QDir::Name);
    return matches.isEmpty() ? QString() : dir.filePath(matches.first());
}

bool exists(const QString& assetPath) {
    return !resolve(assetPath).isEmpty();
}

std::optional<QByteArray> read(const QString& assetPath) {
    const QString path = resolve(assetPath);
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

}  // namespace Assets

namespace Paths {

namespace {
QString& overrideDir() {
    static QString dir = [] {
        // Registered once, on first use. The callback must not run during registration, because it
        // calls this function again while dir is still being initialised.
        registerStaticReset([] { overrideDir().clear(); });
        return QString();
    }();
    return dir;
}
}  // namespace

QString dataDir() {
    QString dir = overrideDir();
    if (dir.isEmpty())
        dir = qEnvironmentVariable("SHAFTALIGN_DATA_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir;
}

void setDataDir(const QString& dir) {
    overrideDir() = dir;
}

QString dataFile(const QString& relative) {
    return QDir(dataDir()).filePath(relative);
}

bool isSafeName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Checked by whole code points, since a format character outside the 16-bit range would appear
    // in the QString as two surrogates and miss the category test.
    for (const char32_t c : name.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (c == U'/' || c == U'\\' || category == QChar::Other_Control ||
            category == QChar::Other_Format)
            return false;
    }
    // Two dots in a row are refused anywhere, so "a..b" fails while "a.b" passes.
    return !name.contains(QLatin1String(".."));
}

}  // namespace Paths

}  // namespace platform
