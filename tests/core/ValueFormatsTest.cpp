/*
 * Checks the display texts of offsets, angles, sensor values, shims and soft foot in both unit
 * systems, along with the tolerance texts built on them. Lengths go in as millimetres and come out
 * in millimetres, inches or mils. The number of decimals comes from UnitDecimalLength, and angles
 * also depend on a settable distance, the ResultInputs store and the current scene. All of this is
 * static state that tests change and mostly leave changed, so each test counts on starting from
 * the defaults.
 */
#include <gtest/gtest.h>

#include "core/dispatch/ContextConfiguration.h"

#include <QLocale>
#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "calc/ResultInputs.h"
#include "calc/Tolerance.h"
#include "core/formats/UnitDecimalLength.h"
#include "core/formats/ValueFormats.h"
#include "platform/Log.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

void setLong(bool on) {
    UnitDecimalLength::SetLength(on ? UnitDecimalLengths::LONG : UnitDecimalLengths::SHORT);
}

// 0.1236 mm is 4.866 mils, which gives 4.9 with short decimals and 4.87 with long ones. Metric
// goes from two decimals to three.
TEST(ValueFormats, OffsetThroughUnitAndDecimalToggles) {
    struct Case {
        bool metric, longDecimals;
        const char* expected;
    };
    const Case cases[] = {{true, false, "+0.12"},
                          {true, true, "+0.124"},
                          {false, false, "+4.9"},
                          {false, true, "+4.87"}};
    for (const Case& c : cases) {
        setLong(c.longDecimals);
        EXPECT_EQ(OffsetErrorFormat::ToString(0.1236, c.metric), QLatin1String(c.expected));
        EXPECT_EQ(OffsetErrorFormat::Label().ToString(0.1236, c.metric), QLatin1String(c.expected));
    }
    setLong(true);
    EXPECT_EQ(OffsetErrorFormat::MetricDecimals(), 3);
    // The three sections are for positive, negative and zero values, so zero gets no sign.
    EXPECT_EQ(OffsetErrorFormat::InchFormat(), QStringLiteral("+0.00;-0.00;0.00"));
    setLong(false);
    EXPECT_EQ(OffsetErrorFormat::ImperialDecimals(), 1);
    // The rounded value is in the shown unit, 4.9 mils, and not in millimetres.
    EXPECT_DOUBLE_EQ(OffsetErrorFormat::GetValueRounded(0.1236, false), 4.9);
}

