// The vertical shims screen: the shim per bolt in both unit systems, the look by the
// flange's angles alone, and the camera and unit model put back on leaving.
#include <gtest/gtest.h>

#include <limits>

#include "calc/diz/DizMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "diz/ShimsController.h"
#include "platform/Node.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/QtPrinters.h"
#include "view/Cameras.h"

namespace {

using DIZ::ShimsController;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct Shims : ::testing::Test {
    // Stands in for the calculation: Read returns whatever the test last put into values. A test
    // fills it before enter(), which makes the controller read it.
    struct Results : ShimsController::Results {
        ShimsController::Values values{0, 0, {}};
        ShimsController::Values Read() const override { return values; }
    };

    // Gives the anchor, the close-up camera and the unit clearly different poses, so a pose that
    // was not put back shows up. InitializeScene comes last, when the scene is started and the
    // camera target is set.
    Shims() {
        Navigators::RegisterAll();
        scene.Start();
        scene.model.SetUnitSystem(UnitSystem::METRIC);
        scene.model.SetToleranceLevel(1);
        cameras.MainCameraAnchor = &anchor;
        anchor.setPosition({12, 20, 38});
        anchor.setEulerAngles({10, 20, 0});
        cameras.SetCameraTarget(&startTarget);
        closeUp.setPosition({5, 13.5f, 12});
        unit.setEulerAngles({0, 0, 90});
        shims.InitializeScene();
    }
    // Sets the scene state first and then calls UpdateUI, which acts on that state.
    void enter() {
        shims.GetScene()->SetSceneState(SceneState::Entering);
        shims.UpdateUI();
    }
    void leave() {
        shims.GetScene()->SetSceneState(SceneState::Exiting);
        shims.UpdateUI();
    }

    // shims is declared last because it takes the addresses of the members above it; they are
    // built before it and destroyed after it.
    DizMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_diz"), &dims};
    Results results;
    Cameras cameras;
    platform::Node anchor{QStringLiteral("MainCameraAnchor")};
    platform::Node startTarget{QStringLiteral("StartCamTarget")};
    platform::Node shimsTarget{QStringLiteral("ShimsCamTarget")};
    platform::Node closeUp{QStringLiteral("ShimsRenderTextureCamera")};
    platform::Node unit{QStringLiteral("SensorM")};
    platform::Node small{QStringLiteral("SmallShimArrow")};
    platform::Node large{QStringLiteral("LargeShimArrow")};
    ShimsController shims{
        &scene.model, &cameras,
        ShimsController::Objects{&shimsTarget, &closeUp, nullptr, &unit, nullptr, &small, &large},
        results};
};

TEST_F(Shims, OnlyTheAnglesDecideTheLook) {
    // At tolerance level 1 an angle of 0.0005 is within and 0.0010 is not. One bad angle of the
    // two is enough to fail.
    struct Case {
        float a1, a2;
        bool within;
    };
    // Offsets play no part; a missing angle is never within.
    for (const Case& c :
         {Case{0.0005f, -0.0005f, true}, Case{0.0010f, 0, false}, Case{0, NaN, false}}) {
        SCOPED_TRACE(c.a1);
        results.values = {c.a1, c.a2, {}};
        enter();
        EXPECT_EQ(shims.checkMark(), c.within);
        EXPECT_EQ(small.active(), c.within);
        EXPECT_EQ(large.active(), !c.within);
        EXPECT_EQ(shims.alignmentButton()->Guided(), !c.within);
        // Leaving makes the next row a real entry, with its own values read again.
        leave();
    }
}

// Metric shims come in the shim format's steps, without a sign.
TEST_F(Shims, ShimsAreUnsignedInMetricAndWholeSignedMilsInImperial) {
    // In metric -0.0762 loses its sign and is shown as 0.10. In imperial it is -0.0762 / 0.0254 =
    // -3 mils, sign kept.
    results.values = {0, 0, {0.0f, -0.0762f, -0.5f}};
    enter();
    EXPECT_EQ(shims.boltList()->values(), (QStringList{"0.00", "0.10", "0.50"}));
    EXPECT_EQ(shims.boltList()->counter(), QStringLiteral("3"));
    // The unit system is changed between leaving and entering, so the list is built afresh with
    // the other format.
    leave();
    scene.model.SetUnitSystem(UnitSystem::IMPERIAL);
    enter();
    EXPECT_EQ(shims.boltList()->values().at(1), QStringLiteral("-3"));
}

TEST_F(Shims, LeavingPutsTheCameraAndTheUnitBack) {
    const QVector3D position = anchor.position();
    const QVector3D angles = anchor.eulerAngles();
    enter();
    EXPECT_EQ(cameras.CurrentCameraTarget, &shimsTarget);
    EXPECT_EQ(anchor.position(), closeUp.position());
    EXPECT_NEAR(unit.eulerAngles().y(), -90, 1e-3);
    // A repeated callback keeps the camera it came from.
    enter();
    leave();
    // Had the second enter() saved the pose again, leaving would put the anchor at the close-up's
    // {5, 13.5, 12} instead of {12, 20, 38}.
    EXPECT_EQ(cameras.CurrentCameraTarget, &startTarget);
    EXPECT_EQ(anchor.position(), position);
    // Angles are compared by distance with a small tolerance, because going through a rotation and
    // back can round them. The position is a plain copy and must match exactly.
    EXPECT_NEAR((anchor.eulerAngles() - angles).length(), 0, 1e-3);
    EXPECT_NEAR((unit.eulerAngles() - QVector3D(0, 0, 90)).length(), 0, 1e-3);
    EXPECT_FALSE(shims.shimsPanel());
    EXPECT_FALSE(shims.boltList()->shown());
}

}  // namespace
