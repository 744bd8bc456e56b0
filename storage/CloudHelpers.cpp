#include "storage/CloudHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/StaticValue.h"
#include "storage/LocalWorkOrder.h"
#include "storage/RecordSettings.h"
#include "storage/TextFiles.h"

namespace {

const CloudHelpers::UserName*& userSource() {
    static platform::StaticValue<const CloudHelpers::UserName*> source;
    return source.value;
}

QString join(const QString& a, const QString& b) {
    return QDir(a).filePath(b);
}

QFileInfoList newestFirst(const QString& folder, const QString& pattern) {
    return QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden, QDir::Time);
}

std::optional<QByteArray> readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// A field of "work.order" is one line.
QString oneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

}  // namespace

void CloudHelpers::SetUserNameSource(const UserName* source) {
    userSource() = source;
}

QString CloudHelpers::DefaultSavePath() {
    const QString path = platform::Paths::dataFile(QStringLiteral("UnspecifiedMeasurements"));
    if (!QFileInfo::exists(path))
        QDir().mkpath(path);
    return path;
}

QString CloudHelpers::UserSavePath() {
    return join(platform::Paths::dataFile(QStringLiteral("Users")), UserFolderName());
}

QString CloudHelpers::UserFolderName() {
    return UserFolderName(userSource() ? userSource()->GetUserName() : QString());
}

quint32 CloudHelpers::NameHash(const QString& name) {
    quint32 h1 = 5381;
    quint32 h2 = 5381;
    const qsizetype n = name.size();
    for (qsizetype i = 0;; i += 2) {
        if (i >= n || name[i].unicode() == 0)
            break;
        h1 = (h1 * 33u) ^ name[i].unicode();
        if (i + 1 >= n || name[i + 1].unicode() == 0)
            break;
        h2 = (h2 * 33u) ^ name[i + 1].unicode();
    }
    return h1 + h2 * 1566083941u;
}

