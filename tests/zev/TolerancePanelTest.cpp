// The tolerance table: its rows in both unit systems, the selection across unit switches
// and deletes, and the user rows typed on the in-app keyboard.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/Tolerance.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/formats/ValueFormats.h"
#include "platform/Preferences.h"
#include "tests/support/AllNavigators.h"
#include "view/entry/TamrikKeyboardController.h"
#include "zev/TolerancePanel.h"

namespace {

using V = AppModel::ViewId;

// Gives the panel an in-memory preference store, its own custom tolerances and an in-app keyboard.
// The panel is not started here, so a test can first add rows or change modes and then call
// start().
struct Table : ::testing::Test {
    Table() {
        // A new store for each test keeps counts, labels and levels written by one test out of the
        // next.
        platform::Preferences::setInstance(std::make_unique<platform::MemoryPreferences>());
        // Tolerance keeps this pointer in static state that outlives the fixture. The destructor
        // has to take it back, or the pointer would be left pointing at a destroyed model.
        Tolerance::SetCustomTolerancesModel(&custom);
        Navigators::RegisterAll();
        scene.Start();
    }
    ~Table() override { Tolerance::SetCustomTolerancesModel(nullptr); }
    void start() {
        panel.InitializeScene();
        panel.Start();
        scene.model.SetActiveView(V::TOLERANCE);
    }
    // Joins the shown cells of each row, so a test compares name, angle and offset at once. An
    // empty cell leaves its separator in place.
    QStringList texts() const {
        QStringList out;
        for (const TolerancePanel::ToleranceTableRow& row : panel.ToleranceList())
            out << QStringList{row.Name, row.Angle, row.Offset}.join(QStringLiteral(" | "));
        return out;
    }
    // Returns the level stored in the last row and not its index. The two differ when a temporary
    // row with level -1 is in the list.
    int lastLevel() const { return panel.ToleranceList().last().level; }
    // Types one cell of a user row on the in-app keyboard.
    void typeNumber(void (TolerancePanel::*open)(int), int level, const QString& text) {
        (panel.*open)(level);
        // A fatal assertion inside a helper returns from the helper only, so the test that called
        // it goes on to its next step.
        ASSERT_TRUE(keyboard.numpadPanelActive());
        // Empties the entry first, so the typed digits do not add to a number already standing in
        // the cell.
        keyboard.NumpadButtonOnClick(QStringLiteral("clear"));
        for (QChar c : text)
            keyboard.NumpadButtonOnClick(QString(c));
        keyboard.ConfirmButtonOnClick();
    }
    // Names go through the letter panel, which gets the whole text at once, while numbers are
    // pressed key by key.
    void typeName(int level, const QString& text) {
        panel.RpmInputOnClick(level);
        ASSERT_TRUE(keyboard.alphaPanelActive());
        keyboard.AlphaValueChanged(text);
        keyboard.AlphaValueFinished();
    }
    platform::Preferences& prefs() { return platform::Preferences::instance(); }

