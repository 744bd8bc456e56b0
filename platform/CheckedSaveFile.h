#pragma once

#include <QSaveFile>
#include <QString>

namespace platform {

// A user's file written whole or not at all: the bytes go unbuffered to a temporary file
// beside the target, every write is checked for all of its bytes, and Commit() flushes
// the file to the disk and renames it into place only when all of it got there. On any
// failure, and when the object goes uncommitted, the temporary file is removed and the old
// file stays as it was.
//
// QSaveFile alone renames a truncated file over the old one when the disk fills: it misses
// an error in the last flush of its buffer and a write that is cut short.
class CheckedSaveFile : public QSaveFile {
public:
    explicit CheckedSaveFile(const QString& path);

    // Where the file system cannot keep the temporary file unnamed, it is named after the
    // target with this many bytes more (".XXXXXX").
    static constexpr int kTemporarySuffixBytes = 7;

    // False, with error() telling why, when the temporary file cannot be made.
    bool Open();
    // False, with error() and the old file kept, when any write failed or the file cannot
    // be flushed or renamed.
    bool Commit();
    // Why the file cannot be written; empty while nothing failed.
    QString error() const { return error_; }

protected:
    qint64 writeData(const char* data, qint64 len) override;

private:
    void Failed(const QString& why);

    QString error_;
};

}  // namespace platform
