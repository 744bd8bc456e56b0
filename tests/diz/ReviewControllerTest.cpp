// The vertical start and review panel: its labels, which buttons show, and the start
// button that follows the laser 0.1 s late on the hand-driven clock.
#include <gtest/gtest.h>

#include "core/dispatch/Context.h"
#include "platform/FrameLoop.h"
#include "tests/diz/DizFixture.h"
#include "tests/support/LabelsView.h"

namespace {

using V = AppModel::ViewId;

// Each test gets its own rig, already started, so the review controller has the model wired up
// before the first expectation. The frame loop is a process-wide singleton, so its clock is not
// renewed with the fixture.
struct Review : ::testing::Test {
    Review() { rig.Start(); }
    AppModel& model() { return rig.model(); }
    DIZ::ReviewController& review() { return rig.screens.review; }
    // Sets the two sensor names so that the first n are filled and the rest stay null: units(1)
    // gives one name ending in 12340 and an empty one. n must be 0 to 2, because the list has two
    // entries and is indexed unchecked.
    void units(int n) {
        QStringList names{QString(), QString()};
        for (int i = 0; i < n; ++i)
            names[i] = QStringLiteral("QX-VyM4-1234%1").arg(i);
        model().SetSelectedSensors(names);
    }
    static void tick(double seconds) { platform::FrameLoop::instance().tick(seconds); }

