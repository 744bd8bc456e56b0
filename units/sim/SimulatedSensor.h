#pragma once

#include <QList>
#include <QString>

// One of the desktop simulator's built-in measuring units: its advertised name,
// frame address ("T" and the serial) and the identity record it reports.
class SimulatedSensor {
public:
    enum class SimType { UNKNOWN = 0, M = 1, S = 2 };

    SimulatedSensor(SimType type, int serial, const QString& prefix, const QString& generation);

    SimType Type;
    int Serial;
    // Prefix, type name, generation, "-", serial ("QX-VyM4-12345").
    QString Name;
    QString Family = QStringLiteral("QRB");
    QString Revision = QStringLiteral("0");
    QString Version = QStringLiteral("0.1");
    QString Features = QStringLiteral("Y,R,L");
    QString Address;
    // The radio's hardware address the discovery reports, unique per unit (locally
    // administered, from the serial).
    QString HardwareAddress;
    // "[8000<serial> QRB 0 0.1 <type> Y,R,L]".
    QString MetaTeds;

    // "M", "S" or "UNKNOWN".
    static QString TypeName(SimType type);
    QString GenerateMetaTed() const;

    // The 14 built-in units in discovery order.
    static const QList<SimulatedSensor>& BuiltIn();
    // The built-in unit of that address or name, or none.
    static const SimulatedSensor* ByAddress(const QString& address);
    static const SimulatedSensor* ByName(const QString& name);
};
