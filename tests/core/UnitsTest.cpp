/*
 * Pins how units convert, which unit each system uses, and what the formats and the input context
 * answer. Tests that need a unit system hold a testsupport::RunningModel and change it with Use;
 * the rest call static functions directly. The context and the decimal length are shared static
 * state. A running model therefore has to be destroyed before the defaults hold again, and the
 * decimal length has to be reset.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>

#include "core/formats/Formats.h"
#include "core/formats/InputContext.h"
#include "core/formats/Unit.h"
#include "core/formats/UnitAware.h"
#include "core/formats/UnitDecimalLength.h"
#include "core/formats/UnitSystem.h"
#include "platform/Statics.h"
#include "tests/core/RunningModel.h"

namespace {

// Switches the running model's unit system from a test.
struct UnitSystemSwitch {
    // Has to live as long as the test reads the unit system: the context falls back to its
    // defaults once such an object is destroyed, as the last test shows.
    testsupport::RunningModel running;
    void metric(bool metric) { running.Use(metric); }
};

}  // namespace

TEST(Units, AttributesOfEveryUnit) {
    struct Case {
        Unit unit;
        const char16_t* description;
        const char16_t* abbreviation;
        float factor;
    };
    const Case cases[] = {
        {Unit::M, u"m", u"m", 1000.0f},
        {Unit::MM, u"mm", u"mm", 1.0f},
        {Unit::INCH, u"inch", u"\u2033", 25.4f},
        {Unit::MILS, u"mils", u"mils", 0.0254f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.unit));
        EXPECT_EQ(Units::GetDescription(c.unit), QString::fromUtf16(c.description));
        EXPECT_EQ(Units::GetConverted(c.unit), QString::fromUtf16(c.description));
        EXPECT_EQ(Units::GetAbbreviation(c.unit), QString::fromUtf16(c.abbreviation));
        // An exact comparison is right here because both sides are single precision. A table
        // holding the double 25.4 would fail against 25.4f.
        EXPECT_EQ(Units::GetAttributes(c.unit).Factor, c.factor);
    }
}

TEST(Units, ConversionsUseTheSinglePrecisionFactors) {
    struct Case {
        Unit unit;
        double value;
        double mm;
    };
    // The factors are floats: 25.4f is 25.399999618530273, 0.0254f is 0.025399999...
    const Case cases[] = {
        {Unit::M, 1.5, 1500.0},
        {Unit::MM, -12.25, -12.25},
        {Unit::INCH, 1.0, double(25.4f)},
        {Unit::INCH, -2.0, -2.0 * double(25.4f)},
        {Unit::MILS, 1.0, double(0.0254f)},
        {Unit::MILS, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.unit));
        EXPECT_DOUBLE_EQ(Units::ToMM(c.unit, c.value), c.mm);
        // Reads the same row backwards: 1 inch gives 25.399999618530273 mm, and that length must
        // give 1 inch again, so both directions have to use the same float factor.
        EXPECT_DOUBLE_EQ(Units::FromMM(c.unit, c.mm), c.value);
    }
    EXPECT_NE(Units::ToMM(Unit::INCH, 1), 25.4);  // not the exact double
    // 1 / 0.0254 is 39.3700787. The float factor shifts this by less than 3e-6, so 1e-5 leaves
    // room for it.
    EXPECT_NEAR(Units::FromMM(Unit::MILS, 1), 39.37008, 1e-5);
    EXPECT_NEAR(Units::FromMM(Unit::INCH, 1000), 39.37008, 1e-5);
    EXPECT_TRUE(std::isnan(Units::ToMM(Unit::INCH, std::nan(""))));
}

TEST(UnitSystems, PrimaryForDistancesSecondaryForSmallValues) {
    EXPECT_EQ(UnitSystems::GetPrimary(UnitSystem::METRIC), Unit::MM);
    EXPECT_EQ(UnitSystems::GetSecondary(UnitSystem::METRIC), Unit::MM);
    EXPECT_EQ(UnitSystems::GetPrimary(UnitSystem::IMPERIAL), Unit::INCH);
    EXPECT_EQ(UnitSystems::GetSecondary(UnitSystem::IMPERIAL), Unit::MILS);
    // Preferences store the unit system by this number, 0 for imperial, so renumbering the enum
    // would change what stored choices mean.
    EXPECT_EQ(int(UnitSystem::IMPERIAL), 0);
    EXPECT_EQ(int(UnitSystem::METRIC), 1);
}

TEST(UnitAware, DeciderIsAskedOnEveryAccess) {
    UnitSystemSwitch system;
    // The metric value comes first, then the imperial one, then the function that picks between
    // them. The object is const, yet its answer changes with the model.
    const UnitAware<float> perDist(100.0f, 1000.0f, &InputContext::IsMetric);
    const UnitAware<QString> label(QStringLiteral("/100"), QStringLiteral("/1\""),
                                   &InputContext::IsMetric);
    EXPECT_EQ(perDist.access(), 100.0f);
    EXPECT_EQ(label.access(), "/100");
    system.metric(false);  // as right after setInch
    EXPECT_EQ(perDist.access(), 1000.0f);
    EXPECT_EQ(label.access(), "/1\"");
    // The named getters ignore the current system, which is imperial at this point.
    EXPECT_EQ(perDist.metric(), 100.0f);
    EXPECT_EQ(perDist.imperial(), 1000.0f);
}

TEST(UnitDecimalLength, StartsShortAndIsResetBetweenRuns) {
    // The length is static, so this holds only if no earlier test has left LONG behind.
    EXPECT_EQ(UnitDecimalLength::Length(), UnitDecimalLengths::SHORT);
    UnitDecimalLength::SetLength(UnitDecimalLengths::LONG);
    EXPECT_EQ(UnitDecimalLength::Length(), UnitDecimalLengths::LONG);
    platform::resetStatics();
    EXPECT_EQ(UnitDecimalLength::Length(), UnitDecimalLengths::SHORT);
}

TEST(Formats, DatesFollowTheUnitSystem) {
    UnitSystemSwitch system;
    // Day 7 and month 3 differ, so swapped fields would show, and 14:05 tells a 24-hour clock from
    // a 12-hour one.
    const QDateTime t(QDate(2024, 3, 7), QTime(14, 5));
    EXPECT_EQ(t.toString(Formats::ClockFormat()), "14:05");
    EXPECT_EQ(t.toString(Formats::DateFormat()), "2024-03-07");
    EXPECT_EQ(t.toString(Formats::DateTimeFormat()), "2024-03-07");
    system.metric(false);
    EXPECT_EQ(t.toString(Formats::DateFormat()), "03-07-2024");
    EXPECT_EQ(t.toString(Formats::DateTimeFormat()), "03-07-2024 14:05");
    EXPECT_EQ(Formats::ClockFormat(), "HH:mm");
}

TEST(InputContext, DefaultsWithoutARunningScene) {
    EXPECT_TRUE(InputContext::IsMetric());
    EXPECT_EQ(InputContext::ActiveView(), 0);
    EXPECT_FALSE(InputContext::IsTargetValueScene());
    {
        testsupport::RunningModel running;
        // The arguments are the metric flag, the view number and the target value flag, each set
        // to the opposite of, or a value other than, its default.
        running.Use(false, 25, true);
        EXPECT_EQ(InputContext::ActiveView(), 25);
        EXPECT_FALSE(InputContext::IsMetric());
        EXPECT_TRUE(InputContext::IsTargetValueScene());
    }
    // The running model has just gone out of scope, so nothing of view 25 may remain.
    EXPECT_EQ(InputContext::ActiveView(), 0);
    EXPECT_TRUE(InputContext::IsMetric());
}
