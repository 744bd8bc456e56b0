// The horizontal view registry: its descriptors, their limits and where a confirmed
// entry goes, through the real confirm commands.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/dispatch/CommandData.h"
#include "core/formats/ValueFormats.h"
#include "platform/Node.h"
#include "tests/support/AllNavigators.h"
#include "zev/ViewController.h"

namespace {

using V = AppModel::ViewId;
using ID = Actions::ID;

// Connects the registry to the context before the scene starts. The views member is declared
// before the scene, so it is still alive while the scene is being destroyed.
struct Registry : ::testing::Test {
    Registry() {
        Navigators::RegisterAll();
        scene.context.SetViews(&views);
        scene.Start();
        views.Start();
    }

    // Enters a value the way a user does: opens the view, fills the numpad text and confirms, with
    // both steps sent through Context::DoAction. The confirm command can be replaced to test the
    // other way out.
    void enter(V view, const char* text, ID confirm = ID::ConfirmNumpad) {
        Context::DoAction(ID::changeView, CommandData::FromView(view));
        scene.model.SetCurrentNumpadInput(QString::fromLatin1(text));
        Context::DoAction(confirm);
    }

    ZevMachineDimensionsModel dims;
    platform::Node root{QStringLiteral("root")};
    ZEV::ViewController views{&dims, ZEV::ViewController::Targets::FromScene(root)};
    AppScene scene{QStringLiteral("vy_zev"), &dims};
};

// The constructor makes no descriptors, so a lookup before Start() gives null, even for a view
// that has one later.
TEST_F(Registry, MakesItsDescriptorsOnStartOnly) {
    ZevMachineDimensionsModel other;
    ZEV::ViewController fresh(&other, {});
    EXPECT_EQ(fresh.GetScreen(V::START), nullptr);
    fresh.Start();
    EXPECT_EQ(fresh.Count(), 43);
}

TEST_F(Registry, DescriptorKindsAndLimits) {
    struct Case {
        V view;
        const char* type;
        double min;
        bool negatives;
        bool mils;
    };
    // The lower limit and the sign are separate rules: SS has a minimum of -9999 and still allows
    // no negative entry, while C2_M has the same minimum and does allow one.
    const Case cases[] = {
        {V::S2_M, "DistanceInputScreen", 10, false, false},
        {V::SS, "DistanceInputScreen", -9999, false, false},
        {V::C2_M, "DistanceInputScreen", -9999, true, false},
        {V::MultiFeet5, "DistanceInputScreen", -9999, false, false},
        {V::TOHA, "ValueInputScreen", -9999, true, true},
        {V::TOVF2_S, "ValueInputScreen", -9999, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.view));
        // Both input descriptor types are reached through InputScreen. The cast gives null for
        // other kinds of screen, and the assertion then ends the test before the pointer is used.
        auto* screen = dynamic_cast<InputScreen*>(views.GetScreen(c.view));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->TypeName(), QLatin1String(c.type));
        EXPECT_EQ(screen->MinValue(), c.min);
        EXPECT_EQ(screen->MaxValue(), 9999);
        EXPECT_EQ(screen->allowNegative, c.negatives);
        EXPECT_EQ(screen->DisplayMils, c.mils);
    }
    EXPECT_EQ(views.GetScreen(V::DIALS12_OCLOCK)->TypeName(), "DialGuideScreen");
    EXPECT_EQ(views.GetScreen(V::FEET_LOCK_ADJUST)->TypeName(), "ResultScreen");
    EXPECT_EQ(views.GetScreen(V::SOFT_FOOT3)->TypeName(), "MenuScreen");
    // These views have no descriptor, so callers of GetScreen must be ready for null.
    for (V none : {V::UNDEFINED, V::CONFIGURATION, V::BOLTS, V::MOTOR_DIAMETER})
        EXPECT_EQ(views.GetScreen(none), nullptr) << int(none);
}

