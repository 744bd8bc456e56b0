// The enlarged live values: a tap grows them, a tap while growing is ignored, a tap
// when open shrinks them; they vanish with the small boxes and follow their order.
#include <gtest/gtest.h>

#include "core/dispatch/AppScene.h"
#include "core/live/ScreenFilter.h"
#include "core/model/SensorData.h"
#include "platform/FrameLoop.h"
#include "tests/support/AllNavigators.h"
#include "view/scenes/SampleScene.h"
#include "view/widgets/StopSigns.h"
#include "zev/ValuesInspectionAnimatorScript.h"
#include "zev/widgets/ValueSigns.h"

namespace {

using V = AppModel::ViewId;

// Starts the small values and the stop signs before the enlarged panels, which are given pointers
// to both. It leaves the model on REVIEW, so a test can tap at once.
struct Panels : ::testing::Test {
    Panels() {
        Navigators::RegisterAll();
        scene.Start();
        values.Start();
        signs.Start();
        panels.Start();
        scene.model.SetActiveView(V::REVIEW);
    }
    // Advances the frame loop in steps of 0.1 s. The small margin absorbs rounding: ten additions
    // of 0.1 give slightly less than 1.0, and without it run(1.0) would tick an eleventh time.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            platform::FrameLoop::instance().tick(0.1);
    }

    AppScene scene{QStringLiteral("vy_zev")};
    ZEV::Widgets::ValueSigns values{&scene.model};
    ViewControllers::Widgets::StopSigns signs{&scene.model};
    ValuesInspectionAnimatorScript panels{&values, &signs};
};

TEST_F(Panels, ATapGrowsAndASecondTapShrinks) {
    panels.triggerAnimation();
    EXPECT_TRUE(panels.panelsShown() && panels.AnimationTriggered());
    run(0.5);
    EXPECT_GT(panels.progress(), 0.0);
    EXPECT_LT(panels.progress(), 1.0);
    // Growth is over after 0.5 s + 0.6 s. Had this tap restarted or reversed it, the 0.6 s that
    // follow would not bring progress to 1.
    panels.triggerAnimation();  // ignored while growing
    run(0.6);
    EXPECT_EQ(panels.progress(), 1.0);
    EXPECT_FALSE(panels.AnimationTriggered());
    EXPECT_TRUE(panels.xPanelsShown());
    EXPECT_EQ(panels.panelScale(), 2.0);
    panels.triggerAnimation();
    // Shrinking is given the same 1.1 s as growing, and the panels are hidden once progress is
    // back at 0.
    run(1.1);
    EXPECT_EQ(panels.progress(), 0.0);
    EXPECT_FALSE(panels.panelsShown());
}

TEST_F(Panels, WithoutSizeChangeTheScaleStaysOne) {
    panels.changeSize = false;
    panels.triggerAnimation();
    // Stops partway on purpose: a scale that followed progress would lie below its final value
    // here.
    run(0.3);
    EXPECT_EQ(panels.panelScale(), 1.0);
}

TEST_F(Panels, TheBigTextsFollowTheSmallOnesEveryFrame) {
    panels.triggerAnimation();
    // Ten equal samples make the filtered value the same as the sample, so the expected text is
    // 0.123 rounded to two decimals.
    Calculators::ScreenFilter::syFilterQueue() = QList<float>(10, 0.123f);
    scene.model.SetLaserHitS(true);
    run(0.1);
    // The small text is asserted first, so a failure there is not mistaken for the big text
    // lagging behind.
    ASSERT_EQ(values.valueSY(), "+0.12");
    EXPECT_EQ(panels.SValueBig(), "+0.12");
    Calculators::ScreenFilter::syFilterQueue() = QList<float>(10, -0.5f);
    scene.model.SensorDataS()->SetCurrentY(-0.5f);
    run(0.1);
    EXPECT_EQ(panels.SValueBig(), "-0.50");
    EXPECT_EQ(panels.LeftLabelBig(), ValuesInspectionAnimatorScript::MBGSprite);
    // The flip is picked up on the next frame: M moves from the left label to the right one and S
    // takes its place.
    scene.model.ScreenFlipped = true;
    run(0.1);
    EXPECT_EQ(panels.LeftLabelBig(), ValuesInspectionAnimatorScript::SBGSprite);
    EXPECT_EQ(panels.RightLabelBig(), ValuesInspectionAnimatorScript::MBGSprite);
}

TEST_F(Panels, TheBigLightsFollowTheUnitsHitsWhileTheStopSignsAreAway) {
    // On the sampling screen the stop signs stand aside while both lasers hit; the
    // enlarged lights still tell each unit's hit.
    const auto sample = std::make_shared<SampleScene>(platform::AnimationCurve{}, [] {});
    sample->SetSceneState(SceneState::Active);
    scene.model.SetActiveScene(sample);
    scene.model.SetActiveView(V::DIALS9_OCLOCK);
    panels.triggerAnimation();
    scene.model.SetLaserHitM(true);
    scene.model.SetLaserHitS(true);
    scene.model.SetLaserHit(true);
    run(0.1);
    // The test depends on this. With the stop signs visible, lights that merely copied them would
    // pass as well.
    ASSERT_FALSE(signs.panelVisible());
    EXPECT_TRUE(panels.MGreenBig() && panels.SGreenBig());
    EXPECT_FALSE(panels.MRedBig() || panels.SRedBig());
    // The S unit and the combined hit are cleared while M stays on, so one light has to turn red
    // without the other.
    scene.model.SetLaserHitS(false);
    scene.model.SetLaserHit(false);
    run(0.1);
    EXPECT_TRUE(panels.MGreenBig() && panels.SRedBig());
    EXPECT_FALSE(panels.MRedBig() || panels.SGreenBig());
}

TEST_F(Panels, HidingTheBoxesClosesThePanelsAtOnce) {
    panels.triggerAnimation();
    run(1.1);
    ASSERT_TRUE(panels.panelsShown());
    // No frame is run before the checks, so the panels have to close on the view change itself and
    // not through the shrinking animation.
    scene.model.SetActiveView(V::RESULT);
    EXPECT_FALSE(values.boxesVisible());
    EXPECT_FALSE(panels.panelsShown());
    EXPECT_EQ(panels.progress(), 0.0);
    EXPECT_EQ(panels.panelScale(), 0.0);
    scene.model.SetActiveView(V::REVIEW);
    // A tap after the forced close must start growing from the beginning. An animation still
    // marked as running would make the tap be ignored.
    panels.triggerAnimation();
    EXPECT_TRUE(panels.panelsShown() && panels.AnimationTriggered());
}

}  // namespace
