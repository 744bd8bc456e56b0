/*
 * Checks how a misalignment value is graded against the tolerance chosen by a level number. Levels
 * 0 to 3 are built-in rows, 4 and up are rows the user stored, and -1 is a temporary row. The
 * grade is the value's sign with a size of 1 within the tolerance, 2 up to twice it and 3 beyond,
 * and the arrow tests build on the same limits. The tests work through process-wide state: the
 * result inputs, the preferences, the spacer length and the text format. A test therefore sets
 * what it depends on before it asks for a value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/Feet.h"
#include "calc/ResultInputs.h"
#include "calc/SpacerShaft.h"
#include "calc/Tolerance.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// The level 1 metric offset tolerance is 0.07 mm. Both limits belong to the lower grade: 0.07 is
// still 1 and 0.14, twice the tolerance, is still 2, while 0.0701 and 0.15 move on. The sign of
// the value carries over, either zero gives 0, infinity grades as 3 and NaN has no grade at all.
TEST(ErrorLevel, OffsetsAtTheEdgesOfLevelOneMetric) {
    struct Case {
        float value;
        ErrorLevel level;
    };
    const Case cases[] = {
        {0.05f, 1}, {0.07f, 1},   {0.0701f, 2}, {0.10f, 2},          {0.14f, 2},
        {0.15f, 3}, {-0.05f, -1}, {-0.15f, -3}, {-9.0f, -3},         {0.0f, 0},
        {-0.0f, 0}, {Inf, 3},     {-Inf, -3},   {NaN, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tolerance::GetOffsetErrorLevel(c.value, 1, true), c.level) << c.value;
}

TEST(ErrorLevel, AnglesAreSlopesAgainstThePerDistanceTolerance) {
    // Level 1: 0.07 mm per 100 mm, 0.7 mils per inch: both a slope of 0.0007.
    for (bool metric : {true, false}) {
        // With a limit of 0.0007, 0.0005 is within it, 0.001 lies between it and 0.0014, and
        // -0.0022 is past the double, so the grades are 1, 2 and -3.
        EXPECT_EQ(Tolerance::GetAngleErrorLevel(0.0005f, 1, metric), 1) << metric;
        EXPECT_EQ(Tolerance::GetAngleErrorLevel(0.001f, 1, metric), 2) << metric;
        EXPECT_EQ(Tolerance::GetAngleErrorLevel(-0.0022f, 1, metric), -3) << metric;
        EXPECT_EQ(Tolerance::GetAngleErrorLevel(NaN, 1, metric), std::nullopt) << metric;
    }
    // The vector forms grade x and y independently: the NaN in y leaves it without a grade and
    // does not spoil x.
    const LevelVector2 v = Tolerance::GetAngleErrorLevelVector2({0.0005f, NaN}, 1, true);
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, std::nullopt);
    const LevelVector2 o = Tolerance::GetOffsetErrorLevelVector2({-0.1f, 0.01f}, 1, true);
    EXPECT_EQ(o.x, -2);
    EXPECT_EQ(o.y, 1);
}

// Twice a tolerance of zero is still zero, so grades 1 and 2 have no room and a non-zero value
// goes straight to 3 with its sign. An exact zero stays 0.
TEST(ErrorLevel, ZeroToleranceMakesEveryNonZeroValueBeyond) {
    // The capture has to exist before the lookups, because it is the lookup of the absent row that
    // logs the warning.
    platform::LogCapture cap;
    EXPECT_EQ(Tolerance::GetOffsetErrorLevel(0.001f, 9, true), 3);  // a missing user row
    EXPECT_EQ(Tolerance::GetOffsetErrorLevel(-0.001f, 9, true), -3);
    EXPECT_EQ(Tolerance::GetOffsetErrorLevel(0.0f, 9, true), 0);
    EXPECT_TRUE(cap.contains(QStringLiteral("Index error in CustomToleranceModel.GetTolerance")));
}

// Angles come back in the unit of the table asked for, but offsets come back in mm from both
// tables. The mils of the inch rows are multiplied by 0.0254 on the way out.
TEST(Tolerance, BuiltInRowsInBothUnitSystems) {
    struct Case {
        int level;
        float angleMm, offsetMm, angleInch, offsetMils;
        const char *rpmMm, *rpmInch;
    };
    // The two tables run in opposite directions: from level 0 to 3 the metric tolerances shrink
    // while the inch ones grow. The same level number therefore does not mean a similar strictness
    // in both systems.
    const Case cases[] = {
        {0, 0.08f, 0.1f, 0.5f, 2, "0-2000", "3600"},
        {1, 0.07f, 0.07f, 0.7f, 4, "2000-3000", "1800"},
        {2, 0.06f, 0.05f, 1.0f, 6, "3000-4000", "1200"},
        {3, 0.05f, 0.03f, 1.5f, 8, "4000-6000", "900"},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Tolerance::GetAngular(c.level, true), c.angleMm);
        EXPECT_FLOAT_EQ(Tolerance::GetAngular(c.level, false), c.angleInch);
        EXPECT_FLOAT_EQ(Tolerance::GetOffset(c.level, true), c.offsetMm);
        EXPECT_FLOAT_EQ(Tolerance::GetOffset(c.level, false), c.offsetMils * 0.0254f);
        EXPECT_EQ(Tolerance::getRpmTol(c.level, true), QLatin1String(c.rpmMm));
        EXPECT_EQ(Tolerance::getRpmTol(c.level, false), QLatin1String(c.rpmInch));
    }
    // The 2 mils of level 0 as a fixed number, 2 * 0.0254 = 0.0508 mm, independent of the product
    // computed in the loop.
    EXPECT_FLOAT_EQ(Tolerance::GetOffset(0, false), 0.0508f);
    // Level -2 belongs to no row, and the lookups answer with a zero tolerance and an empty text.
    EXPECT_FLOAT_EQ(Tolerance::GetAngular(-2, true), 0);
    EXPECT_EQ(Tolerance::getRpmTol(-2, true), QString());

    // Starting at 1 shows that both calls write the result. One-based 4 is the last row, 8 mils.
    // Zero-based 4 is one past the end, so the call returns false and overwrites v with 0 instead
    // of leaving the 8.
    float v = 1;
    EXPECT_TRUE(Tolerance::GetOffsetToleranceTableInch().TryGetIndexOneBased(4, v));
    EXPECT_FLOAT_EQ(v, 8);
    EXPECT_FALSE(Tolerance::GetOffsetToleranceTableInch().TryGetIndex(4, v));
    EXPECT_FLOAT_EQ(v, 0);
}

// Metric texts have two decimals and inch texts one. Offset texts of the inch table show mils, so
// level 3 reads 8.0 although GetOffset returns it in mm.
TEST(Tolerance, TextsOfBuiltInRows) {
    ResultInputsStore& in = ResultInputs::store();
    EXPECT_EQ(Tolerance::getAngleTol(1, true), QStringLiteral("0.07"));
    EXPECT_EQ(Tolerance::getOffsetTol(0, true), QStringLiteral("0.10"));
    // tolFormat takes no argument, so the unit system has to be set in the store and not just
    // passed to the text calls.
    in.isMetric = false;
    EXPECT_EQ(Tolerance::tolFormat(), QStringLiteral("0.0"));
    EXPECT_EQ(Tolerance::getAngleTol(2, false), QStringLiteral("1.0"));
    EXPECT_EQ(Tolerance::getOffsetTol(3, false), QStringLiteral("8.0"));
    // Level 5 would be the second user row. With no such row the text is empty.
    EXPECT_EQ(Tolerance::getOffsetTol(5, false), QString());

    // A custom coupling diameter scales angle texts to it (default per-distance).
    in.isMetric = true;
    in.customCouplingDiameter = true;
    // The first entry gives the distance an angle text refers to. With 200 mm instead of 100 the
    // level 1 angle reads 0.07 * 200 / 100 = 0.14, and 0.05 reads 0.10. The offset entry keeps its
    // default.
    Tolerance::SetTextFormat({[](bool metric) { return metric ? 200.0f : 1000.0f; },
                              Tolerance::DefaultTextFormat().offsetUnsigned});
    EXPECT_EQ(Tolerance::getAngleTol(1, true), QStringLiteral("0.14"));
    EXPECT_EQ(Tolerance::TolFormattedString(0.05f), QStringLiteral("0.10"));
    // The text format is shared by the whole process, so it is put back before the test goes on.
    // Otherwise later angle texts would still refer to 200 mm.
    Tolerance::SetTextFormat(Tolerance::DefaultTextFormat());
    EXPECT_EQ(Tolerance::TolFormattedString(NaN), QStringLiteral("?"));
}

// Gives the user row tests direct access to the preferences, so they can prepare rows without the
// model and look at the keys the model writes.
class UserRows : public ::testing::Test {
protected:
    platform::Preferences& store = platform::Preferences::instance();
    void storeRows(int n) {
        // Rows are stored as a count plus numbered keys from 0 to n - 1, with the numbers kept as
        // text. The count tells a load how many keys to read.
        store.SetInt(QStringLiteral("CustomTolCount"), n);
        for (int i = 0; i < n; ++i) {
            store.SetString(QStringLiteral("CustomTolLabel%1").arg(i),
                            QStringLiteral("row%1").arg(i));
            store.SetString(QStringLiteral("CustomTolAngle%1").arg(i), QStringLiteral("0.08"));
            store.SetString(QStringLiteral("CustomTolOffset%1").arg(i), QStringLiteral("0.04"));
        }
    }
};

// Three rows occupy levels 4, 5 and 6. A stored level 7 has lost its row and falls back to 0, 6 is
// the last row and stays, and -1 stays because it means the temporary row, not a missing one.
TEST_F(UserRows, LoadResetsALevelBeyondTheRows) {
    struct Case {
        int storedLevel, expected;
    };
    storeRows(3);
    for (const Case& c : {Case{7, 0}, Case{6, 6}, Case{-1, -1}}) {
        // The level is set before OnEnable because loading the rows is what compares it with their
        // number.
        ResultInputs::store().toleranceLevel = c.storedLevel;
        CustomTolerancesModel rows;
        rows.OnEnable();
        EXPECT_EQ(rows.GetNumberOfTolerances(), 3);
        EXPECT_EQ(ResultInputs::current().ToleranceLevel(), c.expected) << c.storedLevel;
    }
}

// User rows are entered in metric. For inches the angle is multiplied by 10, as 0.08 mm per 100 mm
// is a slope of 0.0008, or 0.8 mils per inch. The offset stays 0.04 mm in both systems and is
// converted to mils just for its text.
TEST_F(UserRows, LookupsAndImperialScaling) {
    storeRows(1);
    EXPECT_FLOAT_EQ(Tolerance::GetAngular(4, true), 0.08f);
    EXPECT_FLOAT_EQ(Tolerance::GetAngular(4, false), 0.8f);
    EXPECT_FLOAT_EQ(Tolerance::GetOffset(4, false), 0.04f);
    EXPECT_EQ(Tolerance::getRpmTol(4, true), QStringLiteral("row0"));
    EXPECT_EQ(Tolerance::getAngleTol(4, true), QStringLiteral("0.08"));
    ResultInputs::store().isMetric = false;
    EXPECT_EQ(Tolerance::getAngleTol(4, false), QStringLiteral("0.8"));
    EXPECT_EQ(Tolerance::getOffsetTol(4, false), QStringLiteral("1.6"));  // 1.57 mils
    // 0.05 mm lies between the tolerance 0.04 and its double 0.08, hence grade 2.
    EXPECT_EQ(Tolerance::GetOffsetErrorLevel(0.05f, 4, false), 2);
}

// AddTolerance returns the index of the new row and replaces an empty label by a question mark,
// whereas EditTolerance on a listed row keeps the empty label. Changes reach the preferences
// without a separate save.
TEST_F(UserRows, AddEditDeleteAreStored) {
    CustomTolerancesModel& rows = Tolerance::customTolerances();
    EXPECT_EQ(rows.AddTolerance(QString(), 0.05f, 0.02f), 0);
    EXPECT_EQ(rows.AddTolerance(QStringLiteral("pump"), 0.06f, 0.03f), 1);
    EXPECT_EQ(rows.GetTolerance(0)->Label, QStringLiteral("?"));
    rows.EditTolerance(1, QString(), 0.07f, 0.01f);
    EXPECT_EQ(rows.GetTolerance(1)->Label, QString());  // an edited label stays empty
    // Compared exactly, so the stored text must hold enough digits to give back the same float.
    EXPECT_EQ(store.GetString(QStringLiteral("CustomTolAngle1")).toFloat(), 0.07f);
    // Deleting row 0 moves the later rows down. The edited row, with offset 0.01, is then found
    // under the keys of index 0 and the count drops to 1.
    rows.DeleteTolerance(0);
    EXPECT_EQ(store.GetInt(QStringLiteral("CustomTolCount")), 1);
    EXPECT_FLOAT_EQ(store.GetString(QStringLiteral("CustomTolOffset0")).toFloat(), 0.01f);

    // A fresh load sees what was stored.
    platform::Preferences* keep = &store;
    CustomTolerancesModel again;
    again.OnEnable();
    EXPECT_EQ(again.GetNumberOfTolerances(), 1);
    EXPECT_FLOAT_EQ(again.GetTolerance(0)->Angle, 0.07f);
    EXPECT_EQ(keep, &platform::Preferences::instance());
}

// With no rows stored, index 0 is already out of range. DeleteTolerance also warns for -1,
// although EditTolerance and the lookups accept -1 as the temporary row.
TEST_F(UserRows, BadIndexesWarn) {
    CustomTolerancesModel& rows = Tolerance::customTolerances();
    platform::LogCapture cap;
    rows.EditTolerance(0, QStringLiteral("x"), 1, 1);
    rows.DeleteTolerance(-1);
    EXPECT_FALSE(rows.GetTolerance(2));
    EXPECT_TRUE(cap.contains(QStringLiteral("Index error in CustomToleranceModel.EditTolerance")));
    EXPECT_TRUE(
        cap.contains(QStringLiteral("Index error in CustomToleranceModel.DeleteTolerance")));
    EXPECT_TRUE(cap.contains(QStringLiteral("Index error in CustomToleranceModel.GetTolerance")));
}

// Index and level -1 address one row kept outside the list. Editing it creates it, but neither the
// row count nor the preferences change. Until then its tolerance is zero.
TEST_F(UserRows, TemporaryWorkOrderRow) {
    CustomTolerancesModel& rows = Tolerance::customTolerances();
    EXPECT_FLOAT_EQ(Tolerance::GetOffset(-1, true), 0);  // none yet
    rows.EditTolerance(-1, QString(), 0.04f, 0.06f);
    EXPECT_EQ(rows.GetNumberOfTolerances(), 0);
    EXPECT_FALSE(store.HasKey(QStringLiteral("CustomTolLabel0")));
    EXPECT_EQ(Tolerance::getRpmTol(-1, true), QStringLiteral("?"));
    // The inch scaling applies here too: 0.04 * 10 = 0.4. Below, 0.07 exceeds the offset 0.06 but
    // not 0.12, giving 2, and the slope 0.0004 is just 0.04 per 100 mm, giving 1.
    EXPECT_FLOAT_EQ(Tolerance::GetAngular(-1, false), 0.4f);
    EXPECT_EQ(Tolerance::GetOffsetErrorLevel(0.07f, -1, true), 2);
    EXPECT_EQ(Tolerance::GetAngleErrorLevel(0.0004f, -1, true), 1);
}

// An arrow's sign comes from the value of its own foot, with zero counting as positive. Its size
// from 1 to 3 depends on the two levels, on which feet are within the offset tolerance and on
// which foot is further off.
TEST(ArrowType, GridsAndTheOffsetTolerance) {
    // Level 1 metric: offset tolerance 0.07 mm.
    struct Case {
        int offsetLevel, angleLevel;
        float left, right;
        int expectedLeft, expectedRight;
    };
    // For {2, 1, 0.01, 0.5} the left foot is within 0.07 and gets 1. The right is beyond, and as
    // one of the levels is 2 it gets 3. With levels 3 and 3 the same feet give 1 and 2.
    const Case cases[] = {
        {1, 1, 0.5f, -0.9f, 1, -1},  // both grids 1
        {1, 1, 0.01f, 0.02f, 1, 1},  {0, 0, 0.0f, 0.0f, 1, 1},
        {2, 3, 0.02f, 0.05f, 1, 2},                             // both within: smaller 1
        {2, 3, 0.05f, 0.05f, 2, 1},                             // tie
        {2, 1, 0.01f, 0.5f, 1, 3},                              // only left within, a level 2
        {3, 3, 0.01f, 0.5f, 1, 2},                              // only left within, no level 2
        {3, 1, 0.5f, -0.01f, 2, -1},                            // only right within
        {3, 2, 0.3f, 0.6f, 2, 3},                               // neither: light and heavy grid
        {3, 2, -0.6f, 0.3f, -3, 2},  {1, 3, 0.6f, 0.6f, 3, 2},  // tie: left heavy
    };
    // Both feet are asked for in each case, since the size of one arrow depends on the value of
    // the other foot.
    for (const Case& c : cases) {
        EXPECT_EQ(Tolerance::getArrowType(Feet::LEFT, c.offsetLevel, c.angleLevel, c.left, c.right,
                                          1, true),
                  c.expectedLeft)
            << c.offsetLevel << c.angleLevel << " " << c.left << " " << c.right;
        EXPECT_EQ(Tolerance::getArrowType(Feet::RIGHT, c.offsetLevel, c.angleLevel, c.left, c.right,
                                          1, true),
                  c.expectedRight)
            << c.offsetLevel << c.angleLevel << " " << c.left << " " << c.right;
    }
}

TEST(ArrowType, SpacerShaftForm) {
    // The length is global and must be set before the arrows are requested: 0.07 * 1000 / 100
    // gives the 0.7 mm.
    SpacerShaft::SetSS(1000);  // level 1 metric: 0.7 mm over the spacer
    auto arrow = [](int foot, int off, int ang, float l, float r, int a1, int a2, float live) {
        return Tolerance::getArrowType(foot, off, ang, l, r, 1, true, a1, a2, live);
    };
    // Both spacer angle levels have size 1, so the arrow is small and takes the left foot's minus.
    // Without the spacer arguments, levels 3 and 3 with both feet beyond 0.07 would make it -3.
    EXPECT_EQ(arrow(Feet::LEFT, 3, 3, -0.2f, 0.1f, 1, -1, 0), -1);
    EXPECT_EQ(arrow(Feet::RIGHT, 3, 1, -0.2f, 0.1f, 2, 0, 0.5f), 2);  // L 1
    // A live value of 1.5 is past twice 0.7 and 0.5 is within it. In either case the left foot,
    // further off with 0.2 against 0.1, has the heavy arrow and the right one the 2.
    EXPECT_EQ(arrow(Feet::RIGHT, 3, 1, -0.2f, 0.1f, 2, 0, 1.5f), 2);  // L 3: by the feet
    EXPECT_EQ(arrow(Feet::LEFT, 3, 1, -0.2f, 0.1f, 2, 0, 1.5f), -3);
    EXPECT_EQ(arrow(Feet::LEFT, 2, 2, -0.2f, 0.1f, 2, 0, 0.5f), -3);  // heavier left
    EXPECT_EQ(arrow(Feet::RIGHT, 2, 2, -0.2f, 0.1f, 2, 0, 0.5f), 2);
    // A NaN live value suppresses the arrow, whatever the levels and the feet say.
    EXPECT_EQ(arrow(Feet::LEFT, 2, 2, -0.2f, 0.1f, 2, 0, NaN), 0);
}

TEST(ErrorLevel, SpacerOffsetLimitIsTheAngleToleranceOverTheSpacerInBothSystems) {
    SpacerShaft::SetSS(500);
    for (int level = 0; level <= 3; ++level) {
        for (bool metric : {true, false}) {
            // The row's slope over the spacer, in mm.
            const float slope = Tolerance::GetAngular(level, metric) / (metric ? 100 : 1000);
            const float limitMm = slope * 500;
            // The factor 0.99 keeps clear of float rounding at the limit, and 1.5 lies midway
            // between the limit and its double.
            EXPECT_EQ(Tolerance::GetSsSpecialOffsetErrorLevel(limitMm * 0.99f, level, metric), 1)
                << level << metric;
            EXPECT_EQ(Tolerance::GetSsSpecialOffsetErrorLevel(limitMm * 1.5f, level, metric), 2)
                << level << metric;
        }
    }
    // Level 1 is 0.0007 in both tables: 0.35 mm over 500 mm either way.
    EXPECT_EQ(Tolerance::GetSsSpecialOffsetErrorLevel(0.4f, 1, false), 2);
    // 0.4 mm is above 0.35 and below 0.7, so both systems must agree on 2.
    EXPECT_EQ(Tolerance::GetSsSpecialOffsetErrorLevel(0.4f, 1, true), 2);
}

}  // namespace
