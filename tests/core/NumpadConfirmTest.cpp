// Confirming the numpad: typed text to model values in metric and imperial, in both
// workflows, and the step that follows.
#include <gtest/gtest.h>

#include <cmath>

#include "core/formats/ValueFormats.h"
#include "platform/Log.h"
#include "tests/core/NavigatorFixture.h"

namespace {

using ID = Actions::ID;
using ViewId = AppModel::ViewId;

// Expected where a field must end up without a value. NaN is unequal even to itself, so results
// are compared through expectValue instead of EXPECT_EQ.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Takes NaN as a match for NaN only. EXPECT_NEAR alone would fail on two NaNs, because their
// difference is NaN too. Above 128 neighbouring floats lie more than 1e-5 apart, so cases such as
// 254 or 500 have to match exactly.
void expectValue(float actual, float expected) {
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else
        EXPECT_NEAR(actual, expected, 1e-5f);
}

// The confirm command reads the text, converts it by the unit system and hands the result to the
// setter registered for the active view. The test watches that setter and not a model field.
TEST(NumpadConfirmHorizontal, TypedTextIsStoredThroughTheScreenInMillimetres) {
    // An imperial angle target is rescaled by the quotient of the two reference distances, not by
    // the 25.4 that applies to lengths.
    const float imperialAngle = 0.05f * AngleErrorFormat::AnglePerMetricDistance() /
                                AngleErrorFormat::AnglePerImperialDistance();
    struct Case {
        UnitSystem system;
        ViewId view;
        // Matters for imperial text only, which then counts in thousandths of an inch: "10" gives
        // 10 x 0.0254 = 0.254 mm, while "2.5" without the flag gives 2.5 x 25.4 = 63.5 mm.
        bool mils;
        const char* text;
        float stored;
    };
    // 0.125 and 0.375 are exact in binary and so are true ties. In the last three rows the comma
    // is dropped, making "1,5" fifteen, and text without a number stores 0 in this workflow.
    const Case cases[] = {
        {UnitSystem::METRIC, ViewId::S2_M, false, "500", 500.0f},
        // Two decimals, a tie to the even neighbour.
        {UnitSystem::METRIC, ViewId::S2_M, false, "123.456", 123.46f},
        {UnitSystem::METRIC, ViewId::S2_M, false, "0.125", 0.12f},
        {UnitSystem::METRIC, ViewId::S2_M, false, "0.375", 0.38f},
        {UnitSystem::IMPERIAL, ViewId::S2_M, false, "2.5", 63.5f},
        {UnitSystem::IMPERIAL, ViewId::TOVO, true, "10", 0.254f},
        {UnitSystem::METRIC, ViewId::TOVO, true, "10", 10.0f},
        // The coupling angle targets are no lengths.
        {UnitSystem::METRIC, ViewId::TOVA, false, "0.05", 0.05f},
        {UnitSystem::IMPERIAL, ViewId::TOHA, false, "0.05", imperialAngle},
        {UnitSystem::METRIC, ViewId::S2_M, false, "1,5", 15.0f},
        {UnitSystem::METRIC, ViewId::S2_M, false, "abc", 0.0f},
        {UnitSystem::METRIC, ViewId::S2_M, false, "", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(navfakes::nameOf(c.view).toStdString() + " \"" + c.text + "\"");
        Workflow zev(QStringLiteral("vy_zev"));
        zev.model().SetUnitSystem(c.system);
        // No row expects -1, so a setter that is never called fails the check even in the rows
        // that expect 0.
        float stored = -1.0f;
        zev.views.add(
            c.view, [&stored](float v) { stored = v; }, c.mils);
        zev.ChangeView(c.view);
        zev.model().SetCurrentNumpadInput(QString::fromLatin1(c.text));
        zev.Do(ID::ConfirmNumpad);
        expectValue(stored, c.stored);
        // The entry is cleared after unreadable text as well, so the next screen starts empty.
        EXPECT_EQ(zev.model().CurrentNumpadInput(), "");
    }
}

// ConfirmNumpad moves on to the next input view, while ConfirmNumpadAndReturn with the returning
// flag goes to CONFIGURATION. They also differ on an empty entry: the test above gets 0 from
// ConfirmNumpad, this one gets NaN from ConfirmNumpadAndReturn.
TEST(NumpadConfirmHorizontal, BothConfirmationsGoOnThroughTheSequence) {
    struct Case {
        ID command;
        bool returning;
        const char* text;
        float s2m;
        ViewId next;
    };
    const Case cases[] = {
        {ID::ConfirmNumpad, false, "2.5", 63.5f, ViewId::C2_M},
        // A single edit leaves the sequence; an emptied entry stores "not entered".
        {ID::ConfirmNumpadAndReturn, true, "2.5", 63.5f, ViewId::CONFIGURATION},
        {ID::ConfirmNumpadAndReturn, true, "", kNaN, ViewId::CONFIGURATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Actions::NameOf(c.command).toStdString() + " \"" + c.text + "\"");
        Workflow zev(QStringLiteral("vy_zev"));
        zev.model().SetUnitSystem(UnitSystem::IMPERIAL);
        // A start value unlike every expected one, so that a command which stores nothing is
        // noticed.
        zev.zev.SetS2M(1000.0f);
        zev.views.add(ViewId::S2_M, [&zev](float mm) { zev.zev.SetS2M(mm); });
        zev.ChangeView(ViewId::S2_M);
        zev.model().returningFromNumpad = c.returning;
        zev.model().SetCurrentNumpadInput(QString::fromLatin1(c.text));
        zev.Do(c.command);
        expectValue(zev.zev.S2M(), c.s2m);
        EXPECT_EQ(zev.model().activeView(), c.next);
    }
}

// Runs both commands in both workflows on a view for which no setter was added. The refusal must
// leave the typed text and the view untouched, unlike a successful confirmation, which empties the
// entry.
TEST(NumpadConfirm, WithoutAnInputScreenNothingIsStoredAndTheViewStays) {
    for (const char* workflow : {"vy_zev", "vy_diz"}) {
        for (ID command : {ID::ConfirmNumpad, ID::ConfirmNumpadAndReturn}) {
            SCOPED_TRACE(std::string(workflow) + " " + Actions::NameOf(command).toStdString());
            Workflow running{QString::fromLatin1(workflow)};
            running.ChangeView(ViewId::REVIEW);
            running.model().SetCurrentNumpadInput(QStringLiteral("12"));
            // Opened after the view change, so the line found below comes from the command itself.
            platform::LogCapture log;
            running.Do(command);
            EXPECT_TRUE(log.contains(Actions::NameOf(command) +
                                     " on REVIEW, which is no input screen; nothing stored"));
            EXPECT_EQ(running.model().activeView(), ViewId::REVIEW);
            EXPECT_EQ(running.model().CurrentNumpadInput(), "12");
        }
    }
}

// In this workflow the value reaches the dimensions model by way of the view, not through the
// registered setter. Unreadable or empty text gives NaN for a length but leaves the bolt count as
// it was, and the sequence goes on in either case.
TEST(NumpadConfirmVertical, TypedTextIsStoredByTheViewAndTheSequenceGoesOn) {
    struct Case {
        UnitSystem system;
        ViewId view;
        const char* text;
        // Captureless lambdas convert to this plain function pointer, so each row can name the
        // field it reads back.
        float (*read)(const DizMachineDimensionsModel&);
        float expected;
        ViewId next;
    };
    const auto s2m = [](const DizMachineDimensionsModel& d) { return d.S2M(); };
    const auto c2m = [](const DizMachineDimensionsModel& d) { return d.C2M(); };
    const auto diameter = [](const DizMachineDimensionsModel& d) { return d.MachineDiameter(); };
    // Widened to float so that the count fits the same reader type and goes through expectValue
    // like the lengths.
    const auto bolts = [](const DizMachineDimensionsModel& d) { return float(d.NumberOfBolts()); };
    // Lengths are converted, as 10 inches become 254 mm, but a bolt count is not: "12" stays 12 in
    // imperial.
    const Case cases[] = {
        {UnitSystem::METRIC, ViewId::S2_M, "250", s2m, 250.0f, ViewId::C2_M},
        {UnitSystem::IMPERIAL, ViewId::S2_M, "2.5", s2m, 63.5f, ViewId::C2_M},
        // Not rounded here.
        {UnitSystem::METRIC, ViewId::C2_M, "12.345", c2m, 12.345f, ViewId::MOTOR_DIAMETER},
        {UnitSystem::METRIC, ViewId::S2_M, "x", s2m, kNaN, ViewId::C2_M},
        {UnitSystem::METRIC, ViewId::MOTOR_DIAMETER, "", diameter, kNaN, ViewId::BOLTS},
        {UnitSystem::IMPERIAL, ViewId::MOTOR_DIAMETER, "10", diameter, 254.0f, ViewId::BOLTS},
        {UnitSystem::METRIC, ViewId::BOLTS, "8", bolts, 8.0f, ViewId::TOLERANCE},
        {UnitSystem::IMPERIAL, ViewId::BOLTS, "12", bolts, 12.0f, ViewId::TOLERANCE},
        // A count that is no whole number keeps the old one (6).
        {UnitSystem::METRIC, ViewId::BOLTS, "8.5", bolts, 6.0f, ViewId::TOLERANCE},
        {UnitSystem::METRIC, ViewId::BOLTS, "", bolts, 6.0f, ViewId::TOLERANCE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(navfakes::nameOf(c.view).toStdString() + " \"" + c.text + "\"");
        Workflow diz(QStringLiteral("vy_diz"));
        diz.model().SetUnitSystem(c.system);
        // Every field gets a valid value first. A NaN result must then have been written by the
        // command, and a bolt count of 6 shows that the old one was kept.
        diz.diz.SetS2M(1.0f);
        diz.diz.SetC2M(1.0f);
        diz.diz.SetMachineDiameter(1.0f);
        diz.diz.SetNumberOfBolts(6);
        // The setter does nothing on purpose. It only makes the view an input screen, so whatever
        // is found in the model was not stored by it.
        diz.views.add(c.view, [](float) {});
        diz.ChangeView(c.view);
        diz.model().SetCurrentNumpadInput(QString::fromLatin1(c.text));
        diz.Do(ID::ConfirmNumpad);
        expectValue(c.read(diz.diz), c.expected);
        EXPECT_EQ(diz.model().activeView(), c.next);
        EXPECT_EQ(diz.model().CurrentNumpadInput(), "");
    }
}

// ConfirmNumpadAndReturn rounds to two decimals here, 12.345 becoming 12.35, whereas ConfirmNumpad
// in the test above stores 12.345 unchanged. It ends on START, not on the CONFIGURATION view of
// the other workflow.
TEST(NumpadConfirmVertical, ASingleEditStoresItsValueAndReturnsToStart) {
    struct Case {
        ViewId view;
        const char* text;
        float expected;
    };
    const Case cases[] = {
        {ViewId::C2_M, "12.345", 12.35f},
        {ViewId::C2_M, "", kNaN},
        {ViewId::MOTOR_DIAMETER, "300", 300.0f},
        {ViewId::BOLTS, "4", 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(navfakes::nameOf(c.view).toStdString() + " \"" + c.text + "\"");
        Workflow diz(QStringLiteral("vy_diz"));
        diz.views.add(c.view, [](float) {});
        diz.ChangeView(c.view);
        // Set by hand because the test reaches the screen through ChangeView and not by starting
        // an edit.
        diz.model().returningFromNumpad = true;
        diz.model().SetCurrentNumpadInput(QString::fromLatin1(c.text));
        diz.Do(ID::ConfirmNumpadAndReturn);
        // The last branch serves BOLTS by elimination, so a row for a further view needs a branch
        // of its own.
        const float stored = c.view == ViewId::C2_M             ? diz.diz.C2M()
                             : c.view == ViewId::MOTOR_DIAMETER ? diz.diz.MachineDiameter()
                                                                : float(diz.diz.NumberOfBolts());
        expectValue(stored, c.expected);
        EXPECT_EQ(diz.model().activeView(), ViewId::START);
        // The command uses the flag up; left set, it would still mark a single edit on the next
        // visit to the numpad.
        EXPECT_FALSE(diz.model().returningFromNumpad);
    }
}

}  // namespace
