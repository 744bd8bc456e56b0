#pragma once

#include <QString>
#include <functional>

#include "core/formats/Unit.h"

// Unit-aware label texts: each member follows the model's current unit system (metric
// first). Numbers use the device's number format unless said otherwise. A format is a
// numeric pattern of up to three sections (positive;negative;zero), as "+0.0;-0.0".
namespace ViewLabel {

// Per-distance factor of an angle shown as a slope: 100 (per 100 mm) or 1000 (mils per
// inch).
double perdist();
QString perDistLabel();
QString mmInchCalcFormat();
QString angleFormat();
QString integerFormat();
QString shimsBoltFormat();

Unit PrimaryUnit();
Unit SecondaryUnit();

// mm in the primary unit, with mmInchCalcFormat().
QString FromMM(double mm);
// mm in the secondary unit, with mmInchCalcFormat().
QString ResultFromMM(double mm);
// perdist() times the slope, with angleFormat().
QString FromR(double r);
QString FormattedFromR(double r);

// The value printed with a numeric pattern, rounded half away from zero, in the device's
// number format.
QString FormatNumber(double value, const QString& pattern);

using LabelFormatter = std::function<QString(double)>;

struct LabelConfig {
    using StringFormat = std::function<QString()>;

    bool isMils = false;
    bool convert = true;
    StringFormat format = mmInchCalcFormat;
    bool isPositiveInt = false;

    // "-----" for NaN; "?" for a negative value when isPositiveInt; otherwise the value
    // (converted from mm to the secondary unit when isMils, else to the primary one, when
    // convert) in format().
    QString Format(double metricValue) const;
};

// Shim thickness at a bolt.
QString FormatBoltLabel(double value);
// The number of bolts as a plain number (invariant culture).
QString BoltsAmountLabel(double value);

}  // namespace ViewLabel
