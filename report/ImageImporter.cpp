/*
 * Lists the companion app's pictures and copies the ticked ones into the report folder. Show()
 * reads the folder afresh, and importing works from the rows listed then, finishing through
 * Hide(), which signals the change before Closed. Each copy is built under a temporary name and
 * renamed last, so the final name never holds a half-written picture.
 */
#include "report/ImageImporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/Log.h"
#include "report/FlirIrCamera.h"
#include "report/PdfReportController.h"

ImageImporter::ImageImporter(const AppModel* model, QObject* parent)
    : QObject(parent), model_(model) {}

void ImageImporter::Show() {
    panel_ = true;
    Fill();
    Q_EMIT changed();
}

void ImageImporter::Hide() {
    panel_ = false;
    Q_EMIT changed();
    Q_EMIT Closed();
}

void ImageImporter::Fill() {
    rows_.Clear();
    QFileInfoList files;
    for (const QString& path : FlirIrCamera::GetImages())
        files << QFileInfo(path);
    // Newest first; the stable sort keeps the name order for equal times.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        if (name.endsWith(QLatin1String(".png")) || name.endsWith(QLatin1String(".jpg")))
            rows_.Add(file.absoluteFilePath(), name, QStringLiteral("ThermalPhotoImage"));
    }
}

void ImageImporter::OnImportButtonClicked() {
    const QDir source(FlirIrCamera::GetPath());
    const QString folder = PdfReportController::ReportFolderOf(*model_);
    // QFile::copy does not create missing folders.
    QDir().mkpath(folder);
    for (const QString& path : rows_.CheckedPathsReversed()) {
        const QString name = QFileInfo(path).fileName();
        const QString from = source.filePath(name);
        // A picture may have vanished since the list was filled; it is passed over without a
        // warning.
        if (!QFileInfo::exists(from))
            continue;
        if (!CopyFileExactly(from, QDir(folder).filePath(name)))
            platform::Log::warning(lcReport(), QStringLiteral("Failure: cannot import ") + from);
    }
    Hide();
}

bool ImageImporter::CopyFileExactly(const QString& copyFromPath, const QString& copyToPath) {
    const QString temporary = copyToPath + QStringLiteral(".part");
    // QFile::copy refuses to overwrite, so a leftover from an interrupted import would block this
    // one.
    QFile::remove(temporary);
    if (!QFile::copy(copyFromPath, temporary))
        return false;
    {
        // The times can only be set on an open file, and the inner scope closes it again before
        // the rename.
        const QFileInfo from(copyFromPath);
        QFile copy(temporary);
        if (!copy.open(QIODevice::ReadWrite) ||
            !copy.setFileTime(from.lastModified(), QFileDevice::FileModificationTime) ||
            !copy.setFileTime(from.lastRead(), QFileDevice::FileAccessTime)) {
            QFile::remove(temporary);
            return false;
        }
        // Most file systems here keep no settable creation time; the rest take it.
        copy.setFileTime(from.birthTime(), QFileDevice::FileBirthTime);
    }
    // QFile::rename does not replace an existing file either.
    QFile::remove(copyToPath);
    return QFile::rename(temporary, copyToPath);
}