    testsupport::DizRig rig;
};

// A dimension that has not been set reads "?". The texts are read again after each change, first
// in metric and then in imperial.
TEST_F(Review, LabelsShowTheDimensionsOrAQuestionMark) {
    EXPECT_EQ(review().s2mText(), QStringLiteral("?"));
    EXPECT_EQ(review().c2mText(), QStringLiteral("?"));
    EXPECT_EQ(review().motorDiameterText(), QStringLiteral("?"));
    EXPECT_EQ(review().boltsText(), QStringLiteral("?"));
    rig.dims.SetS2M(1001);
    rig.dims.SetC2M(500);
    rig.dims.SetMachineDiameter(680);
    rig.dims.SetNumberOfBolts(12);
    EXPECT_EQ(review().s2mText(), QStringLiteral("1001"));
    EXPECT_EQ(review().c2mText(), QStringLiteral("500"));
    EXPECT_EQ(review().motorDiameterText(), QStringLiteral("680"));
    EXPECT_EQ(review().boltsText(), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(review().labelScale(), 1.0);
    // The stored values stay as they were and the text is converted: 1001 / 25.4 = 39.409, shown
    // as 39.41, and 680 / 25.4 = 26.772, shown as 26.77. The bolt count has no unit and stays 12.
    model().SetUnitSystem(UnitSystem::IMPERIAL);
    EXPECT_EQ(review().s2mText(), QStringLiteral("39.41"));
    EXPECT_EQ(review().motorDiameterText(), QStringLiteral("26.77"));
    EXPECT_EQ(review().boltsText(), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(review().labelScale(), 0.8);
}

TEST_F(Review, ButtonsFollowTheUnitsTheViewAndTheDrawer) {
    struct Case {
        int units;
        V view;
        bool drawer;
        bool panel, guided, plain, start;
    };
    // On START two units give the guided button and fewer give the plain one. On REVIEW the plain
    // and start buttons show whatever the unit count. An open drawer takes the buttons away but
    // leaves the panel.
    const Case cases[] = {
        {2, V::START, false, true, true, false, false},
        {1, V::START, false, true, false, true, false},
        {0, V::START, false, true, false, true, false},
        {2, V::REVIEW, false, true, false, true, true},
        {1, V::REVIEW, false, true, false, true, true},
        {2, V::START, true, true, false, false, false},
        {1, V::REVIEW, true, true, false, false, false},
        {2, V::DIALS9_OCLOCK, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " " << int(c.view) << " " << c.drawer);
        // The rows share one model, so each row sets all three inputs; otherwise a drawer left
        // open by one row would decide the next.
        units(c.units);
        model().SetSettingsDrawerActive(c.drawer);
        model().SetActiveView(c.view);
        EXPECT_EQ(review().reviewPanel(), c.panel);
        // With the panel hidden the button flags are not compared, so the last three columns of
        // such a row carry no expectation.
        if (!c.panel)
            continue;
        EXPECT_EQ(review().enterDistancesGuidedButton(), c.guided);
        EXPECT_EQ(review().enterDistancesButton(), c.plain);
        EXPECT_EQ(review().startMeasurementButton(), c.start);
    }
}

TEST_F(Review, TheButtonsDispatchTheirCommands) {
    review().DistInpButtonOnClick();
    EXPECT_EQ(model().activeView(), V::S2_M);
    // The first click has moved the model to S2_M, so REVIEW is restored before the measure button
    // is tried.
    model().SetActiveView(V::REVIEW);
    review().MeasureButtonOnClick();
    EXPECT_EQ(model().activeView(), V::DIALS9_OCLOCK);
}

// The steps lie on either side of the 0.1 s wait: 0.05 s is too early, and a further 0.06 s makes
// 0.11 s, which is past it. Both directions are timed, since losing the laser is delayed just like
// gaining it.
TEST_F(Review, TheStartButtonTakesTheLaserStateAfterATenthOfASecond) {
    Tamrik::Component::Button& start = *review().startMeasurement();
    model().SetLaserHit(true);
    model().SetActiveView(V::REVIEW);
    tick(0.11);
    EXPECT_TRUE(start.isInteractable());
    model().SetLaserHit(false);
    // Halfway through the wait the button still has the old state, although the model already says
    // the laser is off.
    tick(0.05);
    EXPECT_TRUE(start.isInteractable());
    tick(0.06);
    EXPECT_FALSE(start.isInteractable());
    model().SetLaserHit(true);
    tick(0.05);
    EXPECT_FALSE(start.isInteractable());
    tick(0.06);
    EXPECT_TRUE(start.isInteractable());
    // Off REVIEW a laser change starts no wait.
    model().SetActiveView(V::DIALS9_OCLOCK);
    // 0.2 s is twice the wait, so a pending change would have arrived by then. The button keeps
    // the state it had on REVIEW.
    model().SetLaserHit(false);
    tick(0.2);
    EXPECT_TRUE(start.isInteractable());
}

// The four labels stand on the flange on START, REVIEW and the entries; on an entry its
// label is marked and its line highlighted (the bolt count has the keypad's first-bolt
// marker instead).
TEST(DizReviewLabels, StandOnTheFlangeAndMarkTheDimensionBeingEntered) {
    // This test builds a second controller on the rig's model and dimensions, because it needs its
    // own flange nodes and a label view it can read back.
    testsupport::DizRig rig;
    testsupport::LabelsView view;
    platform::Node flange{QStringLiteral("DistancesLines")};
    DIZ::ReviewController::Flange parts;
    parts.DistancesLines = &flange;
    // The loop goes over pointers to the members of parts, so each new child node is stored in the
    // struct itself. This has to be done before parts is passed to the controller.
    for (auto* anchor : {&parts.S2M, &parts.C2M, &parts.MotorDiameter, &parts.Bolts})
        *anchor = flange.addChild(QStringLiteral("Anchor"));
    for (auto* highlight :
         {&parts.S2MHighlight, &parts.C2MHighlight, &parts.MotorDiameterHighlight})
        *highlight = flange.addChild(QStringLiteral("Highlight"));
    DIZ::ReviewController review(&rig.model(), &rig.dims, parts, &view.labels);
    rig.Start();
    review.Start();

    struct Case {
        V view;
        bool shown;
        const char* marked;
    };
    // An empty marked text means that no label is being entered; it equals none of the four names,
    // so every row is then expected unmarked.
    const Case cases[] = {
        {V::START, true, ""},      {V::S2_M, true, "S2M"},
        {V::C2_M, true, "C2M"},    {V::MOTOR_DIAMETER, true, "MotorDiameter"},
        {V::BOLTS, true, "Bolts"}, {V::TOLERANCE, false, ""},
        {V::REVIEW, true, ""},     {V::DIALS9_OCLOCK, false, ""},
    };
    const struct {
        const char* label;
        platform::Node* highlight;
    } dimensions[] = {{"S2M", parts.S2MHighlight},
                      {"C2M", parts.C2MHighlight},
                      {"MotorDiameter", parts.MotorDiameterHighlight},
                      {"Bolts", nullptr}};
    for (const Case& c : cases) {
        rig.model().SetActiveView(c.view);
        for (const auto& d : dimensions) {
            SCOPED_TRACE(testing::Message() << int(c.view) << " " << d.label);
            const auto row = view.row(QLatin1String(d.label));
            // A missing row must end the test here, because the lines below dereference it.
            ASSERT_TRUE(row);
            const bool entered = QLatin1String(d.label) == QLatin1String(c.marked);
            EXPECT_EQ(row->shown, c.shown);
            EXPECT_EQ(row->marked, entered);
            if (d.highlight) {
                EXPECT_EQ(d.highlight->active(), entered);
            }
        }
    }

    // The table ends on DIALS9_OCLOCK, where the labels are hidden, yet their rows still give the
    // new texts and scales.
    rig.dims.SetS2M(1001);
    rig.dims.SetNumberOfBolts(12);
    rig.model().SetUnitSystem(UnitSystem::IMPERIAL);
    EXPECT_EQ(view.row(QStringLiteral("S2M"))->value, QStringLiteral("39.41"));
    EXPECT_EQ(view.row(QStringLiteral("C2M"))->value, QStringLiteral("?"));
    EXPECT_EQ(view.row(QStringLiteral("Bolts"))->value, QStringLiteral("12"));
    // The motor diameter was not set here, so the 0.8 comes from the unit system and not from the
    // length of the text. The bolt count keeps full size.
    EXPECT_DOUBLE_EQ(view.row(QStringLiteral("MotorDiameter"))->scale, 0.8);
    EXPECT_DOUBLE_EQ(view.row(QStringLiteral("Bolts"))->scale, 1.0);
}

}  // namespace
