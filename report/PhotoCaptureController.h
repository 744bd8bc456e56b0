#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <optional>

class AppModel;
class NativeKeyboardController;
namespace platform {
class CameraPlugin;
}

// The report screen's photo button: a picture from the platform camera, named by the user
// (a time-based name proposed), copied into the current save folder under a name no
// picture there has.
class PhotoCaptureController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the report screen")
    // What the user must know of the last photo that was not stored; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    // model must outlive this; camera and keyboard may be null (no camera, no prompt).
    PhotoCaptureController(AppModel* model, platform::CameraPlugin* camera,
                           NativeKeyboardController* keyboard, QObject* parent = nullptr);

    Q_INVOKABLE void TakePicture();
    // The camera's answer: the photo's file, or none.
    void OnPictureTaken(const QString& path);
    // The name prompt's answer: no text when it was cancelled. The stored photo's path, or
    // empty.
    QString Save(const std::optional<QString>& name);

    // The name proposed for a photo taken at that local time.
    static QString ProposedName(const QDateTime& localTime);
    // The folder photos go to.
    QString TargetFolder() const;

    QString filePath;
    QString message() const { return message_; }

Q_SIGNALS:
    void changed();
    // A photo was stored at that path.
    void PhotoSaved(const QString& path);

private:
    void Tell(const QString& text);

    AppModel* model_;
    platform::CameraPlugin* camera_;
    NativeKeyboardController* keyboard_;
    QMetaObject::Connection taken_;
    QString message_;
};
