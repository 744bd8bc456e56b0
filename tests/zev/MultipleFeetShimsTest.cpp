// The shims of a machine on three to five foot pairs: the group, its labels and boxes on
// the normal and the turned screen from scripted results, the menu and its return to the
// shims screen, leaving the screen, and the flip on the fixed-step clock round the
// packaged scene's longer machine.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "platform/FrameLoop.h"
#include "platform/SceneLoader.h"
#include "tests/support/AllNavigators.h"
#include "view/Cameras.h"
#include "view/SceneObjects.h"
#include "view/ViewComposition.h"
#include "zev/MultipleFeetShimsHandlerScript.h"
#include "zev/ShimsController.h"

namespace {

using ZEV::ShimsController;
using Handler = ZEV::MultipleFeetShimsHandlerScript;
using V = AppModel::ViewId;

struct MultipleFeetShims : ::testing::Test {
    MultipleFeetShims() {
        Navigators::RegisterAll();
        scene.Start();
        scene.model.SetUnitSystem(UnitSystem::METRIC);
        shims.InitializeScene();
        shims.Start();
    }
    struct Values : ShimsController::Results {
        ShimsController::Values Read() const override { return {1, 1, 0.1f, 0.2f}; }
    };
    // The multiple-feet results as the test sets them.
    struct Feet : Handler::Results {
        float FootValue(int k) const override { return values.at(size_t(k)); }
        int Arrow(bool rear) const override { return rear ? rearArrow : frontArrow; }
        std::vector<float> values{0.40f, 0.70f, 1.00f, 1.30f, 1.60f};
        int frontArrow = 1, rearArrow = 2;
    };
    AppModel& model() { return scene.model; }
    Handler& handler() { return shims.multipleFeetShims(); }
    void enter() {
        shims.GetScene()->SetSceneState(SceneState::Active);
        model().SetActiveScene(shims.GetScene());
        shims.UpdateUI();
    }
    void open(int pairs) {
        model().MultiFeetAmount = pairs;
        enter();
        handler().OpenMultiFeetResult();
        shims.UpdateUI();
    }
    QStringList labels() {
        QStringList all;
        for (const auto& l : handler().labels()->Feet())
            all << l.text;
        return all;
    }
    QStringList arrows() {
        QStringList all;
        for (const auto& b : handler().boxes()->Feet())
            all << b.arrowName;
        return all;
    }

    platform::Node group;
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    Values values;
    Feet feet;
    ShimsController shims{&scene.model, &group, values, nullptr, nullptr, feet};
};

}  // namespace

TEST_F(MultipleFeetShims, EachPairHasItsLabelAndTheTurnedScreenShowsTheLastFirst) {
    open(3);
    EXPECT_EQ(handler().group(), "SixFeetShimsGroup");
    EXPECT_TRUE(handler().isShown(QStringLiteral("SixFeetLabelHolder")));
    EXPECT_EQ(labels(), (QStringList{"0.40", "0.70", "1.00"}));
    EXPECT_TRUE(handler().MultiFeetResultShown());
    EXPECT_TRUE(handler().isShown(QStringLiteral("FlipScreenButtonMultiFeet")));
    for (const char* gone :
         {"RegularUI", "FlipScreenButton", "ConfigurationButton", "F1Label", "F2Label"})
        EXPECT_FALSE(shims.isShown(QLatin1String(gone))) << gone;
    EXPECT_FALSE(shims.UIVisible());
    EXPECT_FALSE(group.active());

    model().ScreenFlipped = true;
    handler().OpenMultiFeetResult();
    EXPECT_EQ(labels(), (QStringList{"1.00", "0.70", "0.40"}));

    for (int pairs : {4, 5}) {
        model().MultiFeetAmount = pairs;
        handler().OpenMultiFeetResult();
        EXPECT_EQ(handler().group(), pairs == 4 ? "EightFeetShimsGroup" : "TenFeetShimsGroup");
        EXPECT_EQ(labels().size(), pairs);
    }
}

