/*
 * Takes a picture through Qt Multimedia, or reports a file named by an environment variable in its
 * place. The capture objects are built at the first picture from a real device and reused
 * afterwards. A failure is reported through the same signal as a success, with an empty path.
 */
#include "platform/CameraPlugin.h"

#include <QCamera>
#include <QDir>
#include <QFileInfo>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QStandardPaths>

#include "platform/Log.h"

namespace platform {

DesktopCamera::DesktopCamera(QObject* parent) : CameraPlugin(parent) {}

// Defined here, where the Qt Multimedia classes are complete, because the unique_ptr members need
// complete types to delete them.
DesktopCamera::~DesktopCamera() = default;

QString DesktopCamera::testPicture() const {
    return qEnvironmentVariable("SHAFTALIGN_TEST_CAMERA");
}

bool DesktopCamera::IsAvailable() const {
    // Only the variable is tested, not the file, so TakePicture can still report an empty path
    // after this returns true.
    if (!testPicture().isEmpty())
        return true;
    return !QMediaDevices::defaultVideoInput().isNull();
}

void DesktopCamera::TakePicture() {
    const QString test = testPicture();
    if (!test.isEmpty()) {
        // The camera answers later, as a real one does.
        QMetaObject::invokeMethod(
            this,
            [this, test] {
                // The file is checked when the queued call runs, not when the picture was
                // requested.
                Q_EMIT PictureTaken(QFileInfo(test).isFile() ? QFileInfo(test).absoluteFilePath()
                                                             : QString());
            },
            Qt::QueuedConnection);
        return;
    }
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT PictureTaken(QString()); }, Qt::QueuedConnection);
        return;
    }
    // The camera stays the one that was the default at the first picture; on later calls the
    // device above only shows that some input is present.
    if (!session_) {
        session_ = std::make_unique<QMediaCaptureSession>();
        camera_ = std::make_unique<QCamera>(device);
        capture_ = std::make_unique<QImageCapture>();
        capture_->setFileFormat(QImageCapture::JPEG);
        session_->setCamera(camera_.get());
        session_->setImageCapture(capture_.get());
        // Connected once, together with the object's creation. Connecting on every call would emit
        // PictureTaken several times for one picture.
        connect(capture_.get(), &QImageCapture::imageSaved, this,
                [this](int, const QString& path) { Q_EMIT PictureTaken(path); });
        connect(capture_.get(), &QImageCapture::errorOccurred, this,
                [this](int, QImageCapture::Error, const QString& text) {
                    Log::warning(lcReport(), QStringLiteral("camera: ") + text);
                    Q_EMIT PictureTaken(QString());
                });
        camera_->start();
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // Each picture is requested under the same name, so a receiver that wants to keep one should
    // copy it before the next is taken.
    capture_->captureToFile(QDir(folder).filePath(QStringLiteral("shaftalign-photo.jpg")));
}

}  // namespace platform
