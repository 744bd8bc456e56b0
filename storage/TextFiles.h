#pragma once

#include <QString>
#include <QStringList>

#include "platform/CheckedSaveFile.h"

namespace storage {

// A text file written as a whole: UTF-8 without byte-order mark, a line feed after
// every line, into a temporary file beside the target that only Commit() renames into
// place, once every byte is on the disk. Until then, and when anything fails (a full disk
// included), the old file stays as it was.
class AtomicTextFile {
public:
    explicit AtomicTextFile(const QString& path);

    // False when the temporary file cannot be made (error() tells why).
    bool Open();
    void Write(const QStringList& lines);
    // Renames the written file into place; false (and the old file kept) on failure.
    bool Commit();
    QString error() const { return file_.error(); }

private:
    platform::CheckedSaveFile file_;
};

// Open, Write and Commit in one; false with *error set on failure.
bool WriteLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Makes folder (with its parents) and writes the file name in it as WriteLines does. When
// the file cannot be written, a folder this made is removed again, so a failed write leaves
// nothing behind; false with *error set.
bool WriteLinesInNewFolder(const QString& folder, const QString& name, const QStringList& lines,
                           QString* error = nullptr);

}  // namespace storage
