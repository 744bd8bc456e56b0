#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <QUrl>
#include <functional>

#include "platform/FrameLoop.h"
#include "platform/Routine.h"

namespace platform {

// The platform's screenshot and gallery toolkit. A screenshot is captured at the end of
// the frame it was asked in (ScreenshotTaken with the picture), written as
// dataDir()/relativeName + "_" + local time "hh-mm-ss_dd-MM-yy" (12-hour clock) + ".jpg"
// (the tail is always 22 characters), and about 0.5 s of the app's clock later
// ScreenshotSaved tells that file's full path. A picture that cannot be written whole
// leaves no file and ScreenshotNotSaved tells the path it was meant for, at once. Events
// come on the main thread. A rectangle (window pixels, top left origin) takes only that
// part of the window, clamped to it; an empty one the whole window.
class ScreenshotToolkit : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // album is unused on a desktop; type is "jpg" or "png".
    virtual void SaveScreenshot(const QString& relativeName, const QString& album,
                                const QString& type, const QRect& rect = {}) = 0;
    // Writes a picture as PNG; false when it cannot be written.
    virtual bool SavePng(const QImage& image, const QString& path) = 0;
    // A null image when the file is missing or no picture.
    virtual QImage LoadImage(const QString& path) = 0;
    // Opens the gallery picker; ImagePicked comes later with the picture and its path, or
    // with a null picture and no path when nothing was picked (a toolkit without a
    // gallery).
    virtual void PickImage();
    // True while a pick waits on the app's own file dialog, where a desktop has no
    // gallery: the screen that asked shows one and ends the pick with FinishPick.
    bool PickDialogOpen() const { return pickDialogOpen_; }
    // Ends a pick that waits on the file dialog: ImagePicked with the picture of the local
    // file chosen, or nothing picked for an empty address (cancelled), another scheme or a
    // file that is not there. Ignored when no pick waits.
    void FinishPick(const QUrl& file);

    // The 22-character tail of a screenshot's file name for a local time.
    static QString TimeTail(const QDateTime& localTime, const QString& type);

Q_SIGNALS:
    void ScreenshotTaken(const QImage& picture);
    void ScreenshotSaved(const QString& fullPath);
    void ScreenshotNotSaved(const QString& fullPath);
    void ImagePicked(const QImage& texture, const QString& path);
    void PickDialogChanged();

protected:
    void OpenPickDialog();
    // ImagePicked for the file at path, or nothing picked when there is none.
    void Picked(const QString& path);

private:
    bool pickDialogOpen_ = false;
};

// The desktop toolkit: the picture comes from the app's window, and is written to a
// temporary file that is renamed to its name once all of it is on the disk.
class DesktopScreenshotToolkit final : public ScreenshotToolkit {
    Q_OBJECT
public:
    // Whatever shows the app: grabs its current picture.
    class Capture {
    public:
        virtual ~Capture() = default;
        virtual QImage Grab() = 0;
    };

    // capture must outlive this.
    explicit DesktopScreenshotToolkit(Capture* capture, QObject* parent = nullptr);

    void SaveScreenshot(const QString& relativeName, const QString& album, const QString& type,
                        const QRect& rect = {}) override;
    bool SavePng(const QImage& image, const QString& path) override;
    QImage LoadImage(const QString& path) override;
    // The picture the environment variable SHAFTALIGN_PICK_IMAGE names (for walks), else
    // the pick waits on the file dialog.
    void PickImage() override;

    static constexpr double kSavedDelay = 0.5;

private:
    // Takes the oldest request; requests live in queue_ so that no routine holds an
    // object with a destructor in its parameters.
    static Routine Shoot(DesktopScreenshotToolkit* self);

    Capture* capture_;
    struct Request {
        QString relativeName, type;
        QRect rect;
    };
    QList<Request> queue_;
};

}  // namespace platform
