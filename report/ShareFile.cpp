#include "report/ShareFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Log.h"
#include "report/Share.h"

void ShareFile::OpenPDF(const QString& path) {
    Plugins::Share::OpenReport(path);
}

void ShareFile::SendPDF(const QString& path) {
    Plugins::Share::SendReport(path);
}

QString ShareFile::CopyFileToPublicStorage(const QString& sourcePath) {
    platform::Log::info(lcReport(), QStringLiteral("Will copy file to public storage"));
    const QString folder = QDir(Plugins::Share::getpath()).filePath(QStringLiteral("TAMRIK"));
    if (!QDir().mkpath(folder)) {
        platform::Log::warning(lcReport(), QStringLiteral("Cannot make \"%1\"").arg(folder));
        return {};
    }
    const QFileInfo source(sourcePath);
    QString name = source.fileName();
    if (QFileInfo::exists(QDir(folder).filePath(name)))
        name = AddNumberIfExists(source.completeBaseName(), folder);
    else
        platform::Log::info(lcReport(),
                            QStringLiteral("yrp- copy: file doesn't exist! filename = ") + name +
                                QStringLiteral("."));
    const QString target = QDir(folder).filePath(name);
    if (!QFile::copy(sourcePath, target)) {
        platform::Log::warning(
            lcReport(), QStringLiteral("Cannot copy \"%1\" to \"%2\"").arg(sourcePath, target));
        return {};
    }
    Plugins::Share::UpdateSystemMediaStorage(target, QStringLiteral("application/pdf"));
    platform::Log::info(lcReport(), QStringLiteral("Copied file to public storage"));
    return target;
}

QString ShareFile::AddNumberIfExists(const QString& filename, const QString& newfolder) {
    const QDir dir(newfolder);
    QString name = filename;
    for (int n = 1; QFileInfo::exists(dir.filePath(name + QStringLiteral(".pdf"))); ++n)
        name = filename + u'(' + QString::number(n) + u')';
    return name + QStringLiteral(".pdf");
}
