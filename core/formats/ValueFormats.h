#pragma once

#include <QObject>
#include <QString>

#include "core/formats/UnitDecimalLength.h"

// The value formats: every number the user sees becomes text through one of them.
// A format takes a value in the internal unit (mm, or a slope for angles),
// converts it for imperial display, rounds it half away from zero to the
// decimals of the unit system and the decimals setting, and prints it with a
// numeric pattern of up to three sections (positive;negative;zero; a value that
// rounds to zero takes the third). A missing value (NaN) prints a placeholder.
//
// The unit system and the custom coupling diameter are read from the
// calculation inputs (ResultInputs, which the model installs); whether the
// horizontal workflow runs is the running scene's (ProductVariant).

// The common interface of the formats, for code that holds "some format".
class ILabel {
public:
    virtual ~ILabel() = default;
    virtual QString ToString(double val, bool isMetric) const = 0;
};

// Forwards to a format class's static ToString (each class's Label()).
template <class Format>
class FormatLabel final : public ILabel {
public:
    QString ToString(double val, bool isMetric) const override {
        return Format::ToString(val, isMetric);
    }
};

// What every format does by its own rule (conversion, decimals, pattern,
// placeholder); a format with its own steps hides the member it replaces.
template <class Format>
class RuledFormat {
public:
    static QString ToString(double val, bool isMetric);
    static double GetValueRounded(double val, bool isMetric);
    // mm to mils or inches (unchanged for the formats without an imperial unit).
    static double ConvertToImperial(double val);
    static const ILabel& Label();
};

// The formats whose decimals follow the decimals setting.
template <class Format>
class DecimalsFormat : public RuledFormat<Format> {
public:
    static QString MetricFormat();
    static QString InchFormat();
    static int MetricDecimals();
    static int ImperialDecimals();
    static UnitDecimalLengths UnitDecimalLength();
};

// Offsets at the coupling and target offsets (mils in imperial).
class OffsetErrorFormat : public DecimalsFormat<OffsetErrorFormat> {
public:
    // The same rounding, printed "0.00" (metric) or "0.0" (imperial) without a
    // plus sign: tolerance texts.
    static QString ToUnsignedString(double val, bool isMetric);
    // The same rounding, then to a whole number (ties to even), current culture.
    static QString ToStringNoDecimal(double val, bool isMetric);
};

// Live detector positions.
class SensorYFormat : public DecimalsFormat<SensorYFormat> {
public:
    static inline const QString NullValue = QStringLiteral("---");
};

// Raised on every accepted change of the angle per-distance.
class AngleErrorFormatEvents : public QObject {
    Q_OBJECT
signals:
    void OnPerDistanceChanged(float perDistance);
};

// Coupling angles (slopes) shown as a gap per reference distance: per 100 mm or
// per inch by default, per the coupling diameter while a custom one is in use.
class AngleErrorFormat : public DecimalsFormat<AngleErrorFormat> {
public:
    // mm. In the horizontal product the stored distance, which starts at the
    // unit system's default (100 mm metric, 25.4 mm imperial) on first use; in
    // any other product always that default.
    static float AnglePerMetricDistance();
    // A distance that is not a positive number is refused (logged, unchanged).
    static void SetAnglePerMetricDistance(float mm);
    // The same distance in mils.
    static float AnglePerImperialDistance();
    static AngleErrorFormatEvents& Events();

    static QString ToString(double val, bool isMetric);
    static QString ToUnsignedString(double val, bool isMetric);
    static double GetValueRounded(double val, bool isMetric);
    // The suffix after an angle, naming the distance the angle is given per:
    // "/100", or "/1" plus the inch mark ("/1.00" with a custom diameter).
    static QString GetPerDistText(bool isMetric);
};

// Foot corrections: whole mils in imperial.
class FeetFormat : public DecimalsFormat<FeetFormat> {};

// Distances: whole mm, or inches with two decimals.
class MeasurementsFormat : public RuledFormat<MeasurementsFormat> {};

// Shim thicknesses, always unsigned, by the shim rules.
class ShimFormat : public RuledFormat<ShimFormat> {
public:
    static QString ToString(double val, bool isMetric);
    // The shim thickness alone: mm (sign kept) or whole mils.
    static double GetShimValueRounded(double val, bool isMetric);
    static double GetValueRounded(double val, bool isMetric);
};

// Soft-foot values, unsigned, in the current culture.
class SoftFootFormat : public RuledFormat<SoftFootFormat> {};

// Unit rotation angles (degrees), the same in both unit systems.
class AngleSensorFormat : public RuledFormat<AngleSensorFormat> {
public:
    static inline const QString NullValue = QStringLiteral("---");
};

// Tolerance texts print user rows and per-distance scaling through these
// formats; this hands them to the calculations (also done when the formats are
// first linked in).
void InstallToleranceTexts();
