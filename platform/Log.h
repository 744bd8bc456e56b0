#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <vector>

// One logging category per subsystem. Texts keep the system's exact wording; the
// category only tells where a line comes from.
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcCore)
Q_DECLARE_LOGGING_CATEGORY(lcCalc)
Q_DECLARE_LOGGING_CATEGORY(lcUnits)
Q_DECLARE_LOGGING_CATEGORY(lcBt)
Q_DECLARE_LOGGING_CATEGORY(lcSim)
Q_DECLARE_LOGGING_CATEGORY(lcView)
Q_DECLARE_LOGGING_CATEGORY(lcZev)
Q_DECLARE_LOGGING_CATEGORY(lcStorage)
Q_DECLARE_LOGGING_CATEGORY(lcCloud)
Q_DECLARE_LOGGING_CATEGORY(lcDiz)
Q_DECLARE_LOGGING_CATEGORY(lcReport)

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes one line. Every active LogCapture sees it first, whatever the category's
// filter says, so tests can assert exact texts; then it goes to Qt's message output.
void log(const QLoggingCategory& category, LogLevel level, const QString& text);

namespace Log {
inline void debug(const QLoggingCategory& c, const QString& t) {
    log(c, LogLevel::Debug, t);
}
inline void info(const QLoggingCategory& c, const QString& t) {
    log(c, LogLevel::Info, t);
}
inline void warning(const QLoggingCategory& c, const QString& t) {
    log(c, LogLevel::Warning, t);
}
inline void error(const QLoggingCategory& c, const QString& t) {
    log(c, LogLevel::Error, t);
}
}  // namespace Log

// Collects every line logged while it lives (tests, and the walk harness).
class LogCapture {
public:
    struct Entry {
        QString category;
        LogLevel level;
        QString text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    QStringList lines() const;
    bool contains(const QString& text) const;
    // Index of the first line equal to text, or -1.
    int indexOf(const QString& text) const;
    void clear() { entries_.clear(); }

private:
    friend void log(const QLoggingCategory&, LogLevel, const QString&);
    std::vector<Entry> entries_;
};

}  // namespace platform
