// The shims screen: each arrow type in its box on the normal and the turned screen, the
// check mark and the alignment buttons, what the scene states show, and the flip.
#include <gtest/gtest.h>

#include "calc/Feet.h"
#include "calc/Shim.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "platform/FrameLoop.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/ClockCase.h"
#include "view/effects/EngineSwitcherScript.h"
#include "zev/ShimsController.h"

namespace {

using ZEV::ShimsController;

// The controller reads its results from the fixture through a port, so a test sets front, rear, f1
// and f2 and refreshes the screen without any measurement behind them.
struct Shims : ::testing::Test {
    Shims() {
        Navigators::RegisterAll();
        scene.Start();
        scene.model.SetUnitSystem(UnitSystem::METRIC);
        shims.InitializeScene();
        shims.Start();
    }
    // The arrows and shims as the test sets them.
    struct Results : ShimsController::Results {
        explicit Results(const Shims* test) : test(test) {}
        // Reads the fixture's fields at every call, so a changed value shows at the next UpdateUI.
        ShimsController::Values Read() const override {
            return {test->front, test->rear, test->f1, test->f2};
        }
        const Shims* test;
    };
    // Puts the scene straight into a state without running its entry. UpdateUI comes last, since
    // it shows what the state and the active scene are at that moment.
    void enter(SceneState state = SceneState::Active) {
        shims.GetScene()->SetSceneState(state);
        scene.model.SetActiveScene(shims.GetScene());
        shims.UpdateUI();
    }

