#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace Tamrik::MobileApp::Core {

struct MimeEntity;

// A JSON object that keeps its members in the order they were added, where the
// service's wire format gives an order (QJsonObject sorts its keys).
class OrderedJsonObject {
public:
    OrderedJsonObject& Add(const QString& name, const QJsonValue& value);
    OrderedJsonObject& Add(const QString& name, const OrderedJsonObject& object);
    OrderedJsonObject& AddArray(const QString& name, const std::vector<OrderedJsonObject>& items);
    // Compact text, or with two-space indentation.
    QByteArray ToJson(bool indented = false) const;

private:
    void Write(QByteArray& out, bool indented, int depth) const;
    struct Member {
        QString name;
        QJsonValue value;
        std::vector<OrderedJsonObject> objects;  // one: an object; several or none: an array
        enum class Kind { Value, Object, Array } kind = Kind::Value;
    };
    std::vector<Member> members_;
};

// Small byte and text helpers of the cloud client.
class Utilities {
public:
    static QByteArray Utf8Bom() { return QByteArrayLiteral("\xEF\xBB\xBF"); }
    // The text in UTF-8 after the byte-order mark.
    static QByteArray StringToStream(const QString& text);
    // The object as compact JSON, then as above.
    static QByteArray JObjectToStream(const OrderedJsonObject& json);
    // UTF-8 text with a leading byte-order mark dropped.
    static QString StreamToString(const QByteArray& bytes);
    // The content of the first direct part whose Content-ID (without angle brackets)
    // equals contentId exactly, as carried; none when no part matches.
    static std::optional<QByteArray> GetContentOfMimePart(const MimeEntity& multipart,
                                                          const QString& contentId);
    // The service's date-time text: ISO 8601 to the second, up to seven fraction
    // digits without trailing zeros, and the time's UTC offset.
    static QString DateTimeText(const QDateTime& time);
};

}  // namespace Tamrik::MobileApp::Core
