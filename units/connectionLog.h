#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "core/sensors/ISensor.h"

// The service record of unit connections: every connection and disconnection the
// plug-in reports is appended to "connection_log.txt" in the app's data folder, and
// shown newest first in a text field when one is set.
class connectionLog : public QObject {
    Q_OBJECT
public:
    explicit connectionLog(QObject* parent = nullptr);

    QString fileName = QStringLiteral("connection_log.txt");
    // A text field of the scene (an object with a "text" property), or none.
    QPointer<QObject> outputText;
    // The current local time; the system clock unless a test sets another.
    std::function<QDateTime()> clock;

    // When the scene object starts: follows the registry's connection events and
    // writes an empty line and "Application start".
    void Start();

    // A date and time in the general format of the device's culture: short date,
    // long time.
    static QString FormatTime(const QDateTime& time);

private:
    void OnSensorConnected(const SensorPtr& sensor);
    void OnSensorDisconnected(const SensorPtr& sensor);
    void LogEvent(const QString& line);
    // Appends the text to the file; a failure is logged and changes nothing else.
    void Append(const QString& text);
};
