/*
 * Parses Content-Type values and splits a downloaded multipart into its parts. Load reads the
 * entity's headers or falls back to the given content type, takes the boundary from it, and then
 * goes from delimiter to delimiter, reading each part's headers and cutting out its content. Lines
 * may end in CR LF or a bare LF. Malformed input yields nullopt, in Load with an error text if the
 * caller asked for one. Root picks the main part of the result by comparing Content-IDs.
 */
#include "storage/cloud/MimeEntity.h"

namespace Tamrik::MobileApp::Core {

namespace {

// A missing header and an empty one both give an empty result.
QByteArray HeaderOf(const MimeHeaders& headers, const QByteArray& name) {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

bool IsTokenChar(char c) {
    // The MIME token rule: no controls, spaces or separators. Bytes from 128 up fail whether char
    // is signed or not.
    return c > 32 && c < 127 && !QByteArray("()<>@,;:\\\"/[]?=").contains(c);
}

// The end of the line starting at pos (index of its CR or LF, or size).
qsizetype LineEnd(const QByteArray& bytes, qsizetype pos) {
    const qsizetype lf = bytes.indexOf('\n', pos);
    if (lf < 0)
        return bytes.size();
    // For "A: 1\\r\\n" read from 0 this gives 4, while NextLine gives 6. The lf > pos test keeps
    // an empty line from looking at the byte before it, which belongs to the previous line.
    return (lf > pos && bytes[lf - 1] == '\r') ? lf - 1 : lf;
}

qsizetype NextLine(const QByteArray& bytes, qsizetype pos) {
    const qsizetype lf = bytes.indexOf('\n', pos);
    return lf < 0 ? bytes.size() : lf + 1;
}

// Header lines from pos up to the blank line; pos ends after it. False when a line
// is not a header (no name and colon) before the blank line.
bool ReadHeaders(const QByteArray& bytes, qsizetype& pos, MimeHeaders& headers) {
    while (pos < bytes.size()) {
        const qsizetype end = LineEnd(bytes, pos);
        const QByteArray line = bytes.mid(pos, end - pos);
        // Advanced before the line is judged, so after the blank line pos is at the content. On
        // false, pos and the headers read so far are left changed, and the caller must discard
        // them.
        pos = NextLine(bytes, pos);
        if (line.isEmpty())
            return true;
        // A folded line continues the previous value, joined by one space. With no header before
        // it, it falls through and is rejected, since a name cannot start with a space.
        if ((line[0] == ' ' || line[0] == '\t') && !headers.isEmpty()) {
            headers.last().second += ' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // Covers both a missing colon (-1) and an empty name (0).
        if (colon <= 0)
            return false;
        const QByteArray name = line.left(colon);
        for (char c : name)
            if (!IsTokenChar(c))
                return false;
        headers.append({name, line.mid(colon + 1).trimmed()});
    }
    // Headers without a body.
    return true;
}

}  // namespace

// Scans left to right with one index, shared by the helper lambdas. For example,
// Multipart/Related; Boundary="a b" gives type multipart, subtype related and a parameter boundary
// with the value a b.
std::optional<MimeContentType> MimeContentType::Parse(const QByteArray& value) {
    MimeContentType result;
    qsizetype i = 0;
    const qsizetype n = value.size();
    auto skipSpace = [&] {
        while (i < n && (value[i] == ' ' || value[i] == '\t'))
            ++i;
    };
    auto token = [&] {
        const qsizetype start = i;
        while (i < n && IsTokenChar(value[i]))
            ++i;
        return value.mid(start, i - start);
    };
    skipSpace();
    result.type = token().toLower();
    if (i >= n || value[i] != '/' || result.type.isEmpty())
        return std::nullopt;
    ++i;
    result.subtype = token().toLower();
    if (result.subtype.isEmpty())
        return std::nullopt;
    for (;;) {
        skipSpace();
        if (i >= n)
            break;
        if (value[i] != ';')
            return std::nullopt;
        ++i;
        skipSpace();
        // A trailing semicolon with nothing after it is accepted.
        if (i >= n)
            break;
        const QByteArray name = token().toLower();
        skipSpace();
        if (name.isEmpty() || i >= n || value[i] != '=')
            return std::nullopt;
        ++i;
        skipSpace();
        QByteArray v;
        if (i < n && value[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                const char c = value[i++];
                // A backslash makes the next character literal, so an escaped quote does not end
                // the string.
                if (c == '\\' && i < n) {
                    v += value[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    v += c;
                }
            }
            if (!closed)
                return std::nullopt;
        } else {
            // Stops at the first non-token character: in boundary=a=b the value is a, and the next
            // round rejects the second '=' because it expects a semicolon.
            v = token();
        }
        // If a name is repeated, the last value wins.
        result.parameters.insert(name, v);
    }
    return result;
}

QByteArray MimeEntity::Part::Header(const QByteArray& name) const {
    return HeaderOf(headers, name);
}

QString MimeEntity::Part::ContentId() const {
    QByteArray id = Header("Content-ID").trimmed();
    // Both tests can pass only with at least two bytes, so the length given to mid is not
    // negative; "<>" becomes empty.
    if (id.startsWith('<') && id.endsWith('>'))
        id = id.mid(1, id.size() - 2);
    return QString::fromUtf8(id);
}

QByteArray MimeEntity::Header(const QByteArray& name) const {
    return HeaderOf(headers, name);
}

// The pointer refers into parts and holds only while the entity lives and its parts are unchanged.
const MimeEntity::Part* MimeEntity::Root() const {
    if (parts.isEmpty())
        return nullptr;
    QByteArray start = contentType.parameters.value("start").trimmed();
    if (!start.isEmpty()) {
        // Content-IDs are compared without brackets, so the same is done to "start". A value that
        // matches no part falls through to the first one.
        if (start.startsWith('<') && start.endsWith('>'))
            start = start.mid(1, start.size() - 2);
        for (const Part& p : parts)
            if (p.ContentId() == QString::fromUtf8(start))
                return &p;
    }
    return &parts.front();
}

std::optional<MimeEntity> MimeReader::Load(const QByteArray& bytes,
                                           const QByteArray& fallbackContentType, QString* error) {
    auto fail = [&](const char* text) -> std::optional<MimeEntity> {
        if (error)
            *error = QString::fromLatin1(text);
        return std::nullopt;
    };
    MimeEntity entity;
    qsizetype pos = 0;
    // A body that starts at its delimiter, such as "--b", has no colon in its first line and fails
    // as a header. Whatever was read is then dropped and the search starts over from byte 0.
    if (!ReadHeaders(bytes, pos, entity.headers) || entity.Header("Content-Type").isEmpty()) {
        entity.headers = {{"Content-Type", fallbackContentType}};
        pos = 0;
    }
    const std::optional<MimeContentType> type =
        MimeContentType::Parse(entity.Header("Content-Type"));
    if (!type)
        return fail("the MIME entity has no readable Content-Type");
    entity.contentType = *type;
    if (type->type != "multipart")
        return fail("the MIME entity is not a multipart");
    const QByteArray boundary = type->parameters.value("boundary");
    // An empty boundary would leave just "--" to search for, which ordinary content may have at a
    // line start.
    if (boundary.isEmpty() || boundary.size() > 200)
        return fail("the multipart has no usable boundary");
    const QByteArray dash = "--" + boundary;

    // Delimiter lines: "--boundary" at a line start, "--boundary--" closes.
    auto findDelimiter = [&](qsizetype from, bool& closing, qsizetype& lineStart) -> qsizetype {
        // Returns the offset after the delimiter line, or -1, and puts the line's own start in
        // lineStart. With boundary b, "--b" opens a part, "--b--" closes the list and "--bc" is
        // passed over as content. closing counts only when the result is not -1.
        for (qsizetype at = bytes.indexOf(dash, from); at >= 0; at = bytes.indexOf(dash, at + 1)) {
            if (at != 0 && bytes[at - 1] != '\n')
                continue;
            qsizetype after = at + dash.size();
            closing = bytes.mid(after, 2) == "--";
            if (closing)
                after += 2;
            while (after < bytes.size() && (bytes[after] == ' ' || bytes[after] == '\t'))
                ++after;
            if (after < bytes.size() && bytes[after] != '\r' && bytes[after] != '\n')
                continue;
            lineStart = at;
            return after >= bytes.size() ? bytes.size() : NextLine(bytes, after);
        }
        return -1;
    };

    bool closing = false;
    qsizetype lineStart = 0;
    // Any text between the headers and the first delimiter is skipped.
    qsizetype partStart = findDelimiter(pos, closing, lineStart);
    if (partStart < 0 || closing)
        return fail("the multipart has no parts");
    for (;;) {
        MimeEntity::Part part;
        qsizetype contentStart = partStart;
        if (!ReadHeaders(bytes, contentStart, part.headers))
            return fail("a MIME part has a malformed header");
        bool nextClosing = false;
        qsizetype nextLine = 0;
        const qsizetype next = findDelimiter(contentStart, nextClosing, nextLine);
        // Without a further delimiter, the part takes the remaining bytes.
        qsizetype contentEnd = next < 0 ? bytes.size() : nextLine;
        // The line break before a delimiter belongs to the delimiter.
        if (next >= 0 && contentEnd > contentStart && bytes[contentEnd - 1] == '\n') {
            // Just one line break is removed, so content that itself ends in a line break keeps
            // it. The bounds tests stop an empty part from losing bytes of its headers.
            --contentEnd;
            if (contentEnd > contentStart && bytes[contentEnd - 1] == '\r')
                --contentEnd;
        }
        part.content = bytes.mid(contentStart, std::max<qsizetype>(0, contentEnd - contentStart));
        entity.parts.append(std::move(part));
        // Ends at a missing or closing delimiter, or at an opening one with nothing after it; text
        // after the closing one is ignored.
        if (next < 0 || nextClosing || next >= bytes.size())
            break;
        partStart = next;
    }
    return entity;
}

}  // namespace Tamrik::MobileApp::Core
