// The start and review screen: what it shows for the model's state, its labels, and the
// soft-foot start's rotation reset.
#include <gtest/gtest.h>

#include "calc/MeasurementMethod.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/live/ScreenFilter.h"
#include "core/sensors/SensorImpl.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/LabelsView.h"
#include "zev/ILiveCameraMoves.h"
#include "zev/ReviewController.h"
#include "zev/widgets/SensorHitDisplayController.h"

namespace {

using V = AppModel::ViewId;

// Answers the controller's two questions about machine lists from plain flags, which a test may
// change at any time since the controller holds a pointer to this object.
struct Jobs : ReviewController::Jobs {
    bool session = false;
    bool folders = false;
    bool CloudSessionOpen() const override { return session; }
    bool HasLocalWorkOrderFolders() const override { return folders; }
};

// The controller gets pointers to the members declared before it and so stands last. The scene is
// made active because the panel and the lines stay hidden while the camera moves.
struct Review : ::testing::Test {
    Review() {
        Navigators::RegisterAll();
        scene.Start();
        review.InitializeScene();
        review.Start();
        review.GetScene()->SetSceneState(SceneState::Active);
    }
    // Selects n units, from 0 to 2, as the list has two places. units(1) gives QX-M7-10000 and
    // leaves the second place empty.
    void units(int n) {
        QStringList names{QString(), QString()};
        for (int i = 0; i < n; ++i)
            names[i] = QStringLiteral("QX-M7-1000%1").arg(i);
        scene.model.SetSelectedSensors(names);
    }

    ZevMachineDimensionsModel dims;
    Jobs jobs;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    ZEV::SensorHitDisplayController hitPanel{&scene.model};
    ReviewController review{&scene.model, &dims, &jobs, &hitPanel};
};

// The machine list is suggested only with an open session, local folders, two units and no work
// order yet. Two units without that lead to the distances instead, and with one unit neither is
// suggested.
TEST_F(Review, StartOffersExactlyOneMachineListButton) {
    struct Case {
        bool session, folders;
        int units;
        int workOrder;
        bool guidedList, guidedDistances;
    };
    const Case cases[] = {
        {true, true, 2, -1, true, false},   {false, false, 1, -1, false, false},
        {false, false, 2, -1, false, true}, {true, false, 2, -1, false, true},
        {true, true, 2, 4, false, true},    {true, true, 1, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.session << c.folders << c.units << c.workOrder);
        jobs.session = c.session;
        jobs.folders = c.folders;
        scene.model.CurrentWorkOrderId = c.workOrder;
        units(c.units);
        // The view is set last, when all the inputs of the case are in place.
        scene.model.SetActiveView(V::START);
        EXPECT_TRUE(review.reviewPanel());
        EXPECT_EQ(review.guidedMachineListButton(), c.guidedList);
        // Each button exists in a guided and a plain form, and exactly one of the two must show.
        EXPECT_EQ(review.machineListButton(), !c.guidedList);
        EXPECT_EQ(review.enterDistancesGuidedButton(), c.guidedDistances);
        EXPECT_EQ(review.enterDistancesUnGuidedButton(), !c.guidedDistances);
        EXPECT_TRUE(review.configurationButton());
        EXPECT_FALSE(review.startMeasurementButton() || review.softFootButton());
        // Work order ids count from 0; -1 means that none is open.
        EXPECT_EQ(review.woSymbol(), c.workOrder >= 0);
    }
}

TEST_F(Review, StartMeasurementFollowsTheLaser) {
    scene.model.SetActiveView(V::REVIEW);
    EXPECT_FALSE(review.startMeasurementButton());
    // Soft foot and configuration do not need the laser, so they are offered before it hits.
    EXPECT_TRUE(review.softFootButton() && review.configurationButtonReview());
    EXPECT_FALSE(review.machineListButton() || review.enterDistancesUnGuidedButton());
    // No view change follows, so the button must react to the laser alone, in both directions.
    scene.model.SetLaserHit(true);
    EXPECT_TRUE(review.startMeasurementButton());
    scene.model.SetLaserHit(false);
    EXPECT_FALSE(review.startMeasurementButton());
}

// The live screen's camera moves hold the flip button back, whichever move it is, and let
// it go when they end.
TEST_F(Review, TheFlipButtonWaitsForTheLiveCamera) {
    // Stands in for the live screen, with one flag for each kind of camera move.
    struct Moves : ILiveCameraMoves {
        bool tween = false, flip = false;
        bool TweenTriggered() const override { return tween; }
        bool FlippedTransitionTriggered() const override { return flip; }
    } moves;
    // The fixture's controller has no live camera, so a second one is built on the same model; the
    // jobs, the hit panel and the labels are not needed here.
    ReviewController withLive{&scene.model, &dims, nullptr, nullptr, {}, nullptr, nullptr, &moves};
    withLive.InitializeScene();
    withLive.Start();
    scene.model.SetActiveView(V::ALIGNMENT);
    const struct {
        bool tween, flip, shown;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tween << c.flip);
        // Nothing is notified after the flags change, so the controller has to ask for them
        // whenever the button is queried.
        moves.tween = c.tween;
        moves.flip = c.flip;
        EXPECT_EQ(withLive.flipScreenButton(), c.shown);
    }
}

