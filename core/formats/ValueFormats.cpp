/*
 * Converts, rounds and prints values by constant rules that hold the text for a missing value, the
 * imperial conversion, and the decimals and pattern for each unit system and decimals setting. A
 * value is converted to display units, rounded, then set into its pattern; ruleOf ties a format
 * type to its rule, so the template members can be shared. Angles and shims do their own
 * conversion and join at printDisplay. The angle's reference distance is shared state that a
 * registered reset restores. During static initialization the file also hands its text functions
 * to Tolerance.
 */
#include "core/formats/ValueFormats.h"

#include "core/config/ProductVariant.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

#include "calc/NumberText.h"
#include "calc/ResultInputs.h"
#include "calc/Shim.h"
#include "calc/Tolerance.h"
#include "core/config/BuildConfiguration.h"
#include "core/config/ResourceManager.h"
#include "platform/Log.h"
#include "platform/Statics.h"

namespace {

// These factors are separate from the float ones in Units, so the two conversions differ slightly
// in the last digits: 25.4 mm gives 1000.00054 mils here.
constexpr double kMmToMils = 39.3701;
constexpr double kMmToInch = 0.0393701;
constexpr float kMetricPerDistance = 100.0f;
constexpr float kImperialPerDistance = 25.4f;

// ---- numeric patterns ------------------------------------------------------

bool isNumberChar(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('.');
}

// Prints an already rounded value with a pattern of up to three sections.
QString applyPattern(double value, const QString& pattern, const QLocale& locale) {
    // Sections are split by semicolons, for positive, negative and zero values in that order. The
    // decimals are counted in the first section alone, so the others must have the same number of
    // zeros after the point.
    const QStringList sections = pattern.split(QLatin1Char(';'));
    const QString& first = sections.first();
    const int start =
        static_cast<int>(std::find_if(first.begin(), first.end(), isNumberChar) - first.begin());
    const int point = first.indexOf(QLatin1Char('.'), start);
    int decimals = 0;
    if (point >= 0) {
        for (int i = point + 1; i < first.size() && first[i] == QLatin1Char('0'); ++i)
            ++decimals;
    }
    const double shown = NumberText::RoundHalfAway(value, decimals);

    QString section = first;
    bool addMinus = false;
    // The rounded value picks the section, so a tiny negative value does not print as minus zero:
    // -0.004 with "+0.00;-0.00;0.00" rounds to 0 and gives "0.00". A pattern with a single section
    // has no sign of its own, hence addMinus.
    if (shown == 0.0 && sections.size() >= 3)
        section = sections[2];
    else if (shown < 0.0 && sections.size() >= 2)
        section = sections[1];
    else if (shown < 0.0)
        addMinus = true;

    int begin = 0;
    while (begin < section.size() && !isNumberChar(section[begin]))
        ++begin;
    int end = begin;
    while (end < section.size() && isNumberChar(section[end]))
        ++end;
    // The absolute value is printed because the sign comes from the section or addMinus. For -2.34
    // and "+0.0°;-0.0°;0.0°", the text before the digits is "-", the number "2.3" and the rest
    // "°", giving "-2.3°".
    const QString number = locale.toString(std::fabs(shown), 'f', decimals);
    return (addMinus ? QStringLiteral("-") : QString()) + section.left(begin) + number +
           section.mid(end);
}

QLocale invariant() {
    return QLocale::c();
}

QLocale currentCulture() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// ---- the rules of the formats ----------------------------------------------

struct Style {
    // Must equal the number of decimal zeros in the pattern: GetValueRounded rounds by this
    // number, while applyPattern counts the zeros.
    int decimals;
    const char* pattern;
};

enum class Imperial { Mils, Inch, None };

struct Rule {
    const char* nullText;
    Imperial imperial;
    Style metricShort, metricLong, imperialShort, imperialLong;
    bool currentCulture = false;
};

// kSensorY and kAngle copy these styles, so a change here changes them too, and this rule must
// stay above them.
constexpr Rule kOffset{"?",
                       Imperial::Mils,
                       {2, "+0.00;-0.00;0.00"},
                       {3, "+0.000;-0.000;0.000"},
                       {1, "+0.0;-0.0;0.0"},
                       {2, "+0.00;-0.00;0.00"}};
constexpr Rule kSensorY{"---",
                        Imperial::Mils,
                        kOffset.metricShort,
                        kOffset.metricLong,
                        kOffset.imperialShort,
                        kOffset.imperialLong};
// No imperial conversion, because AngleErrorFormat puts the unit into the distance it multiplies
// by; converting again would scale the angle twice.
constexpr Rule kAngle{"?",
                      Imperial::None,
                      kOffset.metricShort,
                      kOffset.metricLong,
                      kOffset.imperialShort,
                      kOffset.imperialLong};
constexpr Rule kFeet{
    "?", Imperial::Mils, kOffset.metricShort, kOffset.metricLong, {0, "+0;-0;0"}, {0, "+0;-0;0"}};
constexpr Rule kMeasurements{"?",           Imperial::Inch,         {0, "0;-0;0"},
                             {0, "0;-0;0"}, {2, "0.00;-0.00;0.00"}, {2, "0.00;-0.00;0.00"}};
// All three sections are unsigned, so a negative value prints as its magnitude: -0.5 in metric
// gives "0.50".
constexpr Rule kShim{"?",          Imperial::Mils, {2, "0.00;0.00;0.00"}, {2, "0.00;0.00;0.00"},
                     {0, "0;0;0"}, {0, "0;0;0"}};
// The last member selects the current locale, so this text may carry a decimal comma where the
// other rules print a point.
constexpr Rule kSoftFoot{"-----",
                         Imperial::Mils,
                         {2, "0.00;0.00;0.00"},
                         {2, "0.00;0.00;0.00"},
                         {1, "0.0;0.0;0.0"},
                         {1, "0.0;0.0;0.0"},
                         true};
constexpr Rule kAngleSensor{"---",
                            Imperial::None,
                            {1, "+0.0°;-0.0°;0.0°"},
                            {1, "+0.0°;-0.0°;0.0°"},
                            {1, "+0.0°;-0.0°;0.0°"},
                            {1, "+0.0°;-0.0°;0.0°"}};

bool isLong() {
    return UnitDecimalLength::Length() == UnitDecimalLengths::LONG;
}

const Style& styleOf(const Rule& rule, bool isMetric) {
    if (isMetric)
        return isLong() ? rule.metricLong : rule.metricShort;
    return isLong() ? rule.imperialLong : rule.imperialShort;
}

double toImperial(const Rule& rule, double mm) {
    switch (rule.imperial) {
        case Imperial::Mils:
            return mm * kMmToMils;
        case Imperial::Inch:
            return mm * kMmToInch;
        case Imperial::None:
            break;
    }
    return mm;
}

double convert(const Rule& rule, double val, bool isMetric) {
    return isMetric ? val : toImperial(rule, val);
}

// Converts before rounding, since the decimals belong to the display unit. For kOffset with short
// decimals, 0.014 mm is 0.551 mils and gives 0.6; rounding the mm first would give 0.4.
double rounded(const Rule& rule, double val, bool isMetric) {
    return NumberText::RoundHalfAway(convert(rule, val, isMetric),
                                     styleOf(rule, isMetric).decimals);
}

// A value already in display units, rounded and printed by the rule.
QString printDisplay(const Rule& rule, double display, bool isMetric) {
    // NaN stands for a value that is not there. It is caught before any rounding or pattern work,
    // and each rule supplies its own replacement text.
    if (std::isnan(display))
        return QString::fromUtf8(rule.nullText);
    const Style& style = styleOf(rule, isMetric);
    return applyPattern(NumberText::RoundHalfAway(display, style.decimals),
                        QString::fromUtf8(style.pattern),
                        rule.currentCulture ? currentCulture() : invariant());
}

QString print(const Rule& rule, double val, bool isMetric) {
    return printDisplay(rule, convert(rule, val, isMetric), isMetric);
}

// Leaves out the plus sign only: the single-section pattern still gives a negative value its
// minus. The decimals stay at two for metric and one for imperial whatever the decimals setting.
QString unsignedText(double roundedValue, bool isMetric) {
    if (std::isnan(roundedValue))
        return QStringLiteral("?");
    return applyPattern(roundedValue, isMetric ? QStringLiteral("0.00") : QStringLiteral("0.0"),
                        invariant());
}

QString patternOf(const Rule& rule, bool isMetric) {
    return QString::fromUtf8(styleOf(rule, isMetric).pattern);
}

// ---- settings ----------------------------------------------------------------

bool modelIsMetric() {
    return ResultInputs::current().IsMetric();
}

// While initialized is false, mm is only a placeholder, and AnglePerMetricDistance chooses the
// real value on its first read.
struct PerDistance {
    bool initialized = false;
    float mm = kMetricPerDistance;
};

PerDistance& perDistance() {
    static PerDistance p = [] {
        platform::registerStaticReset([] { perDistance() = PerDistance{}; });
        return PerDistance{};
    }();
    return p;
}

float defaultPerDistance() {
    return modelIsMetric() ? kMetricPerDistance : kImperialPerDistance;
}

// The variable exists for its initializer, which calls InstallToleranceTexts during static
// initialization; the comma operator then yields true.
[[maybe_unused]] const bool kToleranceTextsInstalled = (InstallToleranceTexts(), true);

}  // namespace