QString CloudHelpers::UserFolderName(const QString& userName) {
    QString visible = userName;
    // A user name never opens another folder: separators and control characters go.
    for (QChar& c : visible) {
        if (c == u'@' || c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    }
    QString hash = QString::number(NameHash(userName), 16).toUpper();
    if (hash.size() < 2)
        hash.prepend(u'0');
    return visible + hash;
}

QString CloudHelpers::MachineSavePath() {
    return platform::Paths::dataFile(QStringLiteral("LocalMachines"));
}

QString CloudHelpers::WorkOrderSavePath(int id) {
    return join(UserSavePath(), QStringLiteral("WOdir") + QString::number(id));
}

QString CloudHelpers::LocalMachineSavePath(const QString& name) {
    const QString folder = QStringLiteral("Mdir_") + name;
    if (!platform::Paths::isSafeName(name) || !platform::Paths::isSafeName(folder)) {
        platform::Log::info(lcStorage(), QStringLiteral("Refused machine name \"%1\"").arg(name));
        return {};
    }
    return join(MachineSavePath(), folder);
}

QStringList CloudHelpers::GetLocalWorkOrderDirectories() {
    QStringList result;
    const QDir user(UserSavePath());
    if (!user.exists())
        return result;
    for (const QString& name : user.entryList({QStringLiteral("WOdir*")}, QDir::Dirs, QDir::Name))
        result.append(user.filePath(name));
    return result;
}

QStringList CloudHelpers::GetLocalMachineDirectories() {
    QStringList result;
    const QDir machines(MachineSavePath());
    if (!machines.exists())
        return result;
    for (const QString& name :
         machines.entryList({QStringLiteral("Mdir_*")}, QDir::Dirs, QDir::Name))
        result.append(machines.filePath(name));
    return result;
}

QString CloudHelpers::getMachineName(const QString& path) {
    const QString prefix = join(MachineSavePath(), QStringLiteral("Mdir_"));
    if (!path.contains(prefix))
        return {};
    return path.mid(prefix.size());
}

QString CloudHelpers::DateTimeText(const QDateTime& time) {
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

std::optional<QDateTime> CloudHelpers::DateTimeFromText(const QString& text) {
    const QDateTime time = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

bool CloudHelpers::writeWoToFile(const WorkOrder& wo, const QString& path) {
    const QStringList lines{QString::number(wo.Id),
                            oneLine(wo.Title),
                            wo.DueDate ? DateTimeText(*wo.DueDate) : QString(),
                            oneLine(wo.CreatorName),
                            oneLine(wo.Description),
                            oneLine(wo.MachineName)};
    QString error;
    if (!storage::WriteLines(path, lines, &error)) {
        platform::Log::info(lcStorage(), QStringLiteral("Save work order failed ") + error);
        return false;
    }
    return true;
}

std::optional<CloudHelpers::WorkOrder> CloudHelpers::readWoFromFile(const QString& path) {
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const std::optional<QStringList> lines = LocalWorkOrders::ReadLines(path);
    if (!lines || lines->size() < 5) {
        platform::Log::info(lcStorage(), QStringLiteral("Unreadable work order ") + path);
        return std::nullopt;
    }
    bool ok = false;
    WorkOrder wo;
    wo.Id = lines->at(0).trimmed().toInt(&ok);
    if (!ok) {
        platform::Log::info(lcStorage(), QStringLiteral("Unreadable work order ") + path);
        return std::nullopt;
    }
    wo.Title = lines->at(1);
    if (!lines->at(2).trimmed().isEmpty()) {
        wo.DueDate = DateTimeFromText(lines->at(2));
        if (!wo.DueDate) {
            platform::Log::info(lcStorage(), QStringLiteral("Unreadable work order ") + path);
            return std::nullopt;
        }
    }
    wo.CreatorName = lines->at(3);
    wo.Description = lines->at(4);
    if (lines->size() > 5)
        wo.MachineName = lines->at(5);
    return wo;
}

bool CloudHelpers::CreateDummyDataFile(const QString& folder, const QString& machineName) {
    return CreateDummyDataFile(folder, machineName, CurrentRecordSettings());
}

bool CloudHelpers::CreateDummyDataFile(const QString& folder, const QString& machineName,
                                       const MeasurementRecord::Values& settings) {
    MeasurementRecord::Values v = settings;
    v.machineName = machineName;
    QString error;
    if (!storage::WriteLines(join(folder, QStringLiteral("machine.data")),
                             MeasurementRecord::PlaceholderRecord(v), &error)) {
        platform::Log::info(lcStorage(), QStringLiteral("Save text file failed ") + error);
        return false;
    }
    return true;
}

namespace {

// What getMeasurements gathers: a text of nine lines or more that is no soft-foot record.
bool isMeasurementRecord(const QFileInfo& text) {
    const std::optional<QStringList> lines = LocalWorkOrders::ReadLines(text.filePath());
    return lines && lines->size() >= 9 && !lines->at(7).contains(QStringLiteral("Soft")) &&
           !lines->at(8).contains(QStringLiteral("Soft"));
}

// The record's picture: the PNG of its name, else the JPEG; empty when neither exists.
QString pictureOf(const QFileInfo& text) {
    const QString stem = text.filePath().chopped(4);
    for (const QString& image : {stem + QStringLiteral(".png"), stem + QStringLiteral(".jpg")}) {
        if (QFileInfo::exists(image))
            return image;
    }
    return {};
}

}  // namespace

bool CloudHelpers::HasMeasurements(const QString& folder) {
    for (const QFileInfo& text : newestFirst(folder, QStringLiteral("*.txt"))) {
        if (isMeasurementRecord(text) && !pictureOf(text).isEmpty())
            return true;
    }
    return false;
}

QList<CloudHelpers::AlignmentData> CloudHelpers::getMeasurements(const QString& folder) {
    QList<AlignmentData> result;
    for (const QFileInfo& text : newestFirst(folder, QStringLiteral("*.txt"))) {
        const std::optional<QStringList> lines = LocalWorkOrders::ReadLines(text.filePath());
        if (!lines || lines->size() < 9)
            continue;
        if (lines->at(7).contains(QStringLiteral("Soft")) ||
            lines->at(8).contains(QStringLiteral("Soft"))) {
            platform::Log::info(lcStorage(),
                                QStringLiteral("Ignoring softfoot file: ") + text.fileName());
            continue;
        }
        const QString stem = text.filePath().chopped(4);
        QString image = stem + QStringLiteral(".png");
        if (!QFileInfo::exists(image))
            image = stem + QStringLiteral(".jpg");
        if (!QFileInfo::exists(image)) {
            // A record whose picture is still being written, or was lost: the others
            // still go.
            platform::Log::info(
                lcStorage(),
                QStringLiteral("Ignoring measurement without image: ") + text.fileName());
            continue;
        }
        AlignmentData data;
        data.Timestamp = text.lastModified();
        data.MeasurementData = readBytes(text.filePath());
        data.MeasurementImage = readBytes(image);
        result.append(data);
    }
    return result;
}

std::optional<QList<CloudHelpers::AlignmentData>> CloudHelpers::getMachineData(
    const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    AlignmentData data;
    data.Timestamp = info.lastModified();
    data.MeasurementData = readBytes(path);
    return QList<AlignmentData>{data};
}

std::optional<QList<QDateTime>> CloudHelpers::readPdfMetaFile(const QString& path) {
    const std::optional<QStringList> lines = LocalWorkOrders::ReadLines(path);
    if (!lines)
        return std::nullopt;
    QList<QDateTime> times;
    for (const QString& line : *lines) {
        if (line.trimmed().isEmpty())
            continue;
        if (const std::optional<QDateTime> time = DateTimeFromText(line))
            times.append(*time);
        else
            platform::Log::info(lcStorage(),
                                QStringLiteral("Unreadable report time \"%1\"").arg(line));
    }
    return times;
}

CloudHelpers::PdfReportInfo CloudHelpers::getPdf(const QString& folder) {
    PdfReportInfo info;
    const QFileInfoList pdfs = newestFirst(folder, QStringLiteral("*.pdf"));
    if (pdfs.isEmpty())
        return info;
    info.PdfByteArray = readBytes(pdfs.first().filePath());
    info.CreationTime = pdfs.first().lastModified();
    const QFileInfoList metas = newestFirst(folder, QStringLiteral("*.pdf.meta"));
    if (!metas.isEmpty())
        info.DataTimestamps = readPdfMetaFile(metas.first().filePath());
    return info;
}

CloudHelpers::AlignmentReport CloudHelpers::getReport(const QString& folder) {
    platform::Log::info(lcStorage(), QStringLiteral("getReport"));
    const PdfReportInfo pdf = getPdf(folder);
    AlignmentReport report;
    report.Report = pdf.PdfByteArray;
    report.Timestamp = pdf.CreationTime;
    report.AttachedAlignmentData = pdf.DataTimestamps;
    return report;
}

bool CloudHelpers::CheckWorkorderResult(const WorkOrderResult& result) {
    const auto log = [](const QString& line) { platform::Log::info(lcStorage(), line); };
    const QString indent = QStringLiteral("        ");
    log(QStringLiteral("Validating basic info"));
    log(indent + QStringLiteral("result Name: ") + result.Name);
    log(indent + QStringLiteral("result WO ID: ") +
        (result.WorkOrderId ? QString::number(*result.WorkOrderId) : QString()));
    log(QStringLiteral("Validating attached measurements"));
    for (const AlignmentData& m : result.Measurements) {
        log(indent + QStringLiteral("attached measurement id: ") + QString::number(m.Id));
        log(indent + QStringLiteral("attached measurement timestamp: ") +
            m.Timestamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        if (m.MeasurementData)
            log(indent + QStringLiteral("attached measurement Data size: ") +
                QString::number(m.MeasurementData->size()));
        else
            log(indent + QStringLiteral("attached measurement Data == null"));
        if (m.MeasurementImage)
            log(indent + QStringLiteral("attached measurement Image size: ") +
                QString::number(m.MeasurementImage->size()));
        else
            log(indent + QStringLiteral("attached measurement Image == null"));
    }
    log(QStringLiteral("Validating attached report"));
    if (!result.Report)
        return true;
    if (result.Report->Report)
        log(indent + QStringLiteral("report PDF size: ") +
            QString::number(result.Report->Report->size()));
    else
        log(indent + QStringLiteral("report PDF == null"));
    log(indent + QStringLiteral("report time:") + result.Report->Timestamp.toString(Qt::ISODate));
    if (!result.Report->AttachedAlignmentData) {
        log(indent + QStringLiteral("report attached image timestamps == null"));
    } else {
        log(indent + QStringLiteral("report attached image timestamps:"));
        for (const QDateTime& t : *result.Report->AttachedAlignmentData)
            log(indent + indent + QStringLiteral("timestamp:") + t.toString(Qt::ISODate));
    }
    return true;
}