// The front pair shows the front foot's arrow; every other pair the rear foot's size,
// pointing the way its own value does; a spacing not entered gives "?" and no arrow.
TEST_F(MultipleFeetShims, APairsArrowFollowsTheSignOfItsOwnValue) {
    feet.frontArrow = -3;
    feet.rearArrow = 2;
    feet.values = {-0.9f, 0.7f, -0.3f, NAN};
    open(4);
    EXPECT_EQ(arrows(), (QStringList{"Add", "RemoveMedium", "AddMedium", ""}));
    EXPECT_EQ(labels(), (QStringList{"0.90", "0.70", "0.30", "?"}));
}

TEST_F(MultipleFeetShims, TheMenuGoesToTheSpacingsAndTheShimsOpenOnReturn) {
    enter();
    handler().OpenMultipleFeet();
    EXPECT_TRUE(handler().isShown(QStringLiteral("MultipleFeetMenu")));
    handler().SetToggle(0, true);
    handler().CloseMultipleFeet();
    EXPECT_EQ(model().MultiFeetAmount, 3);
    EXPECT_EQ(model().activeView(), V::MultiFeet1);
    EXPECT_EQ(model().previousView(), V::M2_F);
    EXPECT_TRUE(model().returnToShimsFromNumpad);
    EXPECT_TRUE(handler().OpenMultiFootResultAfterNumpad);
    EXPECT_FALSE(handler().isShown(QStringLiteral("MultipleFeetMenu")));

    // Back on the shims screen once its camera has come to rest.
    shims.GetScene()->SetSceneState(SceneState::Transitioning);
    model().SetActiveScene(shims.GetScene());
    shims.UpdateUI();
    EXPECT_TRUE(handler().OpenMultiFootResultAfterNumpad);
    EXPECT_FALSE(shims.UIVisible());
    enter();
    EXPECT_FALSE(handler().OpenMultiFootResultAfterNumpad);
    EXPECT_EQ(handler().group(), "SixFeetShimsGroup");
    for (const char* gone : {"ConfigurationButton", "F1Models", "F2Models"})
        EXPECT_FALSE(shims.isShown(QLatin1String(gone))) << gone;

    // Back to the two feet.
    handler().ReturnFromMultiFeet();
    EXPECT_EQ(model().MultiFeetAmount, 2);
    EXPECT_FALSE(handler().MultiFeetResultShown());
    EXPECT_TRUE(handler().group().isEmpty());
    for (const char* back : {"RegularUI", "ConfigurationButton", "F1Models", "F1Label"})
        EXPECT_TRUE(shims.isShown(QLatin1String(back))) << back;
    EXPECT_TRUE(shims.UIVisible());
}

TEST_F(MultipleFeetShims, ACancelledSpacingEntryOpensNothingOnTheNextVisit) {
    enter();
    handler().OpenMultipleFeet();
    handler().SetToggle(0, true);
    handler().CloseMultipleFeet();
    model().SetActiveScene(nullptr);  // off to the keypad
    shims.UpdateUI();
    // The keypad's cancel goes back to two foot pairs; later the shims are visited again.
    model().MultiFeetAmount = 2;
    model().SetActiveView(V::SHIMS);
    enter();
    EXPECT_FALSE(handler().OpenMultiFootResultAfterNumpad);
    EXPECT_FALSE(handler().MultiFeetResultShown());
    EXPECT_TRUE(shims.UIVisible());
}

TEST_F(MultipleFeetShims, LeavingHidesTheShimsButKeepsThePairs) {
    open(5);
    model().SetActiveScene(nullptr);
    shims.UpdateUI();
    EXPECT_FALSE(handler().MultiFeetResultShown());
    EXPECT_TRUE(handler().group().isEmpty());
    EXPECT_TRUE(shims.isShown(QStringLiteral("RegularUI")));
    EXPECT_EQ(model().MultiFeetAmount, 5);
    // The alignment button hides them before it goes on.
    open(3);
    shims.OnAlignmentButtonPressed();
    EXPECT_FALSE(handler().MultiFeetResultShown());
}