// ---- the shared members ------------------------------------------------------

namespace {
// Declared without a general definition, so a format type that uses the shared members but has no
// specialization here fails to build instead of getting a wrong rule.
template <class Format>
const Rule& ruleOf();
template <>
const Rule& ruleOf<OffsetErrorFormat>() {
    return kOffset;
}
template <>
const Rule& ruleOf<SensorYFormat>() {
    return kSensorY;
}
template <>
const Rule& ruleOf<AngleErrorFormat>() {
    return kAngle;
}
template <>
const Rule& ruleOf<FeetFormat>() {
    return kFeet;
}
template <>
const Rule& ruleOf<MeasurementsFormat>() {
    return kMeasurements;
}
template <>
const Rule& ruleOf<ShimFormat>() {
    return kShim;
}
template <>
const Rule& ruleOf<SoftFootFormat>() {
    return kSoftFoot;
}
template <>
const Rule& ruleOf<AngleSensorFormat>() {
    return kAngleSensor;
}
}  // namespace

template <class Format>
QString RuledFormat<Format>::ToString(double val, bool isMetric) {
    return print(ruleOf<Format>(), val, isMetric);
}
template <class Format>
double RuledFormat<Format>::GetValueRounded(double val, bool isMetric) {
    return rounded(ruleOf<Format>(), val, isMetric);
}
template <class Format>
double RuledFormat<Format>::ConvertToImperial(double val) {
    return toImperial(ruleOf<Format>(), val);
}
template <class Format>
const ILabel& RuledFormat<Format>::Label() {
    // One label object per format type, created on first use; the returned reference stays valid
    // until static objects are destroyed.
    static const FormatLabel<Format> label;
    return label;
}

