#include "platform/CheckedSaveFile.h"

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

CheckedSaveFile::CheckedSaveFile(const QString& path) : QSaveFile(path) {}

bool CheckedSaveFile::Open() {
    // Unbuffered: each write reaches the file, and its outcome this object, at once.
    if (!open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error_ = errorString();
        return false;
    }
    return true;
}

void CheckedSaveFile::Failed(const QString& why) {
    if (error_.isEmpty())
        error_ = why.isEmpty() ? QStringLiteral("write failed") : why;
    cancelWriting();
}

qint64 CheckedSaveFile::writeData(const char* data, qint64 len) {
    if (!error_.isEmpty())
        return -1;
    // A write cut short (the disk filled in its middle) is tried again for the rest, which
    // then fails with the reason.
    qint64 done = 0;
    while (done < len) {
        const qint64 written = QSaveFile::writeData(data + done, len - done);
        if (written <= 0) {
            Failed(errorString());
            return -1;
        }
        done += written;
    }
    return len;
}

bool CheckedSaveFile::Commit() {
    if (!isOpen())
        return false;
#ifdef Q_OS_UNIX
    // A file system that allocates late reports a full disk only here; the rename must not
    // happen then. Sync is not supported everywhere (EINVAL): that is no failure.
    if (error_.isEmpty() && ::fsync(handle()) != 0 && errno != EINVAL && errno != EROFS)
        Failed(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    if (!error_.isEmpty()) {
        cancelWriting();
        commit();  // removes the temporary file
        return false;
    }
    if (!commit()) {
        error_ = errorString();
        return false;
    }
    return true;
}

}  // namespace platform