    // Declared first, so it is destroyed after the scene and the panel.
    CustomTolerancesModel custom;
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    TamrikKeyboardController keyboard;
    TolerancePanel panel{&scene.model, &keyboard};
};

TEST_F(Table, BuiltInRowsAndHeadsInBothUnitSystems) {
    start();
    EXPECT_TRUE(panel.tolerancePanel());
    // With no user rows the list holds just the four built-in levels, 0 to 3. User rows start at
    // level 4.
    ASSERT_EQ(panel.ToleranceList().size(), 4);
    EXPECT_EQ(texts().first(), "0-2000 | 0.08 | 0.10");
    EXPECT_EQ(texts().last(), "4000-6000 | 0.05 | 0.03");
    EXPECT_EQ(panel.angleHead(), "mm/100");
    EXPECT_TRUE(panel.angleMmIcon() && panel.offsetMmIcon());
    // The inch table has its own rows, not converted metric ones, and it runs from the fastest
    // speed to the slowest where the metric table runs from slow to fast.
    scene.model.SetUnitSystem(UnitSystem::IMPERIAL);
    EXPECT_EQ(texts().first(), "3600 | 0.5 | 2.0");
    EXPECT_EQ(texts().last(), "900 | 1.5 | 8.0");
    // The head names the distance the angle is given per: an inch here.
    const float perDistance = AngleErrorFormat::AnglePerMetricDistance();
    AngleErrorFormat::SetAnglePerMetricDistance(25.4f);
    EXPECT_EQ(panel.angleHead(), "mils/1\"");
    // The distance is static state, not part of the fixture, so it has to be put back by hand for
    // the tests that follow.
    AngleErrorFormat::SetAnglePerMetricDistance(perDistance);
    EXPECT_TRUE(panel.angleInchIcon() && panel.offsetInchIcon() && !panel.angleMmIcon());
    scene.model.SetActiveView(V::REVIEW);
    EXPECT_FALSE(panel.tolerancePanel());
}

// The angle head names the distance its cells are given per: the table's own 100 mm or
// inch, whatever distance the results are shown per (a metric start keeps 100 mm in
// inch), and the coupling diameter while a custom one rescales the cells.
TEST_F(Table, TheAngleHeadNamesTheDistanceOfItsCells) {
    const float perDistance = AngleErrorFormat::AnglePerMetricDistance();
    AngleErrorFormat::SetAnglePerMetricDistance(100);
    start();
    scene.model.SetUnitSystem(UnitSystem::IMPERIAL);
    EXPECT_EQ(panel.angleHead(), "mils/1\"");
    EXPECT_EQ(texts().first(), "3600 | 0.5 | 2.0");
    // The setter is followed by an explicit UpdateTable() before the head and the cells are read
    // again.
    scene.model.SetCustomCouplingDiameter(true);
    panel.UpdateTable();
    EXPECT_EQ(panel.angleHead(), "mils/3.94\"");
    EXPECT_EQ(texts().first(), "3600 | 2.0 | 2.0") << "0.5 mils per inch over 3.94 inches";
    scene.model.SetUnitSystem(UnitSystem::METRIC);
    // Halving the distance halves the angle: 0.08 per 100 mm becomes 0.04 per 50 mm. The offset is
    // a plain length and stays at 0.10.
    AngleErrorFormat::SetAnglePerMetricDistance(50);
    panel.UpdateTable();
    EXPECT_EQ(panel.angleHead(), "mm/50");
    EXPECT_EQ(texts().first(), "0-2000 | 0.04 | 0.10");
    scene.model.SetCustomCouplingDiameter(false);
    panel.UpdateTable();
    EXPECT_EQ(panel.angleHead(), "mm/100");
    EXPECT_EQ(texts().first(), "0-2000 | 0.08 | 0.10");
    AngleErrorFormat::SetAnglePerMetricDistance(perDistance);
}

// The two built-in tables run in opposite speed order, so a switch takes level n to 3 - n: 1
// becomes 2 and 0 becomes 3. User levels from 4 up and the temporary level -1 mean the same row in
// both systems and must not move.
TEST_F(Table, UnitSwitchMirrorsOnlyBuiltInLevels) {
    struct Case {
        UnitSystem start;
        int level, expected;
    };
    // An inch start must read its first switch as one, not as a repeat.
    for (const Case& c : {Case{UnitSystem::METRIC, 1, 2}, Case{UnitSystem::IMPERIAL, 1, 2},
                          Case{UnitSystem::METRIC, 0, 3}, Case{UnitSystem::METRIC, -1, -1},
                          Case{UnitSystem::METRIC, 5, 5}}) {
        SCOPED_TRACE(c.level);
        scene.model.SetUnitSystem(c.start);
        // Built after the starting system is set, so the panel begins in that system. The
        // fixture's own panel is never started in this test.
        TolerancePanel fresh(&scene.model, &keyboard);
        fresh.Start();
        scene.model.SetToleranceLevel(c.level);
        const UnitSystem other =
            c.start == UnitSystem::METRIC ? UnitSystem::IMPERIAL : UnitSystem::METRIC;
        scene.model.SetUnitSystem(other);
        EXPECT_EQ(scene.model.ToleranceLevel(), c.expected);
        // The decimals toggle raises the same system again.
        scene.model.TriggerOnUnitSystemChangedEvent();
        // Mirroring a second time would take 2 back to 1, so a repeated event with the same system
        // has to leave the level alone.
        EXPECT_EQ(scene.model.ToleranceLevel(), c.expected);
        // The stored preference is compared for the built-in levels, which are the ones a switch
        // can rewrite.
        if (c.level >= 0 && c.level <= 3) {
            EXPECT_EQ(prefs().GetInt(QStringLiteral("key_tolerance")), c.expected);
        }
    }
    scene.model.SetUnitSystem(UnitSystem::METRIC);
}

// Edit mode shows four built-in rows, the one user row and a blank one, six in total. Leaving it
// removes the untouched blank row.
TEST_F(Table, EditModeOffersOneBlankRowAndDropsItUnset) {
    custom.AddTolerance(QStringLiteral("a"), 0.1f, 0.1f);
    start();
    panel.EditButtonOnClick();
    ASSERT_EQ(panel.ToleranceList().size(), 6);
    EXPECT_EQ(texts().last(), "? | ? | ?");
    // 5 is the index of the blank row, so the list is scrolled to the place where typing can
    // begin.
    EXPECT_EQ(panel.listPosition(), 5 * TolerancePanel::RowHeight);
    panel.ConfirmButtonOnClick();
    EXPECT_FALSE(panel.editingEnabled());
    EXPECT_EQ(panel.ToleranceList().size(), 5);
    // The blank row is part of what is shown and must not be counted as a stored tolerance.
    EXPECT_EQ(custom.GetNumberOfTolerances(), 1);
}

// Follows a user row from the keyboard to the model, the preferences and the table text. Level 4
// is the first user row, so it corresponds to index 0 in CustomToleranceTable and to the
// preference label ending in 0.
TEST_F(Table, RowTypedOnTheKeyboardIsStored) {
    start();
    panel.EditButtonOnClick();
    const int level = lastLevel();
    ASSERT_EQ(level, 4);
    typeName(level, QStringLiteral("Pump A"));
    typeNumber(&TolerancePanel::AngleInputOnClick, level, QStringLiteral("0.04"));
    typeNumber(&TolerancePanel::OffsetInputOnClick, level, QStringLiteral("0.05"));
    // Editing the last row opened the next blank one; leaving edit mode drops it.
    EXPECT_EQ(lastLevel(), 5);
    panel.ConfirmButtonOnClick();
    EXPECT_EQ(prefs().GetInt(QStringLiteral("CustomTolCount")), 1);
    EXPECT_EQ(prefs().GetString(QStringLiteral("CustomTolLabel0")), "Pump A");
    EXPECT_FLOAT_EQ(custom.CustomToleranceTable[0].Angle, 0.04f);
    EXPECT_FLOAT_EQ(custom.CustomToleranceTable[0].Offset, 0.05f);
    EXPECT_EQ(texts().last(), "Pump A | 0.04 | 0.05");
    scene.model.SetUnitSystem(UnitSystem::IMPERIAL);
    // 0.04 mm per 100 mm is a slope of 0.0004, or 0.4 mils per inch. 0.05 mm / 0.0254 is 1.97
    // mils, shown as 2.0.
    EXPECT_EQ(texts().last(), "Pump A | 0.4 | 2.0");
    // An inch entry is stored in mm per 100 mm and mm.
    panel.EditButtonOnClick();
    typeNumber(&TolerancePanel::AngleInputOnClick, 4, QStringLiteral("0.5"));
    typeNumber(&TolerancePanel::OffsetInputOnClick, 4, QStringLiteral("3"));
    // Converted back on entry: 0.5 mils per inch is a slope of 0.0005, or 0.05 mm per 100 mm, and
    // 3 mils * 0.0254 is 0.0762 mm.
    EXPECT_FLOAT_EQ(custom.CustomToleranceTable[0].Angle, 0.05f);
    EXPECT_NEAR(custom.CustomToleranceTable[0].Offset, 0.0762f, 1e-5);
    scene.model.SetUnitSystem(UnitSystem::METRIC);
}

// The temporary row has level -1 but takes a place in the list, so the blank row has level 4 at
// index 5. Deciding which row is last by comparing a level with an index would go wrong here.
TEST_F(Table, EditingTheLastRowBesideATemporaryRowOpensABlankOne) {
    custom.EditTolerance(-1, QStringLiteral("work order"), 0.1f, 0.1f);
    start();
    panel.EditButtonOnClick();
    ASSERT_EQ(lastLevel(), 4);
    typeName(4, QStringLiteral("Fan"));
    EXPECT_EQ(lastLevel(), 5);
    EXPECT_EQ(texts()[4], "work order | 0.10 | 0.10");
}

// A name alone is enough to keep the row. Its "?" cells are then stored as 0, not as NaN, and
// shown as 0.00.
TEST_F(Table, NamedRowWithoutValuesStoresZeros) {
    start();
    panel.EditButtonOnClick();
    typeName(4, QStringLiteral("Fan"));
    panel.ConfirmButtonOnClick();
    ASSERT_EQ(custom.GetNumberOfTolerances(), 1);
    EXPECT_EQ(custom.CustomToleranceTable[0].Angle, 0.0f);
    EXPECT_EQ(custom.CustomToleranceTable[0].Offset, 0.0f);
    EXPECT_EQ(texts().last(), "Fan | 0.00 | 0.00");
}

TEST_F(Table, DeleteKeepsTheSelectedRow) {
    // Levels here are a = 4, b = 5 and c = 6. Deleting 4 while 6 is selected moves c down to 5, so
    // the selection must become 5 to stay on the same row.
    struct Case {
        int selected, deleted, expected;
        const char* selectedName;
    };
    // The selected row itself: the one above; a row below: kept; a row above: the same
    // row, one level lower.
    for (const Case& c :
         {Case{6, 6, 5, "b"}, Case{4, 4, 3, "4000-6000"}, Case{5, 6, 5, "b"}, Case{6, 4, 5, "c"}}) {
        SCOPED_TRACE(c.deleted);
        // The rows are built again for each case, since the case before has deleted one and
        // shifted the levels.
        custom.CustomToleranceTable.clear();
        for (const char* name : {"a", "b", "c"})
            custom.AddTolerance(QLatin1String(name), 0.1f, 0.1f);
        TolerancePanel fresh(&scene.model, &keyboard);
        fresh.Start();
        scene.model.SetToleranceLevel(c.selected);
        fresh.EditButtonOnClick();
        fresh.DeleteToleranceButtonOnClick(c.deleted);
        EXPECT_EQ(scene.model.ToleranceLevel(), c.expected);
        EXPECT_EQ(Tolerance::getRpmTol(c.expected, true), c.selectedName);
        // The highlighted row is checked as well as the model's level, because the list could
        // still mark the old place. Iterators from separate ToleranceList() calls are compared, so
        // it has to return a reference to one and the same list.
        const auto on =
            std::find_if(fresh.ToleranceList().begin(), fresh.ToleranceList().end(),
                         [](const TolerancePanel::ToleranceTableRow& r) { return r.on; });
        ASSERT_NE(on, fresh.ToleranceList().end());
        EXPECT_EQ(on->level, c.expected);
    }
}

// 4 built-in rows and 100 user rows make 104. A blank row would make 105 and offer an entry beyond
// MaxNoOfCustomTolerances.
TEST_F(Table, FullTableOffersNoBlankRow) {
    for (int i = 0; i < TolerancePanel::MaxNoOfCustomTolerances; ++i)
        custom.AddTolerance(QStringLiteral("r%1").arg(i), 0.1f, 0.1f);
    start();
    panel.EditButtonOnClick();
    EXPECT_EQ(panel.ToleranceList().size(), 104);
    EXPECT_EQ(custom.GetNumberOfTolerances(), 100);
}

TEST_F(Table, ListStandsAtTheSelectedLevel) {
    custom.AddTolerance(QStringLiteral("a"), 0.1f, 0.1f);
    start();
    // The positions are 85 apart per level, counted from the middle of the five rows: (0 - 2) * 85
    // = -170 and (4 - 2) * 85 = 170.
    for (auto [level, position] : {std::pair{0, -170.0}, {2, 0.0}, {4, 170.0}}) {
        scene.model.SetToleranceLevel(level);
        // The table is left and entered again, because the position is checked as it stands on
        // opening.
        scene.model.SetActiveView(V::REVIEW);
        scene.model.SetActiveView(V::TOLERANCE);
        EXPECT_EQ(panel.listPosition(), position) << level;
    }
}

// With a spacer shaft the offset cell is blank, though the row still has an offset. Editing the
// angle or the name must not write that blank back as 0.
TEST_F(Table, SpacerShaftEditKeepsTheStoredOffset) {
    custom.AddTolerance(QStringLiteral("a"), 0.1f, 0.05f);
    scene.model.SetSpacerShaft(true);
    start();
    EXPECT_EQ(texts().last(), "a | 0.10 | ");
    EXPECT_FALSE(panel.offsetMmIcon() || panel.offsetInchIcon());
    panel.EditButtonOnClick();
    typeNumber(&TolerancePanel::AngleInputOnClick, 4, QStringLiteral("0.123"));
    // Changing the name after the angle stores the row a second time. Reading the angle from its
    // two-decimal cell at this point would turn 0.123 into 0.12.
    typeName(4, QStringLiteral("b"));
    panel.ConfirmButtonOnClick();
    EXPECT_FLOAT_EQ(custom.CustomToleranceTable[0].Offset, 0.05f);
    // The typed value, not its rounded text.
    EXPECT_FLOAT_EQ(custom.CustomToleranceTable[0].Angle, 0.123f);
    scene.model.SetSpacerShaft(false);
}

}  // namespace