TEST(ValueFormats, SectionsSignsAndPlaceholders) {
    struct Case {
        // The formatters share one signature, so a plain function pointer lets one table cover
        // them all.
        QString (*format)(double, bool);
        double value;
        bool metric;
        const char* expected;
    };
    // Worked rows: -1.5 mm is -59.06 mils and shows as -59.1, and 1000 mm is 39.37 inches. Metric
    // shims come out in steps of 0.05 without a sign: 0.126 is 2.52 steps and gives 0.15, while
    // 0.125 gives 0.10. NaN turns into a placeholder that differs by format.
    const Case cases[] = {
        {OffsetErrorFormat::ToString, 0.0, true, "0.00"},
        {OffsetErrorFormat::ToString, -0.004, true, "0.00"},   // rounds to zero: no sign
        {OffsetErrorFormat::ToString, -0.125, true, "-0.13"},  // half away from zero
        {OffsetErrorFormat::ToString, NaN, true, "?"},
        {SensorYFormat::ToString, NaN, true, "---"},
        {SensorYFormat::ToString, -1.5, false, "-59.1"},
        {FeetFormat::ToString, 0.1397, false, "+6"},
        {FeetFormat::ToString, -0.1397, true, "-0.14"},
        {MeasurementsFormat::ToString, 1000, false, "39.37"},
        {MeasurementsFormat::ToString, 1000, true, "1000"},
        {MeasurementsFormat::ToString, NaN, true, "?"},
        {ShimFormat::ToString, -0.126, true, "0.15"},
        {ShimFormat::ToString, 0.125, true, "0.10"},
        {ShimFormat::ToString, 3.4 / 39.3701, false, "3"},
        {ShimFormat::ToString, -3.6 / 39.3701, false, "4"},
        {ShimFormat::ToString, NaN, false, "?"},
        {SoftFootFormat::ToString, NaN, true, "-----"},
        {AngleSensorFormat::ToString, 89.96, true, "+90.0°"},
        {AngleSensorFormat::ToString, -0.04, false, "0.0°"},
        {AngleSensorFormat::ToString, NaN, false, "---"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format(c.value, c.metric), QString::fromUtf8(c.expected))
            << c.value << " " << c.metric << " " << c.expected;

    // The rounded number keeps the sign that the shim text drops.
    EXPECT_DOUBLE_EQ(ShimFormat::GetShimValueRounded(-0.126, true), -0.15);
    // 0.0508 mm is 2 mils. The unsigned text drops the plus but keeps the decimal.
    EXPECT_EQ(OffsetErrorFormat::ToUnsignedString(0.0508, false), QStringLiteral("2.0"));
    EXPECT_EQ(OffsetErrorFormat::ToUnsignedString(0.07, true), QStringLiteral("0.07"));
    EXPECT_EQ(OffsetErrorFormat::ToStringNoDecimal(0.0635, false), QStringLiteral("2"));
    EXPECT_EQ(OffsetErrorFormat::ToStringNoDecimal(NaN, false), QStringLiteral("?"));
}

TEST(ValueFormats, SoftFootPrintsInTheCurrentCulture) {
    // Has to be created before setDefault: a default-constructed QLocale takes the default of that
    // moment, and the last line restores it for later tests.
    const QLocale keep;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(SoftFootFormat::ToString(-0.0512, true), QStringLiteral("0,05"));
    EXPECT_EQ(SoftFootFormat::ToString(1.0, false), QStringLiteral("39,4"));
    EXPECT_EQ(OffsetErrorFormat::ToString(0.5, true), QStringLiteral("+0.50"));  // invariant
    // Reached even when a check above fails, since EXPECT does not leave the test.
    QLocale::setDefault(keep);
}

// An angle is shown as the gap it opens over a distance: 0.0005 over 100 mm is 0.05 mm.
TEST(AngleErrorFormat, AngleAsGapPerDistance) {
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 100);
    EXPECT_EQ(AngleErrorFormat::ToString(0.0005, true), QStringLiteral("+0.05"));
    EXPECT_EQ(AngleErrorFormat::GetPerDistText(true), QStringLiteral("/100"));
    setLong(true);
    EXPECT_EQ(AngleErrorFormat::ToString(0.0005, true), QStringLiteral("+0.050"));
    EXPECT_EQ(AngleErrorFormat::ToUnsignedString(0.0005, true), QStringLiteral("0.05"));
    // 25.4 mm is one inch, or 1000 mils, so the angle -0.0007 shows as -0.70.
    AngleErrorFormat::SetAnglePerMetricDistance(25.4f);
    EXPECT_EQ(AngleErrorFormat::ToString(-0.0007, false), QStringLiteral("-0.70"));  // per inch
    EXPECT_EQ(AngleErrorFormat::ToString(NaN, true), QStringLiteral("?"));
}

TEST(AngleErrorFormat, PerDistanceStartsAtTheUnitDefaultAndRaisesOnSet) {
    // Has to come before the first read, because the default follows the unit: 25.4 mm, which is
    // 1000 mils, in place of 100 mm.
    ResultInputs::store().isMetric = false;
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 25.4f);
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerImperialDistance(), 1000);
    EXPECT_EQ(AngleErrorFormat::GetPerDistText(false), QStringLiteral("/1\""));
    ResultInputs::store().customCouplingDiameter = true;
    // With a custom coupling diameter the distance is printed with two decimals, even when it is a
    // whole inch.
    EXPECT_EQ(AngleErrorFormat::GetPerDistText(false), QStringLiteral("/1.00\""));

    QSignalSpy spy(&AngleErrorFormat::Events(), &AngleErrorFormatEvents::OnPerDistanceChanged);
    AngleErrorFormat::SetAnglePerMetricDistance(31.75f);
    // Setting the same value again raises the event again, so a listener cannot take it as proof
    // of a change.
    AngleErrorFormat::SetAnglePerMetricDistance(31.75f);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FLOAT_EQ(spy.at(0).at(0).toFloat(), 31.75f);
    EXPECT_EQ(AngleErrorFormat::GetPerDistText(false), QStringLiteral("/1.25\""));
    // 31.75 mm is 1.25 inches or 1250 mils, and 0.002 of that is 2.5 mils.
    EXPECT_EQ(AngleErrorFormat::ToString(0.002, false), QStringLiteral("+2.5"));  // mils per 1.25"
}

