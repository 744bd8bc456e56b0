// The vertical live alignment screen: the boxes and check mark from the readings while
// its scene is active, a missing value, and the camera and model swapped in and back.
#include <gtest/gtest.h>

#include <limits>

#include "calc/diz/DizMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "diz/AlignmentController.h"
#include "platform/Node.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/QtPrinters.h"
#include "view/Cameras.h"

namespace {

using DIZ::AlignmentController;
// Stands for a missing live value, which the box shows as "?".
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Runs the controller against a real scene model but with live values set by hand, so each test
// decides what a reading contains and when it arrives.
struct Live : ::testing::Test {
    struct Values : AlignmentController::Live {
        // The angle comes first and the offset second, the order in which reading() fills them.
        std::pair<float, float> values{0, 0};
        std::pair<float, float> Read() const override { return values; }
    };

    Live() {
        // The navigators are registered before the scene starts, the same order as in DizRig.
        Navigators::RegisterAll();
        scene.Start();
        scene.model.SetUnitSystem(UnitSystem::METRIC);
        scene.model.SetToleranceLevel(1);
        cameras.MainCameraAnchor = &anchor;
        // The two camera positions differ, so the anchor's position tells which one was applied
        // last.
        startPos.setPosition({12, 20, 38});
        camPos.setPosition({9, 17, 20});
        live.InitializeScene();
        live.Start();
    }
    void setState(SceneState state) {
        live.GetScene()->SetSceneState(state);
        // Update by hand after the state change, so the controller has handled the new state
        // before the next check.
        live.UpdateUI();
    }
    // A new M reading with these live values (slope, mm).
    void reading(float angle, float offset) {
        values.values = {angle, offset};
        // The signal is only the trigger. Its argument stays 0 in every call, while the boxes show
        // what Read() returns, so the values must be stored before it is emitted.
        Q_EMIT scene.model.SensorDataM()->OnYChanged(0);
    }
    // The result is dereferenced unchecked, so the name must be that of an existing box.
    ResultErrorBox& box(const char* name) { return *live.box(QString::fromLatin1(name)); }

    DizMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_diz"), &dims};
    Values values;
    Cameras cameras;
    platform::Node anchor{QStringLiteral("MainCameraAnchor")};
    platform::Node backPlate{QStringLiteral("BackPlate")};
    platform::Node cylinder{QStringLiteral("Cylinder")};
    platform::Node startTarget{QStringLiteral("StartCamTarget")};
    platform::Node startPos{QStringLiteral("StartCamPos")};
    platform::Node camTarget{QStringLiteral("CamTarget")};
    platform::Node camPos{QStringLiteral("CamPos")};
    // Declared last because it takes the addresses of the members above: it is built after them
    // and destroyed before them. The objects are all plain nodes, so a wrong order here would
    // still compile.
    AlignmentController live{&scene.model, &values, &cameras,
                             AlignmentController::Objects{&backPlate, &cylinder, &startTarget,
                                                          &startPos, &camTarget, &camPos}};
};

TEST_F(Live, BoxesAndCheckMarkFollowTheReadingsWhileTheSceneIsActive) {
    setState(SceneState::Entering);
    reading(0.01f, 0.5f);
    // Entering is not yet active: the labels wait for the first reading after.
    EXPECT_EQ(box("OffsetErrorBox").text(), QString());
    setState(SceneState::Active);
    struct Case {
        float angle, offset;
        const char* offsetBand;
        const char* offsetIcon;
        bool check;
    };
    // The angle stays within tolerance throughout, so the offset alone decides the check mark. For
    // example, -0.05 is within and gets the negative icon, while 0.10 falls in the next band and
    // clears the mark.
    for (const Case& c : {Case{0.0005f, -0.05f, "Within", "WithinNegative", true},
                          Case{0.0005f, 0.10f, "OneTol", "OutsidePositive", false},
                          // A missing value is neutral and never within.
                          Case{0.0005f, NaN, "", "", false}}) {
        SCOPED_TRACE(c.offset);
        reading(c.angle, c.offset);
        EXPECT_EQ(box("OffsetErrorBox").band(), QString::fromLatin1(c.offsetBand));
        EXPECT_EQ(box("OffsetErrorBox").icon(), QString::fromLatin1(c.offsetIcon));
        EXPECT_EQ(box("AngleErrorBox").band(), QStringLiteral("Within"));
        EXPECT_EQ(live.checkmark(), c.check);
        EXPECT_EQ(live.remeasureButton()->Guided(), c.check);
    }
    // The last case left the offset missing. This text also serves as the marker for the check
    // after leaving.
    EXPECT_EQ(box("OffsetErrorBox").text(), QStringLiteral("?"));
    EXPECT_EQ(box("AngleErrorBox").perDist(), QStringLiteral("/100"));

    // Readings after leaving change nothing.
    setState(SceneState::Exiting);
    setState(SceneState::Idle);
    // A valid offset would replace the "?" if the controller still listened.
    reading(0.0005f, -0.05f);
    EXPECT_EQ(box("OffsetErrorBox").text(), QStringLiteral("?"));
}

// No reading is sent here: the state changes alone do the swapping.
TEST_F(Live, EnteringSwapsTheModelAndCameraAndLeavingPutsThemBack) {
    setState(SceneState::Entering);
    EXPECT_TRUE(live.alignmentPanel());
    EXPECT_FALSE(backPlate.active());
    EXPECT_TRUE(cylinder.active());
    EXPECT_EQ(cameras.CurrentCameraTarget, &camTarget);
    EXPECT_EQ(anchor.position(), camPos.position());
    // Exiting is enough to put everything back, without waiting for Idle.
    setState(SceneState::Exiting);
    EXPECT_FALSE(live.alignmentPanel());
    EXPECT_FALSE(live.checkmark());
    EXPECT_TRUE(backPlate.active());
    EXPECT_FALSE(cylinder.active());
    EXPECT_EQ(cameras.CurrentCameraTarget, &startTarget);
    // The anchor goes to the start position node. The fixture never placed it there, so this is
    // not a remembered position.
    EXPECT_EQ(anchor.position(), startPos.position());
}

}  // namespace
