#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

#include "storage/WorkOrder.h"
#include "storage/cloud/MimeEntity.h"

namespace Tamrik::MobileApp::Core {

// The downloaded work order's root part: the multipart's root, as one JSON object.
std::optional<QJsonObject> WorkOrderRootJson(const MimeEntity& entity, QString* error);

// Fills the fields every work order shares from the root JSON ("Id" required and not
// negative, "DueDate" an ISO 8601 date-time or null). False with an error text when
// the JSON is not the expected one.
bool FillWorkOrderBase(const QJsonObject& root, WorkOrderBase& target, QString* error);

// The text of a JSON value as the service means it: a string itself, a number's JSON
// text, none for null or absent.
std::optional<QString> JsonText(const QJsonValue& value);

}  // namespace Tamrik::MobileApp::Core

namespace Tamrik::MobileApp::AlignmentClient {

// The alignment service's own fields: "MachineName", and the machine record from the
// part that "MeasureCid" names.
void FillAlignmentWorkOrder(const Core::MimeEntity& entity, const QJsonObject& header,
                            WorkOrder& target);

// The whole download: MIME entity, root JSON and both fillings.
std::optional<WorkOrder> ParseWorkOrderAnswer(const QByteArray& body,
                                              const QByteArray& httpContentType, QString* error);

}  // namespace Tamrik::MobileApp::AlignmentClient
