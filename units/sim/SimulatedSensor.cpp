/*
 * Builds the fixed table of simulated units and finds units in it. The constructor derives a
 * unit's name, both addresses and identity record from its type, serial, prefix and generation.
 * BuiltIn fills the table on its first call, and both lookups scan it and return pointers into it,
 * so callers share the units and own none of them.
 */
#include "units/sim/SimulatedSensor.h"

// The hardware address takes its last three pairs from the serial's decimal digits, two at a time
// and zero-padded: 12345 gives 01, 23 and 45. Serials of up to six digits therefore stay distinct.
SimulatedSensor::SimulatedSensor(SimType type, int serial, const QString& prefix,
                                 const QString& generation)
    : Type(type),
      Serial(serial),
      Name(QStringLiteral("%1%2%3-%4").arg(prefix, TypeName(type), generation).arg(serial)),
      Address(QStringLiteral("T%1").arg(serial)),
      HardwareAddress(QStringLiteral("02:5A:%1:%2:%3")
                          .arg(serial / 10000 % 100, 2, 10, QChar(u'0'))
                          .arg(serial / 100 % 100, 2, 10, QChar(u'0'))
                          .arg(serial % 100, 2, 10, QChar(u'0'))) {
    // Runs in the body because the record reads the fields initialized before it; changing one of
    // them later does not update the record.
    MetaTeds = GenerateMetaTed();
}

QString SimulatedSensor::TypeName(SimType type) {
    switch (type) {
        case SimType::M:
            return QStringLiteral("M");
        case SimType::S:
            return QStringLiteral("S");
        case SimType::UNKNOWN:
            break;
    }
    // UNKNOWN and values outside the enum end here.
    return QStringLiteral("UNKNOWN");
}

QString SimulatedSensor::GenerateMetaTed() const {
    // One arg call fills all the places in a single pass, so a percent sign inside a field would
    // not be taken for a place marker.
    return QStringLiteral("[8000%1 %2 %3 %4 %5 %6]")
        .arg(QString::number(Serial), Family, Revision, Version, TypeName(Type), Features);
}

const QList<SimulatedSensor>& SimulatedSensor::BuiltIn() {
    using T = SimType;
    static const QString vy = QStringLiteral("QX-Vy");
    static const QString qx = QStringLiteral("QX-");
    // The prefix strings above must come first, as these entries are built from them.
    static const QList<SimulatedSensor> units{
        {T::M, 12345, vy, QStringLiteral("4")},  {T::S, 54321, vy, QStringLiteral("4")},
        {T::M, 22334, vy, QStringLiteral("4")},  {T::S, 99998, vy, QStringLiteral("4")},
        {T::M, 10007, qx, QStringLiteral("7")},  {T::S, 11007, qx, QStringLiteral("7")},
        {T::M, 10107, qx, QStringLiteral("7")},  {T::S, 10207, qx, QStringLiteral("7")},
        {T::M, 10008, qx, QStringLiteral("8")},  {T::S, 11008, qx, QStringLiteral("8")},
        {T::M, 10009, qx, QStringLiteral("9")},  {T::S, 11009, qx, QStringLiteral("9")},
        {T::M, 10010, qx, QStringLiteral("10")}, {T::S, 11010, qx, QStringLiteral("10")},
    };
    return units;
}

// The pointer refers to the static list itself. This works because BuiltIn returns a reference; a
// returned copy would leave it dangling.
const SimulatedSensor* SimulatedSensor::ByAddress(const QString& address) {
    for (const SimulatedSensor& unit : BuiltIn()) {
        if (unit.Address == address)
            return &unit;
    }
    return nullptr;
}

// The match is exact and case-sensitive, on the full name such as "QX-S7-11007".
const SimulatedSensor* SimulatedSensor::ByName(const QString& name) {
    for (const SimulatedSensor& unit : BuiltIn()) {
        if (unit.Name == name)
            return &unit;
    }
    return nullptr;
}
