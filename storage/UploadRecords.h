#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The records the cloud service shares with the app for an upload.
namespace Orvant::Palvex::Common::Model::Alignment {

struct AlignmentData {
    int Id = 0;
    QDateTime Timestamp;
    std::optional<QByteArray> MeasurementData;
    std::optional<QByteArray> MeasurementImage;
};

struct AlignmentReport {
    QDateTime Timestamp;
    std::optional<QByteArray> Report;
    std::optional<QList<QDateTime>> AttachedAlignmentData;
};

struct WorkOrderResult {
    QString Name;
    std::optional<int> WorkOrderId;
    QList<AlignmentData> Measurements;
    std::optional<AlignmentReport> Report;
};

}  // namespace Orvant::Palvex::Common::Model::Alignment
