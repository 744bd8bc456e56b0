/*
 * Captures the window into image files and lets the user pick an image, reporting both through
 * signals. Each SaveScreenshot queues a request and starts one Shoot routine, which waits for the
 * next frame, takes the oldest request, announces the picture and then writes it. A pick goes
 * either through the file dialog, ended by FinishPick, or straight to a preset path; both end in
 * Picked, which emits ImagePicked.
 */
#include "platform/ScreenshotToolkit.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include "platform/Assets.h"
#include "platform/CheckedSaveFile.h"
#include "platform/Log.h"

namespace platform {

QString ScreenshotToolkit::TimeTail(const QDateTime& localTime, const QString& type) {
    // Hour 0 becomes 12 and 15 becomes 03; the zero padding keeps the tail's length fixed, which
    // ScreenshotHandler needs to cut it off.
    int hour = localTime.time().hour() % 12;
    if (hour == 0)
        hour = 12;
    return QStringLiteral("_%1").arg(hour, 2, 10, QLatin1Char('0')) +
           localTime.toString(QStringLiteral("-mm-ss_dd-MM-yy")) + u'.' + type;
}

DesktopScreenshotToolkit::DesktopScreenshotToolkit(Capture* capture, QObject* parent)
    : ScreenshotToolkit(parent), capture_(capture) {}

void DesktopScreenshotToolkit::SaveScreenshot(const QString& relativeName, const QString&,
                                              const QString& type, const QRect& rect) {
    queue_.append({relativeName, type, rect});
    FrameLoop::instance().start(Shoot(this), this);
}

Routine DesktopScreenshotToolkit::Shoot(DesktopScreenshotToolkit* self) {
    // The picture shows the frame the request came in, once it has been drawn.
    co_await nextFrame();
    if (self->queue_.isEmpty())
        co_return;
    const auto [relativeName, type, rect] = self->queue_.takeFirst();
    QImage picture = self->capture_->Grab();
    // A part asked for beyond the window's edges takes what of it the window holds.
    if (!rect.isEmpty() && !picture.isNull())
        picture = picture.copy(rect.intersected(picture.rect()));
    // Sent even for a null picture, so that listeners pairing pictures with requests by order stay
    // in step.
    Q_EMIT self->ScreenshotTaken(picture);
    const QString path =
        Paths::dataDir() + u'/' + relativeName + TimeTail(QDateTime::currentDateTime(), type);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // An empty text means the file was written. The inner block ends the file and writer before
    // any signal goes out, so a listener can rename the file.
    QString why;
    {
        CheckedSaveFile file(path);
        QImageWriter writer(&file, type.toLatin1());
        writer.setQuality(90);
        if (picture.isNull())
            why = QStringLiteral("no picture");
        else if (!file.Open() || !writer.write(picture) || !file.Commit())
            why = file.error().isEmpty() ? writer.errorString() : file.error();
    }
    if (!why.isEmpty()) {
        Log::info(lcPlatform(), QStringLiteral("Screenshot not written: %1 %2").arg(path, why));
        Q_EMIT self->ScreenshotNotSaved(path);
        co_return;
    }
    co_await seconds(kSavedDelay);
    Q_EMIT self->ScreenshotSaved(path);
}

bool DesktopScreenshotToolkit::SavePng(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return !image.isNull() && image.save(path, "PNG");
}

QImage DesktopScreenshotToolkit::LoadImage(const QString& path) {
    QImageReader reader(path);
    // Turns the picture upright by the orientation stored in its metadata.
    reader.setAutoTransform(true);
    return reader.read();
}

void ScreenshotToolkit::PickImage() {
    // Queued, so the answer comes after PickImage has returned, never from inside the call.
    QMetaObject::invokeMethod(
        this, [this] { Q_EMIT ImagePicked(QImage(), QString()); }, Qt::QueuedConnection);
}

void ScreenshotToolkit::OpenPickDialog() {
    if (pickDialogOpen_)
        return;
    pickDialogOpen_ = true;
    Q_EMIT PickDialogChanged();
}

void ScreenshotToolkit::FinishPick(const QUrl& file) {
    if (!pickDialogOpen_)
        return;
    // Cleared before the signals, so a listener already sees the pick as ended and may start
    // another.
    pickDialogOpen_ = false;
    Q_EMIT PickDialogChanged();
    Picked(file.isLocalFile() ? file.toLocalFile() : QString());
}

void ScreenshotToolkit::Picked(const QString& path) {
    // A folder counts as nothing picked. A file that is no readable picture still reports its
    // path, with a null image.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        Q_EMIT ImagePicked(QImage(), QString());
    else
        Q_EMIT ImagePicked(LoadImage(path), QFileInfo(path).absoluteFilePath());
}

void DesktopScreenshotToolkit::PickImage() {
    // A path set here bypasses the dialog, and pickDialogOpen_ stays as it was.
    const QString path = qEnvironmentVariable("SHAFTALIGN_PICK_IMAGE");
    if (path.isEmpty()) {
        OpenPickDialog();
        return;
    }
    // The pick answers later, as a gallery does.
    QMetaObject::invokeMethod(
        this, [this, path] { Picked(path); }, Qt::QueuedConnection);
}

}  // namespace platform
