#include "storage/TextFiles.h"

namespace storage {

AtomicTextFile::AtomicTextFile(const QString& path) : file_(path) {}

bool AtomicTextFile::Open() {
    if (!file_.open(QIODevice::WriteOnly)) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

void AtomicTextFile::Write(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    if (file_.write(bytes) != bytes.size())
        error_ = file_.errorString();
}

bool AtomicTextFile::Commit() {
    if (!error_.isEmpty()) {
        file_.cancelWriting();
        file_.commit();
        return false;
    }
    if (!file_.commit()) {
        error_ = file_.errorString();
        return false;
    }
    return true;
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

}  // namespace storage
