/*
 * Turns a requested name into a unique one below the data folder, has the toolkit write the
 * picture, and renames the result to the plain name. SaveScreenshot records a request in pending_,
 * which both reserves the name and holds the callbacks until the toolkit's signals come back.
 * ScreenshotTaken carries no name and is matched by order, while the two closing signals are
 * matched by path. Either closing signal removes the request.
 */
#include "platform/ScreenshotHandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/ScreenshotToolkit.h"

namespace platform {

namespace {

// The slash added to the root keeps a sibling out: "/data2/a" is not below "/data". The root
// itself does not count as below either.
bool isBelow(const QString& path, const QString& root) {
    const QString clean = QDir::cleanPath(path);
    const QString base = QDir::cleanPath(root) + u'/';
    return clean.startsWith(base) && !clean.contains(QLatin1String("/../"));
}

}  // namespace

ScreenshotHandler::ScreenshotHandler(ScreenshotToolkit* toolkit, const SaveFolder* folder,
                                     QObject* parent)
    : QObject(parent), toolkit_(toolkit), folder_(folder) {
    connect(toolkit_, &ScreenshotToolkit::ScreenshotTaken, this, &ScreenshotHandler::OnTaken);
    connect(toolkit_, &ScreenshotToolkit::ScreenshotSaved, this, &ScreenshotHandler::OnSaved);
    connect(toolkit_, &ScreenshotToolkit::ScreenshotNotSaved, this, &ScreenshotHandler::OnNotSaved);
}

QString ScreenshotHandler::FolderOf(const QString& fileName) const {
    if (QDir::isAbsolutePath(fileName))
        return QFileInfo(fileName).absolutePath();
    return folder_->CurrentSaveFolder();
}

// Both extensions count, whichever is about to be written. The path is cleaned for Reserved
// because pending_ holds cleaned paths and the comparison is plain text.
bool ScreenshotHandler::IsTaken(const QString& pathWithoutExtension) const {
    return QFileInfo::exists(pathWithoutExtension + QStringLiteral(".png")) ||
           QFileInfo::exists(pathWithoutExtension + QStringLiteral(".jpg")) ||
           Reserved(QDir::cleanPath(pathWithoutExtension));
}

bool ScreenshotHandler::Reserved(const QString& pathWithoutExtension) const {
    for (const Request& r : pending_) {
        if (r.path == pathWithoutExtension)
            return true;
    }
    return false;
}

QString ScreenshotHandler::ValidateFilename(const QString& fileName) const {
    QString name = fileName;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0) {
        const QString extension = name.mid(dot);
        if (extension.contains(QLatin1String("jpg")) || extension.contains(QLatin1String("png")))
            name.truncate(dot);
    }
    const QDir folder(FolderOf(fileName));
    const QString stem = QDir::isAbsolutePath(name) ? QFileInfo(name).fileName() : name;
    const auto taken = [&](const QString& candidate) {
        return IsTaken(folder.filePath(candidate));
    };
    QString unique = stem;
    // The number is always put on the original stem, so with "Shot.jpg" and "Shot(1).png" present,
    // "Shot" becomes "Shot(2)", not "Shot(1)(2)".
    for (int n = 1; taken(unique); ++n)
        unique = QStringLiteral("%1(%2)").arg(stem).arg(n);
    return QDir::isAbsolutePath(name) ? folder.filePath(unique) : unique;
}

QString ScreenshotHandler::SaveScreenshot(const QString& fileName, Taken onScreenshotTaken,
                                          Saved onScreenshotSaved) {
    const QString dataDir = Paths::dataDir();
    const QString unique = ValidateFilename(fileName);
    const QString path = QDir(FolderOf(fileName)).filePath(QFileInfo(unique).fileName());
    const bool bare = !QDir::isAbsolutePath(fileName);
    // The limit is checked on the unique name, as a suffix such as "(1)" lengthens it, and in
    // UTF-8 bytes, since one letter may take several.
    if ((bare && !Paths::isSafeName(unique)) || !isBelow(path, dataDir) ||
        QFileInfo(path).fileName().toUtf8().size() > kMaxNameBytes) {
        Log::info(lcPlatform(), QStringLiteral("Refused screenshot name \"%1\"").arg(fileName));
        return {};
    }
    // Relies on the isBelow check above: with data folder "/d", "/d/Saves/Shot" loses 3 characters
    // and gives "Saves/Shot".
    const QString relative = QDir::cleanPath(path).mid(QDir::cleanPath(dataDir).size() + 1);
    pending_.append(
        {QDir::cleanPath(path), std::move(onScreenshotTaken), std::move(onScreenshotSaved)});
    toolkit_->SaveScreenshot(relative, QString(), QStringLiteral("jpg"));
    return relative;
}

// The picture goes to the oldest request still without one, so the toolkit must deliver pictures
// in the order they were asked for. The picture may be null when the grab failed.
void ScreenshotHandler::OnTaken(const QImage& picture) {
    for (Request& r : pending_) {
        if (r.pictureTaken)
            continue;
        r.pictureTaken = true;
        if (r.taken)
            r.taken(picture);
        return;
    }
}

bool ScreenshotHandler::TakeRequest(const QString& toolkitPath, Request* request, QString* target) {
    const QString clean = QDir::cleanPath(toolkitPath);
    const QString fileName = QFileInfo(clean).fileName();
    *target = clean;
    // With the file "/d/Shot" plus its 22-character tail, the path has 29 characters; the first 7
    // and the suffix give "/d/Shot.jpg", whose stem matches the request's path.
    if (fileName.size() > kTailLength)
        *target = clean.left(clean.size() - kTailLength) + u'.' + QFileInfo(clean).suffix();
    const QString stem = target->left(target->lastIndexOf(u'.'));
    for (qsizetype i = 0; i < pending_.size(); ++i) {
        if (pending_[i].path == stem) {
            *request = pending_.takeAt(i);
            return true;
        }
    }
    return false;  // not one of ours
}

void ScreenshotHandler::OnSaved(const QString& toolkitPath) {
    Request request;
    QString target;
    if (!TakeRequest(toolkitPath, &request, &target))
        return;
    const QString clean = QDir::cleanPath(toolkitPath);
    // QFile::rename does not overwrite, so a file that has appeared under the target name makes
    // this fail; the picture then stays under its tailed name and the callback gets an empty path.
    if (target != clean && !QFile::rename(clean, target)) {
        Log::info(lcPlatform(), QStringLiteral("Screenshot could not be moved to %1").arg(target));
        if (request.saved)
            request.saved(QString());
        return;
    }
    if (request.saved)
        request.saved(target);
}

void ScreenshotHandler::OnNotSaved(const QString& toolkitPath) {
    Request request;
    QString target;
    // TakeRequest has to come first in the condition: it removes the request and so frees the name
    // even when there is no callback.
    if (TakeRequest(toolkitPath, &request, &target) && request.saved)
        request.saved(QString());
}

}  // namespace platform