    // An arrow of 0 means no arrow, negative types add shims and positive ones remove them.
    int front = 0, rear = 0;
    float f1 = -0.42f, f2 = 0.17f;
    platform::Node group;
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    // Declared before the controller that receives it. It only stores the fixture's address here
    // and reads the fields later, when all are in place.
    Results results{this};
    ShimsController shims{&scene.model, &group, results};
};

TEST_F(Shims, ArrowsGoIntoTheBoxOfTheFoot) {
    // Indexed by arrow type plus 3: -3 gives "Add", 0 the empty name and 3 "Remove". The rear
    // foot's fixed type 1 gives "RemoveSmall".
    const char* children[] = {"Add",         "AddMedium",    "AddSmall", "",
                              "RemoveSmall", "RemoveMedium", "Remove"};
    for (int t = -3; t <= 3; ++t) {
        for (bool turned : {false, true}) {
            SCOPED_TRACE(testing::Message() << t << turned);
            front = t;
            rear = 1;
            scene.model.ScreenFlipped = turned;
            enter();
            // The boxes keep their places while the feet change over: on a turned screen the front
            // foot's arrow is found in the f2 box.
            const QString frontBox = turned ? shims.f2Arrow() : shims.f1Arrow();
            const QString rearBox = turned ? shims.f1Arrow() : shims.f2Arrow();
            EXPECT_EQ(frontBox, QString::fromLatin1(children[t + 3]));
            EXPECT_EQ(rearBox, QStringLiteral("RemoveSmall"));
            // No arrow is no result: never within.
            const bool within = t == 1 || t == -1;
            // The rear foot stays at type 1, so the front foot decides: a small arrow either way
            // is within, and everything else brings the guided alignment button instead of the
            // unguided one.
            EXPECT_EQ(shims.checkMark(), within);
            EXPECT_EQ(shims.unguidedAlignmentButton(), within);
            EXPECT_EQ(shims.guidedAlignmentButton(), !within);
        }
    }
}

TEST_F(Shims, LabelsAreUnsignedAndSwapOnATurnedScreen) {
    front = rear = 1;
    enter();
    // The sign is left to the arrow, and both values appear on a step of 0.05: -0.42 reads 0.40
    // and 0.17 reads 0.15.
    EXPECT_EQ(shims.f1Label(), QStringLiteral("0.40"));
    EXPECT_EQ(shims.f2Label(), QStringLiteral("0.15"));
    EXPECT_EQ(group.position(), QVector3D());
    // The flag and UpdateUI alone change the layout at once. The wait belongs to OnScreenFlip,
    // which has its own test.
    scene.model.ScreenFlipped = true;
    shims.UpdateUI();
    EXPECT_EQ(shims.f1Label(), QStringLiteral("0.15"));
    EXPECT_EQ(shims.f2Label(), QStringLiteral("0.40"));
    // The shift used when the node names no flipped place of its own.
    EXPECT_EQ(group.position(), QVector3D(35.33f, 0, 0));
    // A scene of other measures names the flipped place, so the shims stay under the feet.
    group.properties().insert(QStringLiteral("flippedPosition"), QVariantList{5.4, 0, 0});
    shims.UpdateUI();
    EXPECT_EQ(group.position(), QVector3D(5.4f, 0, 0));
}

// Each box says which foot it is and in which unit its shims are, turned as well.
TEST_F(Shims, BoxesNameTheirFootAndUnit) {
    // Here f1 and f2 are the boxes, not the feet, so the expected captions change places with the
    // turn while the unit depends on the unit system only.
    struct Case {
        UnitSystem units;
        bool turned;
        const char *f1, *f2, *unit;
    };
    for (const Case& c : {Case{UnitSystem::METRIC, false, "Front foot", "Rear foot", "mm"},
                          Case{UnitSystem::METRIC, true, "Rear foot", "Front foot", "mm"},
                          Case{UnitSystem::IMPERIAL, false, "Front foot", "Rear foot", "mils"}}) {
        SCOPED_TRACE(testing::Message() << c.turned << c.unit);
        scene.model.SetUnitSystem(c.units);
        scene.model.ScreenFlipped = c.turned;
        enter();
        EXPECT_EQ(shims.f1Caption(), QString::fromLatin1(c.f1));
        EXPECT_EQ(shims.f2Caption(), QString::fromLatin1(c.f2));
        EXPECT_EQ(shims.unit(), QString::fromLatin1(c.unit));
    }
}

TEST_F(Shims, SceneStatesDecideWhetherLabelsShow) {
    // Small arrows on both feet put the result within tolerance, so the check mark can follow the
    // labels. With no arrows it would be off in every state and prove nothing.
    front = rear = -1;
    const std::pair<SceneState, bool> states[] = {
        {SceneState::Entering, true}, {SceneState::Transitioning, false},
        {SceneState::Exiting, false}, {SceneState::Active, true},
        {SceneState::Idle, false},
    };
    for (const auto& [state, visible] : states) {
        SCOPED_TRACE(int(state));
        enter(state);
        EXPECT_EQ(shims.UIVisible(), visible);
        EXPECT_EQ(shims.checkMark(), visible);
        EXPECT_EQ(group.active(), visible) << "the front shims in the scene";
        // The panel itself stays through all five states. Only labels, check mark and shims come
        // and go.
        EXPECT_TRUE(shims.shimsPanel());
    }
    // The scene was left in Idle, where the check mark and shims are already off, so the panel is
    // what this step really takes away.
    scene.model.SetActiveScene(nullptr);
    shims.UpdateUI();
    EXPECT_FALSE(shims.shimsPanel());
    EXPECT_FALSE(shims.checkMark());
    EXPECT_FALSE(group.active());
}

// Both handlers are run over the same switcher through member pointers, and each has to end on the
// last of the four engines.
TEST_F(Shims, RemeasureAndResetShowTheMachineOfTwoFootPairs) {
    platform::Node root;
    EngineSwitcherScript::Parts parts;
    for (int i = 0; i < 4; ++i)
        parts.Engines.emplace_back(root.addChild(QStringLiteral("Engine%1").arg(i)));
    EngineSwitcherScript machines(std::move(parts));
    // A second controller on the same model, with no shim group, so these presses also have to
    // work when that node is null.
    ShimsController screen{&scene.model, nullptr, results, nullptr, &machines};
    for (void (ShimsController::*press)() :
         {&ShimsController::OnRemeasureButtonPressed, &ShimsController::ResetEngine}) {
        // Moves the switcher to another machine first. Otherwise the second handler would pass on
        // what the first one left.
        machines.OnValueChanged(1);
        (screen.*press)();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(machines.parts().Engines[size_t(i)]->active(), i == 3) << i;
    }
}

TEST_F(Shims, ResetEngineGoesBackToTwoFootPairs) {
    scene.model.MultiFeetAmount = 4;
    shims.ResetEngine();
    EXPECT_EQ(scene.model.MultiFeetAmount, 2);
}

// The labels go away as soon as the flip begins and return by the clock, once flipSeconds have
// passed.
TEST_F(Shims, FlipHidesTheLabelsUntilTheScreenHasTurned) {
    front = rear = 1;
    enter();
    scene.model.ScreenFlipped = true;
    shims.OnScreenFlip();
    EXPECT_FALSE(shims.checkMark());
    platform::FrameLoop::instance().tick(ShimsController::flipSeconds - 0.1);
    // A refresh in the middle of the turn must not bring the labels back early.
    shims.UpdateUI();
    EXPECT_FALSE(shims.UIVisible());
    // Now 0.1 s past the turn. No UpdateUI follows, so the timer itself has to show the labels and
    // move the shims to their turned place.
    platform::FrameLoop::instance().tick(0.2);
    EXPECT_TRUE(shims.UIVisible());
    EXPECT_TRUE(shims.checkMark());
    EXPECT_EQ(group.position(), QVector3D(35.33f, 0, 0));
}

// The screen's fakes stand in for the calculations; the calculated port must hand the
// front and the rear foot's results over in their own fields.
TEST(CalculatedShims, EachFootKeepsItsOwnResults) {
    testsupport::ClockCase c;
    // Tilted so that the two feet take different shims.
    SetMeasurementPoint(1, {-0.20f, -0.05f, 0.0f});
    const ShimsController::Values v = ShimsController::Results::Calculated().Read();
    const int front = Shim::GetShimArrow(Feet::LEFT), rear = Shim::GetShimArrow(Feet::RIGHT);
    // Equal arrows would hide a mix-up of the two fields, so the test stops here unless the feet
    // differ. The shim values below get the same check.
    ASSERT_NE(front, rear) << "feet told apart";
    EXPECT_EQ(v.frontArrow, front);
    EXPECT_EQ(v.rearArrow, rear);
    ASSERT_NE(Feet::GetF1V(), Feet::GetF2V());
    EXPECT_EQ(v.F1V, Feet::GetF1V());
    EXPECT_EQ(v.F2V, Feet::GetF2V());
}

}  // namespace
