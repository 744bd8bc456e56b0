/*
 * Turns a set of measurement values into the text lines of a record, one string per line, with key
 * and value parted by a tab. Four builders, for a full measurement, a placeholder, a machine and a
 * soft foot check, append to one list, so the order of their calls is the order of the lines. They
 * share the helpers for the opening lines, the unit block and the target values. The metric flag
 * picks the units, the scale of the results and the date layout throughout.
 */
#include "storage/MeasurementRecord.h"

#include <array>
#include <charconv>

#include "core/formats/ValueFormats.h"

namespace MeasurementRecord {

namespace {

// PanelUnitName compares against this text to notice a name that SensorType turned down, so both
// have to use the same constant.
const QString kNone = QStringLiteral("-----");
const QString kNA = QStringLiteral("N/A");

// Gives the key a colon before the tab, while plain leaves it out. An empty value still yields a
// line with key, colon and tab.
QString keyed(const char* key, const QString& value) {
    return QString::fromUtf8(key) + QStringLiteral(":\t") + value;
}
QString plain(const char* key, const QString& value) {
    return QString::fromUtf8(key) + u'\t' + value;
}

// "+0.00000000;-0.00000000;0.00000000" of a single-precision value: its shortest
// decimal form is what it holds, so 0.2f prints as 0.20000000, not 0.20000000298.
QString signed8(float value) {
    // NaN compares false with 0, so without this early return it would go on and be given a plus
    // sign.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    char buffer[64];
    // The sign is dropped here and put back at the end, so the digits can first be tested for
    // zero.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value)).ptr;
    const double shortest = QByteArray(buffer, int(end - buffer)).toDouble();
    const QString digits = QString::number(shortest, 'f', 8);
    // Tested after rounding to eight places, so a tiny value such as -0.000000001 prints as
    // 0.00000000 with no sign.
    if (digits == u"0.00000000")
        return digits;
    return (value < 0 ? QStringLiteral("-") : QStringLiteral("+")) + digits;
}

// Scales a slope to a rise per 100 or per 1000 units of length: 0.002 becomes +0.20000000 in
// metric and +2.00000000 otherwise. The product is narrowed back to float because signed8 relies
// on the shortest form of a float.
QString angleResult(float slope, bool metric) {
    return signed8(float(double(slope) * (metric ? 100.0 : 1000.0)));
}
// Millimetres stay as they are in metric and become thousandths of an inch otherwise, so 1 mm
// prints as +39.37010000.
QString smallResult(float mm, bool metric) {
    return signed8(metric ? mm : float(double(mm) * 39.3701));
}
float zeroIfNaN(float v) {
    return std::isnan(v) ? 0.0f : v;
}

QString dateText(const QDateTime& date, bool metric) {
    return date.toString(metric ? QStringLiteral("yyyy-MM-dd HH:mm")
                                : QStringLiteral("MM-dd-yyyy HH:mm"));
}

// Metric gives a whole number without a unit. Otherwise the value is held in thousandths of an
// inch and printed in inches with a closing quote mark: 4000 gives 4", or 4.00" for a custom
// coupling diameter, which keeps two decimals.
QString diameterText(const Values& v) {
    if (v.isMetric)
        return QString::number(std::nearbyint(double(v.perMetricDistance)), 'f', 0);
    const double inch = double(v.perImperialDistance) / 1000.0;
    QString text = QString::number(inch, 'f', v.customCouplingDiameter ? 2 : 0);
    text.replace(u',', u'.');
    return text + u'"';
}

// Lines 1 to 8 of every variant.
void head(QStringList& out, const Values& v, const QString& machineName, const QString& fileName) {
    out << keyed("Asset ID", {}) << keyed("Coupling ID", {}) << keyed("Machine name", machineName)
        << keyed("Filename", fileName) << keyed("Date", dateText(v.date, v.isMetric))
        << keyed("App name", v.appName) << keyed("Version", v.version)
        << keyed("Application", QStringLiteral("Horizontal"));
}

// Starts with a blank line and ends with the Distances heading, so the caller must append its
// distance lines straight after this call.
void units(QStringList& out, const Values& v, const QString& method) {
    out << QString() << keyed("Unit", v.isMetric ? QStringLiteral("mm") : QStringLiteral("inch"))
        << keyed("Resolution Angle", v.isMetric ? QStringLiteral("0.001") : QStringLiteral("0.1"))
        << keyed("Resolution Offset", v.isMetric ? QStringLiteral("0.01") : QStringLiteral("1"))
        << keyed("Tolerance Angle", v.angleTol) << keyed("Tolerance Offset", v.offsetTol)
        << keyed("Rpm", v.rpm) << keyed("Measurement method", method)
        << keyed("Number of positions", QStringLiteral("3")) << QString()
        << QStringLiteral("Distances:");
}

QString distance(float mm, bool metric) {
    return MeasurementsFormat::ToString(mm, metric);
}

// The closing block: the target values of the kind in use, unset ones as 0.
void targets(QStringList& out, const Values& v) {
    // The heading is written for every kind; a kind other than feet or coupling leaves it with no
    // lines below.
    const bool m = v.isMetric;
    out << QString() << QStringLiteral("Target Values:");
    if (v.targetValues == TargetValuesType::FEET) {
        const auto feet = [m](float mm) { return FeetFormat::ToString(zeroIfNaN(mm), m); };
        out << plain("TO V FM1", feet(v.tovfm1)) << plain("TO V FM2", feet(v.tovfm2))
            << plain("TO H FM1", feet(v.tohfm1)) << plain("TO H FM2", feet(v.tohfm2))
            << plain("TO V FS1", feet(v.tovfs1)) << plain("TO V FS2", feet(v.tovfs2))
            << plain("TO H FS1", feet(v.tohfs1)) << plain("TO H FS2", feet(v.tohfs2));
    } else if (v.targetValues == TargetValuesType::COUPLING) {
        out << plain("TO V A", AngleErrorFormat::ToString(zeroIfNaN(v.tova), m))
            << plain("TO V O", OffsetErrorFormat::ToString(zeroIfNaN(v.tovo), m))
            << plain("TO H A", AngleErrorFormat::ToString(zeroIfNaN(v.toha), m))
            << plain("TO H O", OffsetErrorFormat::ToString(zeroIfNaN(v.toho), m));
    }
}

// Used where the results are all N/A. FullRecord spells out the same eight keys in the same order,
// so a change here has to be made there too.
const char* const kResultKeys[] = {"Vertical Angle",    "Vertical Offset",  "Vertical Foot 1",
                                   "Vertical Foot 2",   "Horizontal Angle", "Horizontal Offset",
                                   "Horizontal Foot 1", "Horizontal Foot 2"};

}  // namespace

// An index outside the table is returned as its number, so 7 gives Pump and 8 gives the text 8.
// The position in the array is the stored index, so entries must not be reordered.
QString StationaryMachineTypeName(int index) {
    static const std::array<const char*, 8> names{"Ghost",      "CentrifugalCompressor",
                                                  "Alternator", "LobeCompressor",
                                                  "Blower",     "Fan",
                                                  "GearBox",    "Pump"};
    return index >= 0 && index < int(names.size()) ? QString::fromLatin1(names[size_t(index)])
                                                   : QString::number(index);
}

QString MotorColorName(int index) {
    static const std::array<const char*, 5> names{"Grey", "Blue", "Green", "Yellow", "Red"};
    return index >= 0 && index < int(names.size()) ? QString::fromLatin1(names[size_t(index)])
                                                   : QString::number(index);
}

QString MethodName(MeasurementMethod::MethodType type) {
    switch (type) {
        case MeasurementMethod::TRIPOINT:
            return QStringLiteral("Tripoint");
        case MeasurementMethod::XPRESS:
            return QStringLiteral("Xpress");
        case MeasurementMethod::CLOCK_INCL:
            return QStringLiteral("Clock");
        case MeasurementMethod::CLOCK_NO_INCL:
            return QStringLiteral("Clock no incl");
        case MeasurementMethod::MULTIPOINT:
            return QStringLiteral("Multipoint");
        case MeasurementMethod::MULTIPOINTXPRESS:
            return QStringLiteral("MultipointXPress");
        default:
            return QStringLiteral("Unknown method");
    }
}

// Drops the first three characters and the last six, a separator and the five that SensorSerial
// returns: ABCXYZ-12345 gives XYZ. Below nine characters the length passed to mid would be
// negative, which Qt reads as "up to the end", hence the check. Exactly nine give an empty type,
// not the dashes.
QString SensorType(const QString& name) {
    if (name.size() < 9)
        return kNone;
    return name.mid(3, name.size() - 9);
}

QString SensorSerial(const QString& name) {
    if (name.size() < 9)
        return kNone;
    return name.right(5);
}

// Keeps type and serial together and turns hyphens into spaces, so ABCXYZ-12345 becomes XYZ 12345.
QString PanelUnitName(const QString& name) {
    if (SensorType(name) == kNone)
        return kNone;
    QString text = name.mid(3);
    text.replace(u'-', u' ');
    return text;
}

QStringList FullRecord(const Values& v) {
    const bool m = v.isMetric;
    QStringList out;
    head(out, v, v.machineName.isEmpty() ? QStringLiteral("Unknown") : v.machineName, v.fileName);
    // Type 0 and colour 0 get no line at all, so the first name of either table never appears in
    // this record.
    if (v.stationaryMachineType != 0)
        out << keyed("Stationary machine type", StationaryMachineTypeName(v.stationaryMachineType));
    if (v.motorColor != 0)
        out << keyed("Motor color", MotorColorName(v.motorColor));
    out << keyed("Measurement type", QStringLiteral("Horizontal"))
        << keyed("Sensor type M", SensorType(v.sensorM))
        << keyed("Sensor serial no M", SensorSerial(v.sensorM))
        << keyed("Sensor type S", SensorType(v.sensorS))
        << keyed("Sensor serial no S", SensorSerial(v.sensorS)) << plain("Calibration date", kNA);
    units(out, v, MethodName(v.method));
    out << plain("Dist S-M", distance(v.s2m, m)) << plain("Dist C-M", distance(v.c2m, m))
        << plain("Dist M-F", distance(v.m2f, m)) << plain("Dist F-F", distance(v.f2f, m));
    // NaN in fs2fs means the distance was not set; that one test decides over both lines.
    if (!std::isnan(v.fs2fs))
        out << plain("Dist FS-FS", distance(v.fs2fs, m)) << plain("Dist FS-F", distance(v.fs2f, m));
    out << plain("Diameter C", diameterText(v));
    if (v.spacerShaft)
        out << plain("Dist SS", distance(v.ss, m)) << plain("Dist SS-M", distance(v.ssm, m));
    out << QString() << QStringLiteral("Result:") << plain("Vertical Angle", angleResult(v.va, m))
        << plain("Vertical Offset", smallResult(v.vo, m))
        << plain("Vertical Foot 1", smallResult(v.vf1, m))
        << plain("Vertical Foot 2", smallResult(v.vf2, m))
        << plain("Horizontal Angle", angleResult(v.ha, m))
        << plain("Horizontal Offset", smallResult(v.ho, m))
        << plain("Horizontal Foot 1", smallResult(v.hf1, m))
        << plain("Horizontal Foot 2", smallResult(v.hf2, m));
    // The spacer shaft angles follow the eight regular results and depend on the same flag as the
    // shaft's distances above.
    if (v.spacerShaft)
        out << plain("SSVertical Angle 1", angleResult(v.ssva1, m))
            << plain("SSVertical Angle 2", angleResult(v.ssva2, m))
            << plain("SSHorizontal Angle 1", angleResult(v.ssha1, m))
            << plain("SSHorizontal Angle 2", angleResult(v.ssha2, m));
    targets(out, v);
    return out;
}

// Stands in when nothing was measured: distances are question marks, results N/A and the method is
// fixed to Tripoint. The diameter is still real, and no target values follow.
QStringList PlaceholderRecord(const Values& v) {
    QStringList out;
    head(out, v, v.machineName.isEmpty() ? QStringLiteral("UnknownMachine") : v.machineName, kNone);
    out << keyed("Measurement type", QStringLiteral("Horizontal")) << keyed("Sensor type M", kNA)
        << keyed("Sensor serial no M", kNA) << keyed("Sensor type S", kNA)
        << keyed("Sensor serial no S", kNA) << plain("Calibration date", kNA);
    units(out, v, QStringLiteral("Tripoint"));
    for (const char* key : {"Dist S-M", "Dist C-M", "Dist M-F", "Dist F-F"})
        out << plain(key, QStringLiteral("?"));
    out << plain("Diameter C", diameterText(v)) << QString() << QStringLiteral("Result:");
    for (const char* key : kResultKeys)
        out << plain(key, kNA);
    return out;
}

// Describes a machine without a measurement, so only the feet distances, diameter and targets
// carry values. An empty machine name stays empty here, unlike in the other records.
QStringList MachineRecord(const Values& v, bool withMachineType, bool withMotorColor) {
    const bool m = v.isMetric;
    QStringList out;
    head(out, v, v.machineName, kNone);
    out << keyed("Measurement type", QStringLiteral("Horizontal"));
    // The caller's flags decide, not the values, so a type or colour of 0 is written too. Both go
    // out as numbers, where FullRecord writes names.
    if (withMachineType)
        out << plain("Stationary machine type", QString::number(v.stationaryMachineType));
    if (withMotorColor)
        out << plain("Motor color", QString::number(v.motorColor));
    out << keyed("Sensor type M", kNA) << keyed("Sensor serial no M", kNA)
        << keyed("Sensor type S", kNA) << keyed("Sensor serial no S", kNA)
        << plain("Calibration date", kNA);
    units(out, v, QStringLiteral("Tripoint"));
    out << plain("Dist F-F", distance(v.f2f, m));
    if (!std::isnan(v.fs2fs))
        out << plain("Dist FS-FS", distance(v.fs2fs, m)) << plain("Dist FS-F", distance(v.fs2f, m));
    out << plain("Diameter C", diameterText(v)) << QString() << QStringLiteral("Result:");
    for (const char* key : kResultKeys)
        out << plain(key, kNA);
    targets(out, v);
    return out;
}

// Stops after the unit line, with its own blank line before it; the helper for the unit block is
// not used because no tolerances, distances or results belong to this record.
QStringList SoftFootRecord(const Values& v) {
    QStringList out;
    head(out, v, v.machineName.isEmpty() ? QStringLiteral("Unknown") : v.machineName, v.fileName);
    out << keyed("Measurement type", QStringLiteral("Softfoot"))
        << keyed("Sensor type M", SensorType(v.sensorM))
        << keyed("Sensor serial no M", SensorSerial(v.sensorM))
        << keyed("Sensor type S", SensorType(v.sensorS))
        << keyed("Sensor serial no S", SensorSerial(v.sensorS)) << plain("Calibration date", kNA)
        << QString() << keyed("Unit", v.isMetric ? QStringLiteral("mm") : QStringLiteral("inch"));
    return out;
}

}  // namespace MeasurementRecord
