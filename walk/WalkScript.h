#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace walk {

// One line of a walk: a verb and its arguments. The last argument of a step may
// be free text (it keeps its spaces); a text in double quotes may be empty.
struct WalkLine {
    int number = 0;
    QString verb;
    QStringList words;  // the arguments split on white space, quotes removed
    QString rest;       // everything after the verb, trimmed
};

struct WalkScript {
    std::vector<WalkLine> lines;
    // Reads a script; blank lines and lines starting with '#' are skipped.
    static WalkScript parse(const QString& text);
    static std::optional<WalkScript> load(const QString& file, QString* error);
};

// Splits "OBJECT some text 5" into the first word, the middle text and the last
// word, as `until text` needs. Empty when there are fewer than three words.
struct HeadMiddleTail {
    QString head, middle, tail;
};
std::optional<HeadMiddleTail> splitHeadMiddleTail(const QString& rest);
// Splits "OBJECT some text" into the first word and the text after it.
std::optional<std::pair<QString, QString>> splitHeadRest(const QString& rest);
// The text without the double quotes around it, when it has them.
QString unquoted(QString text);

}  // namespace walk