TEST(AngleErrorFormat, SuffixNamesTheRealDistance) {
    // 100 mm shown in imperial without a custom diameter is 3.94", not 4".
    AngleErrorFormat::SetAnglePerMetricDistance(100);
    EXPECT_EQ(AngleErrorFormat::GetPerDistText(false), QStringLiteral("/3.94\""));
    AngleErrorFormat::SetAnglePerMetricDistance(50.8f);
    // 50.8 mm is exactly two inches, and a whole number is printed without decimals.
    EXPECT_EQ(AngleErrorFormat::GetPerDistText(false), QStringLiteral("/2\""));
    AngleErrorFormat::SetAnglePerMetricDistance(31.75f);
    EXPECT_EQ(AngleErrorFormat::GetPerDistText(true), QStringLiteral("/31.75"));
}

TEST(AngleErrorFormat, APerDistanceOfZeroOrLessIsRefused) {
    // 120 is not a default, so a refusal that fell back to 100 would be noticed below.
    AngleErrorFormat::SetAnglePerMetricDistance(120);
    QSignalSpy spy(&AngleErrorFormat::Events(), &AngleErrorFormatEvents::OnPerDistanceChanged);
    platform::LogCapture cap;
    // NaN and infinity need their own check: NaN fails every comparison and infinity is greater
    // than zero, so a test for zero or less would let both through.
    for (float bad : {0.0f, -10.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()})
        AngleErrorFormat::SetAnglePerMetricDistance(bad);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 120);
    EXPECT_TRUE(cap.contains(QStringLiteral("Angle per distance refused: 0")));
}

// The vertical workflow has no per-distance of its own: the unit's default holds.
TEST(AngleErrorFormat, TheVerticalWorkflowUsesTheUnitDefault) {
    ContextConfiguration::SetCurrentScene(QLatin1String(ContextConfiguration::DIZ_SCENE_NAME));
    // The value is set but has no effect on reads in this scene, which give 100 mm or, after the
    // switch to imperial, 25.4 mm.
    AngleErrorFormat::SetAnglePerMetricDistance(60);
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 100);
    ResultInputs::store().isMetric = false;
    EXPECT_FLOAT_EQ(AngleErrorFormat::AnglePerMetricDistance(), 25.4f);
}

// Level 1 fits a slope of 0.0007 in both units: over 200 mm it is 0.14 mm, and over two inches,
// 2000 mils, it is 1.4 mils.
TEST(ToleranceTexts, FollowThePerDistanceAndTheOffsetFormat) {
    ResultInputsStore& in = ResultInputs::store();
    in.customCouplingDiameter = true;
    AngleErrorFormat::SetAnglePerMetricDistance(200);
    EXPECT_EQ(Tolerance::getAngleTol(1, true), QStringLiteral("0.14"));
    in.isMetric = false;
    AngleErrorFormat::SetAnglePerMetricDistance(50.8f);  // two inches
    EXPECT_EQ(Tolerance::getAngleTol(1, false), QStringLiteral("1.4"));

    Tolerance::customTolerances().EditTolerance(-1, QStringLiteral("WO"), 0.05f, 0.0508f);
    // The offset limit of 0.0508 mm is 2 mils and gets the decimals of the offset format.
    EXPECT_EQ(Tolerance::getOffsetTol(-1, false), QStringLiteral("2.0"));
    in.customCouplingDiameter = false;
    // With the custom diameter off, the text is for one inch although 50.8 mm is still set: 0.05
    // per 100 mm over 1000 mils is 0.5, where two inches would give 1.0.
    EXPECT_EQ(Tolerance::getAngleTol(-1, false), QStringLiteral("0.5"));
}

}  // namespace