TEST_F(Registry, ActiveAndPreviousFollowTheModel) {
    scene.model.SetActiveView(V::CONFIGURATION);
    EXPECT_EQ(views.GetActive(), nullptr);
    EXPECT_EQ(views.GetActiveInputScreen(), nullptr);
    EXPECT_FALSE(views.ActiveNumpadScreen());
    views.changeToView(V::C2_M);
    EXPECT_EQ(scene.model.activeView(), V::C2_M);
    EXPECT_EQ(views.GetActive(), views.GetScreen(V::C2_M));
    // The view before this one was CONFIGURATION, which has no descriptor, so the previous screen
    // is null although there was a previous view.
    EXPECT_EQ(views.GetPrevious(), nullptr);
    const auto numpad = views.ActiveNumpadScreen();
    ASSERT_TRUE(numpad);
    EXPECT_TRUE(numpad->distanceInput);
    views.changeToView(V::TOVO);
    ASSERT_TRUE(views.ActiveNumpadScreen());
    EXPECT_FALSE(views.ActiveNumpadScreen()->distanceInput);
    EXPECT_TRUE(views.ActiveNumpadScreen()->DisplayMils);
    views.ReturnToStart();
    EXPECT_EQ(scene.model.activeView(), V::START);
    EXPECT_EQ(views.GetPrevious(), views.GetScreen(V::TOVO));
}

TEST_F(Registry, SpacerShaftEntriesMoveTheCouplingCentre) {
    enter(V::SS, "200");
    EXPECT_EQ(dims.SS(), 200.0f);
    // SS alone does not place the coupling centre, which stays NaN until SS2M is known too.
    EXPECT_TRUE(std::isnan(dims.C2M()));
    enter(V::SS2M, "300");
    // The centre lies half the spacer length beyond SS2M: 300 + 200 / 2 = 400.
    EXPECT_EQ(dims.C2M(), 400.0f);
    enter(V::S2_M, "512");
    EXPECT_EQ(dims.S2M(), 512.0f);
    // A foot-pair spacing takes no sign: a negative one leaves the spacing it had.
    enter(V::MultiFeet3, "40");
    EXPECT_EQ(dims.MultiFeet3(), 40.0f);
    enter(V::MultiFeet3, "-40");
    EXPECT_EQ(dims.MultiFeet3(), 40.0f);
    // With no earlier spacing to keep, the refused entry leaves the value unset and not at 0.
    enter(V::MultiFeet1, "-5");
    EXPECT_TRUE(std::isnan(dims.MultiFeet1()));
}

TEST_F(Registry, TargetValuesGoToTheRunningModelsRecords) {
    // The typed angle is divided by this static distance, so the test sets it itself: 0.05 per 100
    // mm is stored as the slope 0.0005. Offsets and foot values are stored as typed.
    AngleErrorFormat::SetAnglePerMetricDistance(100);
    enter(V::TOHA, "0.05");
    EXPECT_NEAR(scene.targetValuesCoupling.HorizontalAngle(), 0.0005f, 1e-9f);
    enter(V::TOVO, "0.12");
    EXPECT_NEAR(scene.targetValuesCoupling.VerticalOffset(), 0.12f, 1e-7f);
    enter(V::TOHF2_S, "-0.3");
    EXPECT_NEAR(scene.targetValuesFeet.HorizontalFootS2(), -0.3f, 1e-7f);
    // Set beforehand, so that the NaN below shows the empty entry clearing a value and not one
    // that was never there.
    scene.targetValuesCoupling.SetVerticalAngle(0.001f);
    enter(V::TOVA, "", ID::ConfirmNumpadAndReturn);
    EXPECT_TRUE(std::isnan(scene.targetValuesCoupling.VerticalAngle()));
}

// The RESULT screen takes the node "Target" below "start" as its camera target. S2_M finds nothing
// for itself in this small tree and gets null.
TEST_F(Registry, CameraTargetsComeFromTheScene) {
    platform::Node scene3d(QStringLiteral("root"));
    auto* start = new platform::Node(QStringLiteral("start"), &scene3d);
    auto* target = new platform::Node(QStringLiteral("Target"), start);
    ZevMachineDimensionsModel other;
    // The descriptors hold plain pointers to the nodes, so the tree is declared first and outlives
    // the registry.
    ZEV::ViewController placed(&other, ZEV::ViewController::Targets::FromScene(scene3d));
    placed.Start();
    EXPECT_EQ(placed.GetScreen(V::RESULT)->Target(), target);
    EXPECT_EQ(placed.GetScreen(V::S2_M)->Target(), nullptr);
}

}  // namespace