template <class Format>
QString DecimalsFormat<Format>::MetricFormat() {
    return patternOf(ruleOf<Format>(), true);
}
template <class Format>
QString DecimalsFormat<Format>::InchFormat() {
    return patternOf(ruleOf<Format>(), false);
}
template <class Format>
int DecimalsFormat<Format>::MetricDecimals() {
    return styleOf(ruleOf<Format>(), true).decimals;
}
template <class Format>
int DecimalsFormat<Format>::ImperialDecimals() {
    return styleOf(ruleOf<Format>(), false).decimals;
}
template <class Format>
UnitDecimalLengths DecimalsFormat<Format>::UnitDecimalLength() {
    return ::UnitDecimalLength::Length();
}

// The template members are defined in this file, so other files can link to them only for the
// types instantiated here. A new format needs its ruleOf specialization and a line in this list.
template class RuledFormat<OffsetErrorFormat>;
template class RuledFormat<SensorYFormat>;
template class RuledFormat<AngleErrorFormat>;
template class RuledFormat<FeetFormat>;
template class RuledFormat<MeasurementsFormat>;
template class RuledFormat<ShimFormat>;
template class RuledFormat<SoftFootFormat>;
template class RuledFormat<AngleSensorFormat>;
template class DecimalsFormat<OffsetErrorFormat>;
template class DecimalsFormat<SensorYFormat>;
template class DecimalsFormat<AngleErrorFormat>;
template class DecimalsFormat<FeetFormat>;

// ---- OffsetErrorFormat ------------------------------------------------------------

QString OffsetErrorFormat::ToUnsignedString(double val, bool isMetric) {
    return unsignedText(GetValueRounded(val, isMetric), isMetric);
}

QString OffsetErrorFormat::ToStringNoDecimal(double val, bool isMetric) {
    // NaN has to leave here, because converting it to an integer below would be undefined.
    if (std::isnan(val))
        return QStringLiteral("?");
    const float value = static_cast<float>(GetValueRounded(val, isMetric));
    // In the default rounding mode nearbyint takes halves to the even neighbour, unlike the
    // rounding before it: 2.5 gives 2 and 3.5 gives 4.
    return currentCulture().toString(static_cast<qlonglong>(std::nearbyint(value)));
}

// ---- AngleErrorFormat --------------------------------------------------------------

float AngleErrorFormat::AnglePerMetricDistance() {
    // Outside this variant the distance follows the unit system on every call, 100 or 25.4, and a
    // stored one is not read. Within it, the first read fixes the default, and later unit changes
    // leave that alone until a distance is set or the statics are reset.
    if (!ProductVariant::IsZEV())
        return defaultPerDistance();
    PerDistance& p = perDistance();
    if (!p.initialized) {
        p.mm = defaultPerDistance();
        p.initialized = true;
    }
    return p.mm;
}

