#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

namespace platform {

// The platform's camera: one picture at a time, with no size limit, saved as JPEG from the
// default camera. PictureTaken comes later on the main thread with the picture's file
// path, or with no path when none was taken.
class CameraPlugin : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool IsAvailable() const = 0;
    virtual void TakePicture() = 0;

Q_SIGNALS:
    void PictureTaken(const QString& path);
};

// The desktop's camera: the picture file the environment variable SHAFTALIGN_TEST_CAMERA
// names (for walks and tests), else the system's default video input, when there is one.
class DesktopCamera final : public CameraPlugin {
    Q_OBJECT
public:
    explicit DesktopCamera(QObject* parent = nullptr);
    ~DesktopCamera() override;

    bool IsAvailable() const override;
    void TakePicture() override;

private:
    QString testPicture() const;

    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QImageCapture> capture_;
};

}  // namespace platform
