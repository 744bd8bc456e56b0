#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace fuzzsupport {

// The app's own log lines are expected under arbitrary input and would drown the
// fuzzer's output; other warnings (Qt's) are still printed.
inline void QuietAppMessages(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (QLatin1String(context.category ? context.category : "").startsWith(QLatin1String("app.")))
        return;
    if (type >= QtWarningMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace fuzzsupport
