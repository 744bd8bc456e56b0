#include "storage/cloud/Utilities.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "storage/cloud/MimeEntity.h"

namespace Tamrik::MobileApp::Core {

namespace {

// A scalar's JSON text, with Qt's escaping.
QByteArray ScalarJson(const QJsonValue& value) {
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

void Indent(QByteArray& out, bool indented, int depth) {
    if (indented) {
        out += '\n';
        out += QByteArray(2 * depth, ' ');
    }
}

}  // namespace

OrderedJsonObject& OrderedJsonObject::Add(const QString& name, const QJsonValue& value) {
    members_.push_back({name, value, {}, Member::Kind::Value});
    return *this;
}

OrderedJsonObject& OrderedJsonObject::Add(const QString& name, const OrderedJsonObject& object) {
    members_.push_back({name, {}, {object}, Member::Kind::Object});
    return *this;
}

OrderedJsonObject& OrderedJsonObject::AddArray(const QString& name,
                                               const std::vector<OrderedJsonObject>& items) {
    members_.push_back({name, {}, items, Member::Kind::Array});
    return *this;
}

QByteArray OrderedJsonObject::ToJson(bool indented) const {
    QByteArray out;
    Write(out, indented, 0);
    return out;
}

void OrderedJsonObject::Write(QByteArray& out, bool indented, int depth) const {
    out += '{';
    bool first = true;
    for (const Member& m : members_) {
        if (!first)
            out += ',';
        first = false;
        Indent(out, indented, depth + 1);
        out += ScalarJson(m.name);
        out += indented ? ": " : ":";
        switch (m.kind) {
            case Member::Kind::Value:
                out += ScalarJson(m.value);
                break;
            case Member::Kind::Object:
                m.objects.front().Write(out, indented, depth + 1);
                break;
            case Member::Kind::Array: {
                out += '[';
                bool firstItem = true;
                for (const OrderedJsonObject& item : m.objects) {
                    if (!firstItem)
                        out += ',';
                    firstItem = false;
                    Indent(out, indented, depth + 2);
                    item.Write(out, indented, depth + 2);
                }
                if (!m.objects.empty())
                    Indent(out, indented, depth + 1);
                out += ']';
                break;
            }
        }
    }
    if (!members_.empty())
        Indent(out, indented, depth);
    out += '}';
}

QByteArray Utilities::StringToStream(const QString& text) {
    return Utf8Bom() + text.toUtf8();
}

QByteArray Utilities::JObjectToStream(const OrderedJsonObject& json) {
    return Utf8Bom() + json.ToJson(false);
}

QString Utilities::StreamToString(const QByteArray& bytes) {
    const QByteArray bom = Utf8Bom();
    return QString::fromUtf8(bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes);
}

std::optional<QByteArray> Utilities::GetContentOfMimePart(const MimeEntity& multipart,
                                                          const QString& contentId) {
    for (const MimeEntity::Part& part : multipart.parts)
        if (part.ContentId() == contentId)
            return part.content;
    return std::nullopt;
}

QString Utilities::DateTimeText(const QDateTime& time) {
    QString text = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (const int ms = time.time().msec(); ms != 0) {
        QString fraction = QStringLiteral("%1").arg(ms, 3, 10, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += QLatin1Char('.') + fraction;
    }
    const int offset = time.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    text += QStringLiteral("%1%2:%3")
                .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

}  // namespace Tamrik::MobileApp::Core
