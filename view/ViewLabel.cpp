/*
 * Turns numbers into label texts for the current unit system. Each setting that differs by system
 * is built with pair() and read with pick() on every call, so a label follows a unit switch only
 * once it is formatted again. Numbers all end in FormatNumber, which rounds, chooses a section and
 * pads; the functions before it only convert the value and supply a pattern.
 */
#include "view/ViewLabel.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

#include "calc/NumberText.h"
#include "core/formats/InputContext.h"
#include "core/formats/UnitAware.h"
#include "core/formats/UnitSystem.h"

namespace ViewLabel {

namespace {

template <class T>
const T& pick(const UnitAware<T>& pair) {
    return pair.access();
}

template <class T>
UnitAware<T> pair(T metric, T imperial) {
    return UnitAware<T>(std::move(metric), std::move(imperial), InputContext::IsMetric);
}

UnitSystem currentSystem() {
    return InputContext::IsMetric() ? UnitSystem::METRIC : UnitSystem::IMPERIAL;
}

// One section split up: "+0.00" gives prefix "+", integerDigits 1, decimals 2 and an empty suffix.
struct Section {
    QString prefix;
    int integerDigits = 0;
    int decimals = 0;
    QString suffix;
};

// Only '0' and '.' are pattern characters; the first other character after them starts the suffix,
// where later digits stay literal.
Section parse(const QString& text) {
    Section s;
    int i = 0;
    while (i < text.size() && text[i] != u'0' && text[i] != u'.')
        s.prefix += text[i++];
    bool inDecimals = false;
    for (; i < text.size() && (text[i] == u'0' || text[i] == u'.'); ++i) {
        if (text[i] == u'.')
            inDecimals = true;
        else if (inDecimals)
            ++s.decimals;
        else
            ++s.integerDigits;
    }
    s.suffix = text.mid(i);
    return s;
}

}  // namespace

// Through FromR a slope of 0.002 reads 0.2 in metric and 2.0 in imperial.
double perdist() {
    return pick(pair(100.0, 1000.0));
}

QString perDistLabel() {
    return pick(pair(QStringLiteral("/100"), QStringLiteral("/1\"")));
}

QString mmInchCalcFormat() {
    return pick(pair(QStringLiteral("+0.0;-0.0"), QStringLiteral("+0.00;-0.00")));
}

QString angleFormat() {
    return pick(pair(QStringLiteral("+0.0;-0.0"), QStringLiteral("+0.0;-0.0")));
}

QString integerFormat() {
    return QStringLiteral("0");
}

QString shimsBoltFormat() {
    return pick(pair(QStringLiteral("0.00"), QStringLiteral("000")));
}

Unit PrimaryUnit() {
    return UnitSystems::GetPrimary(currentSystem());
}

Unit SecondaryUnit() {
    return UnitSystems::GetSecondary(currentSystem());
}

QString FormatNumber(double value, const QString& pattern) {
    const QStringList sections = pattern.split(u';');
    const int decimals = parse(sections.first()).decimals;
    // Rounding comes before the choice of section, so the sign is that of the shown number: -0.04
    // with "+0.0;-0.0" rounds to zero and prints "+0.0".
    const double shown = NumberText::RoundHalfAway(value, decimals);
    QString text = sections.first();
    // Filled only when a negative number has no section of its own; a negative section brings its
    // sign as a literal.
    QString minus;
    if (shown == 0.0 && sections.size() >= 3)
        text = sections[2];
    else if (shown < 0.0 && sections.size() >= 2)
        text = sections[1];
    else if (shown < 0.0)
        minus = QStringLiteral("-");
    const Section s = parse(text);
    if (s.integerDigits == 0 && s.decimals == 0)
        return s.prefix + s.suffix;  // a section of literals only

    QLocale locale;
    // A group separator would be counted as a digit in the padding below.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString number = locale.toString(std::fabs(shown), 'f', s.decimals);
    // Leading zeros up to the pattern's integer digits.
    const int point = s.decimals > 0 ? number.size() - s.decimals - 1 : number.size();
    // With "000", 7 has point 1, so two zeros go in front: "007".
    if (point < s.integerDigits)
        number.prepend(QString(s.integerDigits - point, locale.zeroDigit().front()));
    return minus + s.prefix + number + s.suffix;
}

QString FromMM(double mm) {
    return FormatNumber(Units::FromMM(PrimaryUnit(), mm), mmInchCalcFormat());
}

QString ResultFromMM(double mm) {
    return FormatNumber(Units::FromMM(SecondaryUnit(), mm), mmInchCalcFormat());
}

QString FromR(double r) {
    return FormatNumber(perdist() * r, angleFormat());
}

QString FormattedFromR(double r) {
    return FromR(r);
}

// NaN is tested first, since it compares false with 0 and would reach the conversion. An empty
// format falls back to mmInchCalcFormat().
QString LabelConfig::Format(double metricValue) const {
    if (std::isnan(metricValue))
        return QStringLiteral("-----");
    if (isPositiveInt && metricValue < 0)
        return QStringLiteral("?");
    double value = metricValue;
    if (convert)
        value = Units::FromMM(isMils ? SecondaryUnit() : PrimaryUnit(), metricValue);
    return FormatNumber(value, format ? format() : mmInchCalcFormat());
}

// convert and isMils keep their defaults, so value is in mm and comes out in the primary unit.
QString FormatBoltLabel(double value) {
    LabelConfig config;
    config.format = shimsBoltFormat;
    return config.Format(value);
}

QString BoltsAmountLabel(double value) {
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace ViewLabel
