/*
 * Takes a photo with the camera and stores it under a name the user gives. TakePicture starts the
 * shot, OnPictureTaken keeps the camera's file in filePath and asks for a name, and Save copies
 * that file into the target folder. Save receives just the typed text, so filePath must be set
 * before it runs. Failures the user should know of go through Tell, while a cancelled shot or
 * prompt ends quietly.
 */
#include "report/PhotoCaptureController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/config/ProductVariant.h"
#include "core/model/AppModel.h"
#include "platform/Assets.h"
#include "platform/CameraPlugin.h"
#include "platform/Log.h"
#include "report/NamePrompt.h"
#include "storage/CloudHelpers.h"

PhotoCaptureController::PhotoCaptureController(AppModel* model, platform::CameraPlugin* camera,
                                               NativeKeyboardController* keyboard, QObject* parent)
    : QObject(parent), model_(model), camera_(camera), keyboard_(keyboard) {}

QString PhotoCaptureController::ProposedName(const QDateTime& localTime) {
    return QStringLiteral("IMG_") + localTime.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

QString PhotoCaptureController::TargetFolder() const {
    if (ProductVariant::IsZEV() && !model_->CurrentSaveFolder.isEmpty())
        return model_->CurrentSaveFolder;
    return CloudHelpers::DefaultSavePath();
}

void PhotoCaptureController::Tell(const QString& text) {
    message_ = text;
    platform::Log::warning(lcReport(), text);
    Q_EMIT changed();
}

void PhotoCaptureController::TakePicture() {
    message_.clear();
    Q_EMIT changed();
    if (!camera_ || !camera_->IsAvailable()) {
        Tell(QStringLiteral("No camera is available"));
        return;
    }
    // Dropping an earlier connection keeps a second press from handling one picture twice.
    // Connecting before the call below also catches a camera that answers at once.
    QObject::disconnect(taken_);
    taken_ = connect(camera_, &platform::CameraPlugin::PictureTaken, this,
                     &PhotoCaptureController::OnPictureTaken);
    camera_->TakePicture();
}

void PhotoCaptureController::OnPictureTaken(const QString& path) {
    QObject::disconnect(taken_);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    filePath = path;
    AskName(keyboard_, ProposedName(QDateTime::currentDateTime()), this,
            &PhotoCaptureController::Save);
}

QString PhotoCaptureController::Save(const std::optional<QString>& typed) {
    if (!typed)
        return {};
    QString name = *typed;
    const qsizetype dot = name.lastIndexOf(u'.');
    // "pump.jpg" becomes "pump", while "pump.v2" keeps its ending. The stored extension comes from
    // the camera's file, not from what was typed.
    if (dot >= 0) {
        const QString extension = name.mid(dot + 1);
        if (extension.contains(QLatin1String("jpg")) || extension.contains(QLatin1String("png")))
            name.truncate(dot);
    }
    // Typing only ".jpg" leaves nothing after the cut above and ends here.
    if (name.trimmed().isEmpty()) {
        Tell(QStringLiteral("A photo needs a name"));
        return {};
    }
    if (!platform::Paths::isSafeName(name)) {
        Tell(QStringLiteral("\"%1\" cannot be a photo name").arg(*typed));
        return {};
    }
    // The list and the numbering know pictures by ".jpg" and ".png" alone.
    QString extension = QFileInfo(filePath).suffix().toLower();
    if (extension == QLatin1String("jpeg") || extension.isEmpty())
        extension = QStringLiteral("jpg");
    const QString folder = TargetFolder();
    QDir().mkpath(folder);
    const QDir dir(folder);
    // The copy gets a temporary name in the same folder, so the final name appears by a rename,
    // once the content is complete.
    const QString temporary = dir.filePath(QStringLiteral(".photo-%1.part").arg(name));
    // QFile::copy refuses an existing target, so a leftover from an earlier try must go first.
    QFile::remove(temporary);
    if (!QFile::copy(filePath, temporary)) {
        Tell(QStringLiteral("The photo could not be stored in ") + folder);
        return {};
    }
    // A rename never replaces a file, so a name taken meanwhile moves on to the next number.
    QString unique = name;
    for (int n = 1;; ++n) {
        // Both extensions count as taken: with "pump.png" present, a JPEG named "pump" becomes
        // "pump(1).jpg".
        const bool taken = QFileInfo::exists(dir.filePath(unique + QStringLiteral(".png"))) ||
                           QFileInfo::exists(dir.filePath(unique + QStringLiteral(".jpg")));
        const QString target = dir.filePath(unique + u'.' + extension);
        if (!taken && QFile::rename(temporary, target)) {
            message_.clear();
            Q_EMIT changed();
            Q_EMIT PhotoSaved(target);
            return target;
        }
        // Without the temporary file no rename can succeed. The count ends a run of failed tries
        // after "name(10000)".
        if (!QFileInfo::exists(temporary) || n > 10000) {
            QFile::remove(temporary);
            Tell(QStringLiteral("The photo could not be stored in ") + folder);
            return {};
        }
        unique = QStringLiteral("%1(%2)").arg(name).arg(n);
    }
}
