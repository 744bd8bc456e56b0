#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <optional>

namespace Tamrik::MobileApp::Core {

using MimeHeaders = QList<QPair<QByteArray, QByteArray>>;

// A parsed Content-Type value: type/subtype in lower case, parameter names in
// lower case, values unquoted.
struct MimeContentType {
    QByteArray type;
    QByteArray subtype;
    QMap<QByteArray, QByteArray> parameters;
    static std::optional<MimeContentType> Parse(const QByteArray& value);
};

// A MIME entity as read from a download: its headers and, for a multipart, its
// direct parts with their contents as carried (no transfer decoding).
struct MimeEntity {
    struct Part {
        MimeHeaders headers;
        QByteArray content;
        // The first header of that name (case-insensitive), unfolded and trimmed.
        QByteArray Header(const QByteArray& name) const;
        // The Content-ID without its angle brackets.
        QString ContentId() const;
    };

    MimeHeaders headers;
    MimeContentType contentType;
    QList<Part> parts;

    QByteArray Header(const QByteArray& name) const;
    // The part the "start" parameter names, else the first part; null without parts.
    const Part* Root() const;
};

// Reads one multipart entity from bytes that begin with its header lines. A body
// that does not begin with headers is read with fallbackContentType (the HTTP
// answer's Content-Type) instead. Every fault is an error text, never a throw.
class MimeReader {
public:
    static std::optional<MimeEntity> Load(const QByteArray& bytes,
                                          const QByteArray& fallbackContentType, QString* error);
};

}  // namespace Tamrik::MobileApp::Core