TEST_F(Review, PanelAndLinesWaitForTheCamera) {
    scene.model.SetActiveView(V::REVIEW);
    // Both moving states must hide the panel and the lines, since the lines would not match the
    // train until the camera has arrived.
    for (SceneState moving : {SceneState::Entering, SceneState::Transitioning}) {
        review.GetScene()->SetSceneState(moving);
        EXPECT_FALSE(review.reviewPanel());
        EXPECT_FALSE(review.measurementLines());
    }
    review.GetScene()->SetSceneState(SceneState::Active);
    EXPECT_TRUE(review.reviewPanel());
    EXPECT_TRUE(review.measurementLines());
    // The screen is not turned, so only the normal set of lines may show.
    EXPECT_FALSE(review.measurementLinesFlipped());
    scene.model.SetSpacerShaft(true);
    scene.model.SetActiveView(V::REVIEW);
    // The lines drawn are those of a train without a spacer shaft, so with one neither side shows
    // them.
    EXPECT_FALSE(review.measurementLines() || review.measurementLinesFlipped());
    scene.model.SetActiveView(V::DIALS9_OCLOCK);
    EXPECT_FALSE(review.reviewPanel());
}

TEST_F(Review, LabelsFollowTheDistancesAndTheUnits) {
    // A distance not entered yet reads as a question mark.
    EXPECT_EQ(review.s2mText(), "?");
    dims.SetS2M(300);
    // Millimetres are shown as whole numbers, so 400.4 reads 400.
    dims.SetF2F(400.4f);
    EXPECT_EQ(review.s2mText(), "300");
    EXPECT_EQ(review.f2fText(), "400");
    EXPECT_EQ(review.labelScale(), 1.0);
    scene.model.SetUnitSystem(UnitSystem::IMPERIAL);
    // Inches get two decimals: 300 / 25.4 = 11.811, shown as 11.81.
    EXPECT_EQ(review.s2mText(), "11.81");
    // C2M was never set, and changing the unit must not turn that into a number.
    EXPECT_EQ(review.c2mText(), "?");
    EXPECT_EQ(review.labelScale(), 0.8);
}

TEST_F(Review, ANinthGenerationPairOpensAndClosesTheHitPanel) {
    const SensorStatus on = SensorStatus::SELECTED | SensorStatus::CONNECTED;
    // Announces an M and an S unit and then their statuses, M first. The M unit is always
    // connected, so only the status of the S unit varies.
    const auto pair = [&](const char* m, const char* s, SensorStatus sStatus) {
        scene.model.SetDiscoveredSensors(
            {std::make_shared<SensorImpl>(QLatin1String(m), 1, DeviceType::M, on),
             std::make_shared<SensorImpl>(QLatin1String(s), 2, DeviceType::S, sStatus)});
        scene.model.SetSensorStatuses({on, sStatus});
    };
    // The button needs ninth generation units and both of them connected: the second case fails by
    // the generation, the third because its S unit is only selected.
    const struct {
        const char *m, *s;
        SensorStatus sStatus;
        bool shown;
    } cases[] = {
        {"QX-M9-10009", "QX-S9-11009", on, true},
        {"QX-M7-10007", "QX-S7-11007", on, false},
        {"QX-M9-10009", "QX-S9-11009", SensorStatus::SELECTED, false},
    };
    for (const auto& c : cases) {
        pair(c.m, c.s, c.sStatus);
        EXPECT_EQ(review.sensorHitDisplayButton(), c.shown)
            << c.m << " S connected " << (c.sStatus == on);
    }

    pair("QX-M9-10009", "QX-S9-11009", on);
    // Opening the panel takes the button away, as the two must not be there together.
    review.OnSensorHitDisplayButtonPressed();
    EXPECT_TRUE(hitPanel.enabled());
    EXPECT_FALSE(review.sensorHitDisplayButton());
    // Open, it keeps the button away.
    pair("QX-M9-10009", "QX-S9-11009", on);
    // The pair was announced again while the panel is open, which would otherwise bring the button
    // back.
    EXPECT_FALSE(review.sensorHitDisplayButton());
    hitPanel.OnCloseButtonPress();
    EXPECT_FALSE(hitPanel.enabled());
    // Closing is enough to bring the button back, with no new word from the sensors.
    EXPECT_TRUE(review.sensorHitDisplayButton());
}

