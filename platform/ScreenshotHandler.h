#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "platform/Assets.h"
#include "platform/CheckedSaveFile.h"

namespace platform {

class ScreenshotToolkit;

// Saves a picture of the screen as a JPEG with a unique name in the current save
// folder, through the screenshot toolkit, and drops the toolkit's time tail from the
// file's name. A name in use by a request that has not finished counts as taken, so
// two quick requests never end on one file; a request whose picture could not be
// written ends without a path and frees its name.
class ScreenshotHandler : public QObject {
    Q_OBJECT
public:
    // Where bare names go: the app's current save folder.
    class SaveFolder {
    public:
        virtual ~SaveFolder() = default;
        virtual QString CurrentSaveFolder() const = 0;
    };

    using Taken = std::function<void(const QImage& picture)>;
    // The final file's full path, or an empty path when the file could not be put there.
    using Saved = std::function<void(const QString& finalPath)>;

    // toolkit and folder must outlive this.
    ScreenshotHandler(ScreenshotToolkit* toolkit, const SaveFolder* folder,
                      QObject* parent = nullptr);

    // fileName: a bare name, taken inside the current save folder, or a full path below
    // the data folder. Returns the name being written, relative to the data folder and
    // without extension; empty (nothing asked of the toolkit, no callback) when the name
    // is refused, also when its files would be too long a name (kMaxNameBytes). Either
    // callback may be empty.
    QString SaveScreenshot(const QString& fileName, Taken onScreenshotTaken,
                           Saved onScreenshotSaved);

    // The name without a ".jpg" or ".png" extension, made unique against the pictures
    // in its folder and the names of running requests ("{0}({1})", n = 1, 2, ...).
    QString ValidateFilename(const QString& fileName) const;

    // The folder a name goes to: a full path replaces the current save folder.
    QString FolderOf(const QString& fileName) const;

    // Whether a picture of that full path without extension is there (".png" or ".jpg")
    // or being written.
    bool IsTaken(const QString& pathWithoutExtension) const;

    static constexpr int kTailLength = 22;
    // The longest name, in bytes of UTF-8, whose files fit in a file name: the toolkit's
    // file carries the time tail, and its temporary file a few bytes more.
    static constexpr int kMaxNameBytes =
        Paths::kMaxFileNameBytes - kTailLength - CheckedSaveFile::kTemporarySuffixBytes;

private:
    struct Request {
        QString path;  // full path without extension
        Taken taken;
        Saved saved;
        bool pictureTaken = false;
    };

    void OnTaken(const QImage& picture);
    void OnSaved(const QString& toolkitPath);
    void OnNotSaved(const QString& toolkitPath);
    // The request a toolkit's file belongs to, taken from the running ones, and the path
    // without the time tail; false when the file is none of ours.
    bool TakeRequest(const QString& toolkitPath, Request* request, QString* target);
    bool Reserved(const QString& pathWithoutExtension) const;

    ScreenshotToolkit* toolkit_;
    const SaveFolder* folder_;
    QList<Request> pending_;
};

}  // namespace platform
