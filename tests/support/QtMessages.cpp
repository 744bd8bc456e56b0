/*
 * Keeps one process-wide list of announced substrings and matches each message against it after
 * two built-in ones. A match leaves its entry in place, so one announcement covers repeated
 * messages until the list is cleared.
 */
#include "tests/support/QtMessages.h"

#include <QStringList>

namespace testsupport {

namespace {
QStringList& expected() {
    static QStringList list;
    return list;
}
}  // namespace

void expectQtMessage(const QString& substring) {
    expected() << substring;
}

bool isExpectedQtMessage(const QString& message) {
    // Harmless notes of the offscreen platform on a headless machine.
    if (message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return true;
    if (message.contains(QLatin1String("This plugin does not support")))
        return true;
    for (const QString& s : expected()) {
        if (message.contains(s))
            return true;
    }
    return false;
}

void clearExpectedQtMessages() {
    expected().clear();
}

}  // namespace testsupport
