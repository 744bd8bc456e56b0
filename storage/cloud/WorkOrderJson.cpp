/*
 * Turns a downloaded multipart answer into a WorkOrder. ParseWorkOrderAnswer runs the steps in a
 * fixed order: it loads the entity, reads the root part as JSON, fills the shared fields and then
 * the alignment fields, which need both that JSON and the other parts. The first of the earlier
 * steps to fail ends the parse with an error text and no order, while the alignment step has no
 * way to fail and at most leaves its fields empty.
 */
#include "storage/cloud/WorkOrderJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <limits>

#include "storage/cloud/Utilities.h"

namespace Tamrik::MobileApp::Core {

namespace {
// Lets a bool function set its error and leave in one return statement. A null error pointer is
// allowed; the text is then dropped.
bool Fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}
}  // namespace

std::optional<QString> JsonText(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::String:
            return value.toString();
        case QJsonValue::Double: {
            // A QJsonDocument holds an array or an object, not a bare number, so the value is
            // wrapped in an array and the brackets are cut off: 42 is written as "[42]", and
            // mid(1, 2) gives "42".
            QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
            return QString::fromUtf8(text.mid(1, text.size() - 2));
        }
        case QJsonValue::Bool:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Object:
        case QJsonValue::Array:
            return QString::fromUtf8(
                value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
        // Null, and Undefined, which value() returns for a missing key.
        default:
            return std::nullopt;
    }
}

std::optional<QJsonObject> WorkOrderRootJson(const MimeEntity& entity, QString* error) {
    const MimeEntity::Part* root = entity.Root();
    if (!root) {
        Fail(error, QStringLiteral("the work order has no root part"));
        return std::nullopt;
    }
    const QString text = Utilities::StreamToString(root->content);
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        Fail(error, QStringLiteral("the work order's root part is not a JSON object"));
        return std::nullopt;
    }
    return doc.object();
}

// Writes into target as it goes, so a failure on the due date leaves the Id and the texts already
// set. A caller should use target only after true, as ParseWorkOrderAnswer does.
bool FillWorkOrderBase(const QJsonObject& root, WorkOrderBase& target, QString* error) {
    const QJsonValue id = root.value(QStringLiteral("Id"));
    // An Id that is neither a number nor a string stays NaN and is rejected by the isfinite test.
    double number = std::numeric_limits<double>::quiet_NaN();
    if (id.isDouble())
        number = id.toDouble();
    else if (id.isString())
        number = id.toString().trimmed().toDouble();
    // Tested as a double before the cast, because converting an out-of-range double to int is
    // undefined. 12.5 differs from its floor 12, and 3000000000 is above the int maximum.
    if (!std::isfinite(number) || number != std::floor(number) ||
        number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min())
        return Fail(error, QStringLiteral("the work order has no integer \"Id\""));
    if (number < 0)
        return Fail(error, QStringLiteral("the work order's \"Id\" is negative: %1").arg(number));
    target.Id = int(number);
    target.Title = JsonText(root.value(QStringLiteral("Title"))).value_or(QString());
    target.Description = JsonText(root.value(QStringLiteral("Description"))).value_or(QString());
    target.CreatorName = JsonText(root.value(QStringLiteral("CreatorName"))).value_or(QString());
    target.DueDate.reset();
    const QJsonValue due = root.value(QStringLiteral("DueDate"));
    // A missing or null date is valid and leaves DueDate empty. A value that is not a string, such
    // as a number, becomes an invalid QDateTime and fails.
    if (!due.isNull() && !due.isUndefined()) {
        const QDateTime time =
            due.isString() ? QDateTime::fromString(due.toString(), Qt::ISODateWithMs) : QDateTime();
        if (!time.isValid())
            return Fail(error, QStringLiteral("the work order's \"DueDate\" is not a date-time"));
        target.DueDate = time;
    }
    return true;
}

}  // namespace Tamrik::MobileApp::Core

namespace Tamrik::MobileApp::AlignmentClient {

void FillAlignmentWorkOrder(const Core::MimeEntity& entity, const QJsonObject& header,
                            WorkOrder& target) {
    target.MachineName =
        Core::JsonText(header.value(QStringLiteral("MachineName"))).value_or(QString());
    // Cleared first, so a missing MeasureCid or a part that is not found leaves no record instead
    // of the one target held before.
    target.LastAlignmentData.reset();
    const std::optional<QString> cid = Core::JsonText(header.value(QStringLiteral("MeasureCid")));
    if (!cid)
        return;
    if (const std::optional<QByteArray> content =
            Core::Utilities::GetContentOfMimePart(entity, *cid))
        target.LastAlignmentData = Core::Utilities::StreamToString(*content);
}

std::optional<WorkOrder> ParseWorkOrderAnswer(const QByteArray& body,
                                              const QByteArray& httpContentType, QString* error) {
    const std::optional<Core::MimeEntity> entity =
        Core::MimeReader::Load(body, httpContentType, error);
    if (!entity)
        return std::nullopt;
    const std::optional<QJsonObject> root = Core::WorkOrderRootJson(*entity, error);
    if (!root)
        return std::nullopt;
    WorkOrder order;
    if (!Core::FillWorkOrderBase(*root, order, error))
        return std::nullopt;
    FillAlignmentWorkOrder(*entity, *root, order);
    return order;
}

}  // namespace Tamrik::MobileApp::AlignmentClient