TEST_F(Review, SoftFootWithoutInclinometerStandsTheMUnitAtZero) {
    for (auto type : {MeasurementMethod::CLOCK_NO_INCL, MeasurementMethod::CLOCK_INCL}) {
        auto method = std::make_shared<MeasurementMethod>();
        method->Type = type;
        scene.model.SetMeasurementMethod(method);
        // The queue is shared by the whole program, so it is filled again in each round; otherwise
        // the zeros of the first round would still be there in the second.
        Calculators::ScreenFilter::mrFilterQueue() = {12.0f, 11.0f};
        review.OnSoftFootButtonPressed();
        // Without an inclinometer the two readings are replaced by seven zeros, not added to. With
        // one, the readings 12 and 11 must stay as they are.
        const QList<float> expected = type == MeasurementMethod::CLOCK_NO_INCL
                                          ? QList<float>(7, 0.0f)
                                          : QList<float>{12.0f, 11.0f};
        EXPECT_EQ(Calculators::ScreenFilter::mrFilterQueue(), expected);
        EXPECT_EQ(scene.model.activeView(), V::SOFT_FOOT1);
    }
}

// The labels stand with the lines of the side the screen shows; on an entry only the label
// of the distance being entered stands there, marked, on its arrow.
TEST(ReviewLabels, StandWithTheLinesOfTheSideShownAndMarkTheEntry) {
    // This test does without the fixture, because its controller needs lines and labels when it is
    // built, and so it repeats the setup in the same order.
    Navigators::RegisterAll();
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    testsupport::LabelsView view;
    platform::Node normal{QStringLiteral("MeasurementLines")};
    platform::Node turned{QStringLiteral("MeasurementLinesFlipped")};
    ReviewController::Lines lines;
    lines.MeasurementLines = &normal;
    lines.MeasurementLinesFlipped = &turned;
    // Each side has its own anchors under its own node, so a label can stand on an arrow of the
    // side that is shown.
    for (size_t i = 0; i < lines.anchors.size(); ++i) {
        lines.anchors[i] = normal.addChild(QStringLiteral("Anchor"));
        lines.anchorsFlipped[i] = turned.addChild(QStringLiteral("Anchor"));
    }
    // The lines are passed on only after all their anchors are filled in.
    ReviewController review{&scene.model, &dims, nullptr, nullptr, lines, &view.labels};
    scene.Start();
    review.InitializeScene();
    review.Start();
    review.GetScene()->SetSceneState(SceneState::Active);
    dims.SetM2F(250);

    // The names of the labels that should show, parted by spaces, and the one that should be
    // marked as being entered.
    struct Case {
        V view;
        bool flipped;
        const char* shown;
        const char* marked;
    };
    // An overview shows the four labels of one side. An entry such as M2_F shows only its own
    // label, on the side the screen is turned to, and SS has no label at all.
    const Case cases[] = {
        {V::REVIEW, false, "S2M C2M M2F F2F", ""},
        {V::START, true, "S2MFlipped C2MFlipped M2FFlipped F2FFlipped", ""},
        {V::S2_M, false, "S2M", "S2M"},
        {V::M2_F, false, "M2F", "M2F"},
        {V::M2_F, true, "M2FFlipped", "M2FFlipped"},
        {V::SS, false, "", ""},
        {V::DIALS9_OCLOCK, false, "", ""},
    };
    const QStringList names = {"S2M",        "C2M",        "M2F",        "F2F",
                               "S2MFlipped", "C2MFlipped", "M2FFlipped", "F2FFlipped"};
    for (const Case& c : cases) {
        // The side is set before the view, so that the view change already places the labels for
        // it.
        scene.model.ScreenFlipped = c.flipped;
        scene.model.SetActiveView(c.view);
        const QStringList shown = QString::fromLatin1(c.shown).split(u' ', Qt::SkipEmptyParts);
        for (const QString& name : names) {
            SCOPED_TRACE(testing::Message()
                         << int(c.view) << " " << c.flipped << " " << name.toStdString());
            const auto row = view.row(name);
            // The row is dereferenced below, so the test cannot go on without it.
            ASSERT_TRUE(row);
            EXPECT_EQ(row->shown, shown.contains(name));
            // The mark is compared only for labels that show; on a hidden one it is left open.
            if (row->shown) {
                EXPECT_EQ(row->marked, name == QLatin1String(c.marked));
            }
        }
        // On an entry the lines stay hidden although one label is shown, so labels and lines have
        // to be checked separately.
        const bool lineViews = c.view == V::REVIEW || c.view == V::START;
        EXPECT_EQ(normal.active(), lineViews && !c.flipped);
        EXPECT_EQ(turned.active(), lineViews && c.flipped);
    }
    // The last case shows no label, yet the turned one still has its value: values are kept up to
    // date while hidden.
    EXPECT_EQ(view.row(QStringLiteral("M2FFlipped"))->value, QStringLiteral("250"));
    scene.model.SetUnitSystem(UnitSystem::IMPERIAL);
    // The smaller scale for inches reaches hidden labels as well, even one without a distance.
    EXPECT_DOUBLE_EQ(view.row(QStringLiteral("F2F"))->scale, 0.8);
}

}  // namespace
