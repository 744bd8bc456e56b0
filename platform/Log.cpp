/*
 * Sends each log line to two places: first to the live LogCapture objects, then to Qt's message
 * output if the category lets that level through. Captures enter a shared list when constructed
 * and leave it when destroyed, so log() needs no setup to reach them. A capture's queries read
 * only its own stored entries.
 */
#include "platform/Log.h"

#include <QMessageLogger>
#include <algorithm>

Q_LOGGING_CATEGORY(lcPlatform, "app.platform")
Q_LOGGING_CATEGORY(lcApp, "app.main")
Q_LOGGING_CATEGORY(lcCore, "app.core")
Q_LOGGING_CATEGORY(lcCalc, "app.calc")
Q_LOGGING_CATEGORY(lcUnits, "app.units")
Q_LOGGING_CATEGORY(lcBt, "app.units.bt")
Q_LOGGING_CATEGORY(lcSim, "app.units.sim")
Q_LOGGING_CATEGORY(lcView, "app.view")
Q_LOGGING_CATEGORY(lcZev, "app.zev")
Q_LOGGING_CATEGORY(lcStorage, "app.storage")
Q_LOGGING_CATEGORY(lcCloud, "app.cloud")
Q_LOGGING_CATEGORY(lcDiz, "app.diz")
Q_LOGGING_CATEGORY(lcReport, "app.report")

namespace platform {

namespace {
// Bare pointers that own nothing; each capture takes itself out in its destructor.
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}
}  // namespace

void log(const QLoggingCategory& category, LogLevel level, const QString& text) {
    for (LogCapture* c : captures()) {
        c->entries_.push_back({QString::fromLatin1(category.categoryName()), level, text});
    }
    // QMessageLogger does not ask the category's filter, so each case below checks it first. File
    // and function are null because the caller's place is not known here.
    QMessageLogger logger(nullptr, 0, nullptr, category.categoryName());
    switch (level) {
        case LogLevel::Debug:
            if (category.isDebugEnabled())
                logger.debug().noquote() << text;
            break;
        case LogLevel::Info:
            if (category.isInfoEnabled())
                logger.info().noquote() << text;
            break;
        case LogLevel::Warning:
            if (category.isWarningEnabled())
                logger.warning().noquote() << text;
            break;
        case LogLevel::Error:
            if (category.isCriticalEnabled())
                logger.critical().noquote() << text;
            break;
    }
}

LogCapture::LogCapture() {
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& list = captures();
    // Erased by address, so captures may end in any order.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

QStringList LogCapture::lines() const {
    QStringList out;
    for (const auto& e : entries_)
        out << e.text;
    return out;
}

bool LogCapture::contains(const QString& text) const {
    return indexOf(text) >= 0;
}

// Compares whole texts: with lines "ab", "b", "b", looking for "b" gives 1 and "a" gives -1.
int LogCapture::indexOf(const QString& text) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].text == text)
            return int(i);
    }
    return -1;
}

}  // namespace platform
