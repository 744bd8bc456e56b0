#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "storage/MeasurementRecord.h"
#include "storage/UploadRecords.h"
#include "storage/WorkOrder.h"

// The folder tree of stored results under the app's data folder, its fixed files and
// the gathering of a folder's files for an upload. Names that come from a user, a
// record or a server are checked (platform::Paths::isSafeName) before they touch a
// path; a refused one gives an empty path, which callers treat as "nothing to write".
class CloudHelpers {
public:
    using AlignmentData = Orvant::Palvex::Common::Model::Alignment::AlignmentData;
    using AlignmentReport = Orvant::Palvex::Common::Model::Alignment::AlignmentReport;
    using WorkOrderResult = Orvant::Palvex::Common::Model::Alignment::WorkOrderResult;
    using WorkOrder = Tamrik::MobileApp::AlignmentClient::WorkOrder;

    struct PdfReportInfo {
        std::optional<QByteArray> PdfByteArray;
        std::optional<QList<QDateTime>> DataTimestamps;
        QDateTime CreationTime;
    };

    // Who is logged in to the cloud service; the session tells it once it exists.
    class UserName {
    public:
        virtual ~UserName() = default;
        virtual QString GetUserName() const = 0;
    };
    // null: no user (the empty name). The source must outlive its use.
    static void SetUserNameSource(const UserName* source);

    // The folder for unspecified measurements, created when missing.
    static QString DefaultSavePath();
    static QString UnspecSavePath() { return DefaultSavePath(); }
    static QString UserSavePath();
    static QString UserFolderName();
    // The folder name of a user: "@" and "/" become "_", then the hash of the name as given.
    static QString UserFolderName(const QString& userName);
    static quint32 NameHash(const QString& name);
    static QString MachineSavePath();
    static QString WorkOrderSavePath(int id);
    // Empty when the name is not a safe folder name.
    static QString LocalMachineSavePath(const QString& name);
    static QStringList GetLocalWorkOrderDirectories();
    static QStringList GetLocalMachineDirectories();
    static QString getMachineName(const QString& path);

    // Writes "work.order" at path (a temporary file renamed into place); false with a
    // log line when that fails.
    static bool writeWoToFile(const WorkOrder& wo, const QString& path);
    static std::optional<WorkOrder> readWoFromFile(const QString& path);
    static bool CreateDummyDataFile(const QString& folder, const QString& machineName);
    // The same with the unit system and tolerance texts given.
    static bool CreateDummyDataFile(const QString& folder, const QString& machineName,
                                    const MeasurementRecord::Values& settings);

    static QList<AlignmentData> getMeasurements(const QString& folder);
    // Whether getMeasurements would gather anything, without reading a picture.
    static bool HasMeasurements(const QString& folder);
    static std::optional<QList<AlignmentData>> getMachineData(const QString& path);
    static AlignmentReport getReport(const QString& folder);
    static PdfReportInfo getPdf(const QString& folder);
    static std::optional<QList<QDateTime>> readPdfMetaFile(const QString& path);
    static bool CheckWorkorderResult(const WorkOrderResult& result);

    // "work.order" dates and ".pdf.meta" times: ISO 8601 with the offset.
    static QString DateTimeText(const QDateTime& time);
    static std::optional<QDateTime> DateTimeFromText(const QString& text);
};
