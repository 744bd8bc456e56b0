/*
 * Joins the lines into one UTF-8 buffer and hands it to the file in a single write. WriteLines
 * strings Open, Write and Commit together in the order they must run, and WriteLinesInNewFolder
 * adds the folder's creation and its clean-up.
 */
#include "storage/TextFiles.h"

#include <QDir>

namespace storage {

AtomicTextFile::AtomicTextFile(const QString& path) : file_(path) {}

bool AtomicTextFile::Open() {
    return file_.Open();
}

void AtomicTextFile::Write(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        // The lines "a" and "b" become "a\nb\n"; an empty list gives an empty file.
        bytes += '\n';
    }
    // A failed write is kept by the file; Commit() then refuses.
    file_.write(bytes);
}

bool AtomicTextFile::Commit() {
    return file_.Commit();
}

bool WriteLines(const QString& path, const QStringList& lines, QString* error) {
    AtomicTextFile file(path);
    bool ok = file.Open();
    if (ok) {
        file.Write(lines);
        ok = file.Commit();
    }
    if (!ok && error)
        *error = file.error();
    return ok;
}

bool WriteLinesInNewFolder(const QString& folder, const QString& name, const QStringList& lines,
                           QString* error) {
    // Taken before mkpath, because afterwards a new folder looks like an old one and the clean-up
    // below could delete earlier contents.
    const bool existed = QDir(folder).exists();
    if (!existed && !QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    if (WriteLines(QDir(folder).filePath(name), lines, error))
        return true;
    if (!existed)
        QDir(folder).removeRecursively();
    return false;
}

}  // namespace storage
