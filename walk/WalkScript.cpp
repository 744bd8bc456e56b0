/*
 * Reads a walk script into numbered lines of verb and arguments, and offers splitters for steps
 * that take free text. Each line keeps its arguments twice, as separate words and as the raw rest,
 * because splitting into words loses the spacing and quotes that the free-text splitters work
 * from.
 */
#include "walk/WalkScript.h"

#include <QFile>
#include <QRegularExpression>

namespace walk {

namespace {

// Trims before looking for quotes, since callers pass slices that still begin with the separating
// space; spaces inside the quotes survive.
QString unquote(QString s) {
    s = s.trimmed();
    if (s.size() >= 2 && s.startsWith(u'"') && s.endsWith(u'"'))
        return s.mid(1, s.size() - 2);
    return s;
}

QStringList splitWords(const QString& rest) {
    QStringList words;
    static const QRegularExpression word(QStringLiteral(R"re("([^"]*)"|(\S+))re"));
    auto it = word.globalMatch(rest);
    while (it.hasNext()) {
        const auto m = it.next();
        // Asks whether the quoted group took part, not whether it is empty, so that "" still
        // counts as a word. A quote groups only at the start of a word: a"b c" splits into a"b and
        // c".
        words << (m.hasCaptured(1) ? m.captured(1) : m.captured(2));
    }
    return words;
}

}  // namespace

WalkScript WalkScript::parse(const QString& text) {
    WalkScript script;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        WalkLine w;
        // Counts skipped lines too, so the number matches the one an editor shows.
        w.number = i + 1;
        const qsizetype space = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        w.verb = space < 0 ? line : line.left(space);
        w.rest = space < 0 ? QString() : line.mid(space).trimmed();
        w.words = splitWords(w.rest);
        script.lines.push_back(w);
    }
    return script;
}

std::optional<WalkScript> WalkScript::load(const QString& file, QString* error) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(file, f.errorString());
        return std::nullopt;
    }
    return parse(QString::fromUtf8(f.readAll()));
}

std::optional<HeadMiddleTail> splitHeadMiddleTail(const QString& rest) {
    // Without this trim a leading space would be taken for the end of the first word. For "title 5
    // mm 2" the parts are "title", "5 mm" and "2".
    const QString r = rest.trimmed();
    const qsizetype first = r.indexOf(QRegularExpression(QStringLiteral("\\s")));
    const qsizetype last = r.lastIndexOf(QRegularExpression(QStringLiteral("\\s")));
    if (first < 0 || last <= first)
        return std::nullopt;
    return HeadMiddleTail{r.left(first), unquote(r.mid(first, last - first)),
                          r.mid(last).trimmed()};
}

std::optional<std::pair<QString, QString>> splitHeadRest(const QString& rest) {
    const QString r = rest.trimmed();
    if (r.isEmpty())
        return std::nullopt;
    const qsizetype first = r.indexOf(QRegularExpression(QStringLiteral("\\s")));
    // A single word is valid and pairs with an empty text, so expecting an item to show nothing
    // needs no quotes.
    if (first < 0)
        return std::make_pair(r, QString());
    return std::make_pair(r.left(first), unquote(r.mid(first)));
}

// Unlike unquote, leaves outer white space alone, so a space before the first quote keeps the
// quotes in place.
QString unquoted(QString text) {
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

}  // namespace walk