namespace {

// The flips round the packaged scene's machines.
struct MultipleFeetFlip : MultipleFeetShims {
    MultipleFeetFlip() {
        root = platform::SceneLoader::load(QStringLiteral("vy_zev"));
        SceneObjects::SetRoot(root.get());
        ViewComposition::BindCameras(rig, root.get());
        camera = Handler::Camera::FromScene(root.get());
        handler().SetCamera(&rig, camera);
    }
    ~MultipleFeetFlip() override { SceneObjects::SetRoot(nullptr); }
    void step(int count) {
        for (int i = 0; i < count; ++i)
            platform::FrameLoop::instance().tick(platform::FrameLoop::kFixedDeltaTime);
    }
    std::unique_ptr<platform::Node> root;
    Cameras rig;
    Handler::Camera camera;
};

bool near(const QVector3D& a, const QVector3D& b) {
    return (a - b).length() < 1e-3f;
}

}  // namespace

TEST_F(MultipleFeetFlip, TheSceneHoldsTheCameraPlaces) {
    for (platform::Node* node :
         {camera.CamTargetStandardEngine.data(), camera.CamPosStandardEngine.data(),
          camera.CamTargetSixFeetEngine.data(), camera.CamPosSixFeetEngine.data(),
          camera.CamTargetLongEngine.data(), camera.CamPosLongEngine.data()})
        EXPECT_NE(node, nullptr);
    ASSERT_TRUE(camera.FlippedViewTransitionStandardEngine);
    ASSERT_TRUE(camera.FlippedViewTransitionLargeEngine);
    // The three-pair machine is seen from its own place, the anchor's z turned with the
    // screen.
    open(3);
    EXPECT_EQ(rig.CurrentCameraTarget, camera.CamTargetSixFeetEngine);
    EXPECT_TRUE(near(rig.MainCameraAnchor->position(), camera.CamPosSixFeetEngine->position()));
    model().ScreenFlipped = true;
    model().MultiFeetAmount = 4;
    handler().OpenMultiFeetResult();
    const QVector3D longPos = camera.CamPosLongEngine->position();
    EXPECT_EQ(rig.CurrentCameraTarget, camera.CamTargetLongEngine);
    EXPECT_TRUE(
        near(rig.MainCameraAnchor->position(), QVector3D(longPos.x(), longPos.y(), -longPos.z())));
}

TEST_F(MultipleFeetFlip, AFlipTakesLongerRoundALongerMachine) {
    struct Case {
        int pairs;
        double seconds;
    };
    for (const Case c : {Case{3, 1.5}, Case{5, 1.9}}) {
        SCOPED_TRACE(c.pairs);
        model().ScreenFlipped = false;
        open(c.pairs);
        model().ScreenFlipped = true;
        shims.OnScreenFlip();
        EXPECT_TRUE(handler().group().isEmpty());
        const int steps = int(std::lround(c.seconds / platform::FrameLoop::kFixedDeltaTime));
        const platform::Spline& path = c.pairs > 3 ? *camera.FlippedViewTransitionLargeEngine
                                                   : *camera.FlippedViewTransitionStandardEngine;
        step(steps - 3);
        EXPECT_FALSE(near(rig.MainCameraAnchor->position(), path.positionAt(1.0)));
        // Round to the turned side of the path, then a tenth of a second before the redraw.
        step(3);
        EXPECT_TRUE(near(rig.MainCameraAnchor->position(), path.positionAt(1.0)));
        EXPECT_TRUE(handler().Flipping());
        EXPECT_TRUE(handler().group().isEmpty());
        step(8);
        EXPECT_FALSE(handler().Flipping());
        EXPECT_FALSE(handler().group().isEmpty());
        EXPECT_FALSE(shims.Flipping());
        // The boxes of the turned screen, the labels last pair first.
        EXPECT_EQ(labels().first(), c.pairs == 3 ? "1.00" : "1.60");
        EXPECT_EQ(labels().last(), "0.40");
    }
}