void AngleErrorFormat::SetAnglePerMetricDistance(float mm) {
    if (!std::isfinite(mm) || mm <= 0.0f) {
        platform::Log::warning(lcCore(), QStringLiteral("Angle per distance refused: %1").arg(mm));
        return;
    }
    // Stored before the signal goes out, so a listener that asks for the distance in this variant
    // already gets the new one.
    perDistance() = {true, mm};
    emit Events().OnPerDistanceChanged(mm);
}

float AngleErrorFormat::AnglePerImperialDistance() {
    // Expresses the distance in mils, so an angle times it reads as mils over that distance. With
    // 25.4 mm the result is about 1000: an angle of 0.001 shows as 1.0, and with 100 mm in metric
    // as 0.10.
    return AnglePerMetricDistance() * 1000.0f / 25.4f;
}

// Allocated once and never deleted, so the object outlives static destruction and remains usable
// during shutdown.
AngleErrorFormatEvents& AngleErrorFormat::Events() {
    static AngleErrorFormatEvents* events = new AngleErrorFormatEvents;
    return *events;
}

namespace {
double perDistanceOf(bool isMetric) {
    return isMetric ? AngleErrorFormat::AnglePerMetricDistance()
                    : AngleErrorFormat::AnglePerImperialDistance();
}
}  // namespace

QString AngleErrorFormat::ToString(double val, bool isMetric) {
    // The product is already in display units, so it goes to printDisplay, not print. A NaN angle
    // stays NaN through the multiplication and prints as "?".
    return printDisplay(kAngle, val * perDistanceOf(isMetric), isMetric);
}

QString AngleErrorFormat::ToUnsignedString(double val, bool isMetric) {
    return unsignedText(GetValueRounded(val, isMetric), isMetric);
}

double AngleErrorFormat::GetValueRounded(double val, bool isMetric) {
    return NumberText::RoundHalfAway(val * perDistanceOf(isMetric),
                                     styleOf(kAngle, isMetric).decimals);
}

QString AngleErrorFormat::GetPerDistText(bool isMetric) {
    // A distance that is not whole to the hundredth keeps its decimals, so the
    // suffix always names the distance the angle is really given per.
    auto isWhole = [](double distance) {
        // Half a hundredth is the limit because anything closer would show as .00 with two
        // decimals. So 100 gives "/100" and 25.4 gives "/25.4".
        return std::fabs(distance - std::nearbyint(distance)) < 0.005;
    };
    if (isMetric) {
        const double mm = AnglePerMetricDistance();
        return QStringLiteral("/") + (isWhole(mm)
                                          ? NumberText::Fixed(std::nearbyint(mm), 0)
                                          : QString::number(NumberText::RoundHalfAway(mm, 2)));
    }
    const double inches = AnglePerImperialDistance() / 1000.0;
    // A custom coupling diameter forces two decimals even on a whole distance: 25.4 mm gives 1.00
    // instead of 1, and 100 mm gives 3.94 either way.
    const bool decimals = ResultInputs::current().CustomCouplingDiameter() || !isWhole(inches);
    QString text =
        QStringLiteral("/") + NumberText::Fixed(inches, decimals ? 2 : 0) + QLatin1Char('"');
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

// ---- ShimFormat ----------------------------------------------------------------------------

double ShimFormat::GetShimValueRounded(double val, bool isMetric) {
    // The imperial branch converts to mils before rounding to a shim, so both branches return
    // display units. ToString therefore uses printDisplay; print would apply the mils factor a
    // second time.
    return isMetric ? Shim::RoundToShimMetric(val, true)
                    : Shim::RoundToShimImperial(toImperial(kShim, val));
}

QString ShimFormat::ToString(double val, bool isMetric) {
    return printDisplay(kShim, GetShimValueRounded(val, isMetric), isMetric);
}

double ShimFormat::GetValueRounded(double val, bool isMetric) {
    return GetShimValueRounded(val, isMetric);
}

// ---- tolerance texts ---------------------------------------------------------------------------

void InstallToleranceTexts() {
    // Both functions look up the distance and decimals setting when they are called, so tolerance
    // texts follow later changes without being installed again.
    Tolerance::SetTextFormat({
        [](bool isMetric) { return static_cast<float>(perDistanceOf(isMetric)); },
        [](double mm, bool isMetric) { return OffsetErrorFormat::ToUnsignedString(mm, isMetric); },
    });
}
