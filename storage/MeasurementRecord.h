#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>

#include "calc/MeasurementMethod.h"
#include "calc/ResultInputs.h"

// The key-tab-value text record saved beside each result image, and the placeholder
// "machine.data" of a work order without usable data. The writers take the values
// as gathered at the time of saving, so the text is a pure function of them.
namespace MeasurementRecord {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct Values {
    QString machineName;  // empty: "Unknown"
    QString fileName;     // ends in ".txt"
    QDateTime date;
    QString appName;
    QString version;
    int stationaryMachineType = 0;
    int motorColor = 0;
    // Advertised names of the active units; empty when no unit of that role is active.
    QString sensorM;
    QString sensorS;
    bool isMetric = true;
    QString angleTol, offsetTol, rpm;
    MeasurementMethod::MethodType method = MeasurementMethod::TRIPOINT;
    // mm
    float s2m = NaN, c2m = NaN, m2f = NaN, f2f = NaN, fs2fs = NaN, fs2f = NaN;
    bool spacerShaft = false;
    float ss = NaN, ssm = NaN;
    // The angle reference distance in mm and in mils.
    float perMetricDistance = 100.0f;
    float perImperialDistance = 1000.0f;
    bool customCouplingDiameter = false;
    // Slopes and mm.
    float va = NaN, vo = NaN, vf1 = NaN, vf2 = NaN, ha = NaN, ho = NaN, hf1 = NaN, hf2 = NaN;
    float ssva1 = NaN, ssva2 = NaN, ssha1 = NaN, ssha2 = NaN;
    TargetValuesType targetValues = TargetValuesType::UNDEFINED;
    // mm, and slopes for the coupling angles.
    float tovfm1 = NaN, tovfm2 = NaN, tohfm1 = NaN, tohfm2 = NaN;
    float tovfs1 = NaN, tovfs2 = NaN, tohfs1 = NaN, tohfs2 = NaN;
    float tova = NaN, tovo = NaN, toha = NaN, toho = NaN;
};

// The whole measurement record.
QStringList FullRecord(const Values& v);
// The placeholder machine record: sensor and result values "N/A", the first four
// distances unset, ending after the last result line.
QStringList PlaceholderRecord(const Values& v);
// The soft-foot check's record beside its picture: who, when and with which units, in 16
// lines; fileName is the record's path below the data folder. The values themselves are
// in the picture.
QStringList SoftFootRecord(const Values& v);
// The record of a new local machine as the configuration screen stores it: the set-up
// without results ("N/A"), the stationary machine type and motor colour as numbers (each
// only when the app has a type selector or a colour switcher), of the distances only the
// feet and the coupling diameter.
QStringList MachineRecord(const Values& v, bool withMachineType, bool withMotorColor);

QString StationaryMachineTypeName(int index);
QString MotorColorName(int index);
QString MethodName(MeasurementMethod::MethodType type);
// The unit model ("M9") and serial number ("12345") in an advertised name; "-----"
// without a unit or with a name too short to hold both.
QString SensorType(const QString& advertisedName);
QString SensorSerial(const QString& advertisedName);
// A unit on a save panel: its advertised name from the fourth character on, dashes as
// blanks; "-----" for none, or for a name too short to hold a type and a serial number.
QString PanelUnitName(const QString& advertisedName);

}  // namespace MeasurementRecord
