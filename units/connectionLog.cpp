/*
 * Appends a line to a log file at the start and whenever the unit registry reports a unit
 * connected or disconnected. The event lines are also put into a text object, if one is set.
 */
#include "units/connectionLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "units/SensorList.h"

connectionLog::connectionLog(QObject* parent)
    : QObject(parent), clock([] { return QDateTime::currentDateTime(); }) {}

void connectionLog::Start() {
    connect(&SensorList::events(), &SensorListEvents::OnSensorConnected, this,
            &connectionLog::OnSensorConnected);
    connect(&SensorList::events(), &SensorListEvents::OnSensorDisconnected, this,
            &connectionLog::OnSensorDisconnected);
    // Goes straight to the file, so the start mark does not appear in the text object.
    Append(QStringLiteral("\nApplication start\n"));
}

QString connectionLog::FormatTime(const QDateTime& time) {
    const QLocale locale;
    // The long time format without its time-zone part.
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    // A format such as "HH:mm:ss t" becomes "HH:mm:ss".
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(zone);
    return locale.toString(time.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(time.time(), timeFormat.trimmed());
}

void connectionLog::OnSensorConnected(const SensorPtr& sensor) {
    LogEvent(
        QStringLiteral("+++ Connected %1, %2 +++").arg(sensor->GetName(), FormatTime(clock())));
}

void connectionLog::OnSensorDisconnected(const SensorPtr& sensor) {
    LogEvent(
        QStringLiteral("--- Disonnected %1, %2 ---").arg(sensor->GetName(), FormatTime(clock())));
}

void connectionLog::LogEvent(const QString& line) {
    Append(line + u'\n');
    if (outputText) {
        // The newest line goes on top here, while the file grows at its end.
        outputText->setProperty(
            "text", line + QStringLiteral("\r\n") + outputText->property("text").toString());
    }
}

void connectionLog::Append(const QString& text) {
    const QString path = platform::Paths::dataFile(fileName);
    // Opening a file for appending creates the file but not its folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Opened for each entry and closed on return, so no handle is held between events. If opening
    // fails, the entry is missing from the file and only a warning tells of it; the text object
    // still gets its line.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        platform::Log::warning(
            lcUnits(), QStringLiteral("Connection log %1: %2").arg(path, file.errorString()));
        return;
    }
    if (file.write(text.toUtf8()) < 0)
        platform::Log::warning(
            lcUnits(), QStringLiteral("Connection log %1: %2").arg(path, file.errorString()));
}
