#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The cloud service's work order as the app keeps it; the client fills it from a
// download, "work.order" stores it.
namespace Tamrik::MobileApp::Core {
struct WorkOrderBase {
    int Id = 0;
    QString Title;
    std::optional<QDateTime> DueDate;
    QString Description;
    QString CreatorName;
};
}  // namespace Tamrik::MobileApp::Core

namespace Tamrik::MobileApp::AlignmentClient {
struct WorkOrder : Core::WorkOrderBase {
    // The machine record of the last alignment, its lines joined by ";".
    std::optional<QString> LastAlignmentData;
    QString MachineName;
};
}  // namespace Tamrik::MobileApp::AlignmentClient
