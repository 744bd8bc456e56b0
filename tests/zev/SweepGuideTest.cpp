/*
 * Drives the sweep guide panel and its dissolving disc over bare scene nodes, and checks what the
 * panel shows, how far the disc is filled and how far the rigs are turned. The fixture builds the
 * nodes, hands them to the popup and calls Start; a test then sets the panel active before it
 * starts the routine. Time passes through steps(), which ticks the shared frame loop by its fixed
 * step, so progress and angle can be worked out from the number of steps.
 */
#include "zev/guides/SweepGuidePopup.h"

#include <QSignalSpy>

#include "platform/FrameLoop.h"
#include "tests/view/ViewFixture.h"
#include "view/Cameras.h"

using Popups::SweepGuidePopup;

namespace {

class SweepGuide : public viewtest::RecordedScene {
protected:
    void SetUp() override {
        RecordedScene::SetUp();
        parts.sweepPopup = root.addChild("Panel");
        parts.sweepPopup->setActive(false);
        parts.rigM = root.addChild("RigM");
        parts.rigS = root.addChild("RigS");
        parts.WhiteDisc = root.addChild("WhiteDisc");
        parts.discFlip = root.addChild("DiscFlip");
        parts.discFlip->setActive(false);
        parts.discObject = parts.discFlip->addChild("Disc");
        guide = std::make_unique<SweepGuidePopup>(&model(), &rig, parts);
        guide->Start();
    }
    // The fixed steps of the hand-driven clock, one frame each.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            platform::FrameLoop::instance().tick(platform::FrameLoop::kFixedDeltaTime);
    }

    // The popup is declared last and so destroyed first, while the nodes and the rig it points to
    // are still alive.
    platform::Node root;
    SweepGuidePopup::Parts parts;
    Cameras rig;
    std::unique_ptr<SweepGuidePopup> guide;
};

}  // namespace

TEST(DissolveDisc, TheRangeRunsToThreeQuartersAndTheDiscTurnsForTheDirection) {
    platform::Node flip;
    platform::Node* disc = flip.addChild("Disc");
    DissolveAnimatorScript d(disc, &flip);
    d.minValue = 0.1f;
    d.OnEnable();
    // Enabling hands minValue to the material but leaves dissolveValue at 0.
    EXPECT_EQ(d.dissolveValue, 0.0f);
    EXPECT_EQ(disc->material()->floatValue("_MinValue"), 0.1f);
    d.UpdateDissolveValue(1);
    EXPECT_FLOAT_EQ(d.dissolveRange(), 0.75f);
    d.UpdateDissolveValue(0.5f);
    EXPECT_FLOAT_EQ(d.dissolveRange(), 0.375f);
    d.ResetDissolveValue();
    EXPECT_EQ(d.dissolveValue, 0.1f);
    EXPECT_FLOAT_EQ(d.dissolveRange(), 0.375f);  // the material is left as it was

    // The flip node turns by a fixed -90 degrees about y. The 30 goes to the disc about z, as -30
    // for true and as +30 for false.
    d.SetDiscStartRotation(true, 30);
    EXPECT_TRUE(qFuzzyCompare(flip.localRotation(), QQuaternion::fromAxisAndAngle(0, 1, 0, -90)));
    EXPECT_TRUE(qFuzzyCompare(disc->localRotation(), QQuaternion::fromAxisAndAngle(0, 0, 1, -30)));
    d.SetDiscStartRotation(false, 30);
    EXPECT_TRUE(qFuzzyCompare(disc->localRotation(), QQuaternion::fromAxisAndAngle(0, 0, 1, 30)));
}

TEST_F(SweepGuide, ThePanelShowsTheWhiteDiscOnlyForSweepMethods) {
    // The panel on screen follows each real change of the panel flag, once.
    QSignalSpy shown(guide.get(), &SweepGuidePopup::visibleChanged);
    model().SetMeasurementMethod(methods.get(QStringLiteral("Sweep")));
    guide->SetSweepActive(true);
    EXPECT_TRUE(guide->IsVisible());
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(parts.WhiteDisc->active());
    model().SetMeasurementMethod(methods.get(QStringLiteral("TriPoint")));
    // The panel is already active, so visibleChanged stays quiet, but the call still picks up the
    // new method and hides the white disc.
    guide->SetSweepActive(true);
    EXPECT_FALSE(parts.WhiteDisc->active());
    guide->SetSweepProgressIndicatorActive(true, true, 0);
    EXPECT_TRUE(guide->progressShown());
    guide->SetSweepActive(false);
    EXPECT_FALSE(guide->IsVisible());
    EXPECT_FALSE(parts.discFlip->active());
    EXPECT_FALSE(guide->progressShown());
    EXPECT_EQ(shown.count(), 2);
}

TEST_F(SweepGuide, TheRoutineTurnsTheRigsAndFillsTheDiscOnFixedSteps) {
    guide->loopLength = 1;  // one degree: 50 fixed steps at 1 degree per second
    guide->startDelay = 1;
    guide->endDelay = 1;
    guide->repeat = false;
    guide->SetSweepActive(true);
    guide->StartSweepGuideRoutine(-30, true);
    EXPECT_TRUE(parts.discFlip->active());
    steps(10);  // still in the start delay
    EXPECT_FLOAT_EQ(guide->progress(), 0.0f);
    EXPECT_NEAR(guide->angle(), -30, 1e-4);
    // This makes 75 steps: 50 for the start delay of 1 s and 25 of the turn's 50, hence half.
    steps(40 + 25);
    EXPECT_NEAR(guide->progress(), 0.5f, 0.03f);
    EXPECT_NEAR(guide->sweepProgressIndicator().dissolveRange(), guide->progress() * 0.75f, 1e-5);
    EXPECT_NEAR(parts.rigS->localEulerAngles().x(), guide->angle(), 1e-3);
    // Step 105 is past the turn's end at step 100 and within the end delay; -30 plus one degree
    // gives -29.
    steps(30);
    EXPECT_FLOAT_EQ(guide->progress(), 1.0f);
    EXPECT_FLOAT_EQ(guide->sweepProgressIndicator().dissolveRange(), 0.75f);
    EXPECT_NEAR(guide->angle(), -29, 1e-3);
    // Without repeat it stays at the end.
    steps(200);
    EXPECT_FLOAT_EQ(guide->progress(), 1.0f);
}

TEST_F(SweepGuide, ItRepeatsFromTheStartAndStopsWithThePanel) {
    guide->loopLength = 0.2f;
    guide->SetSweepActive(true);
    guide->StartSweepGuideRoutine(10, false);
    // A turn of 0.2 degrees takes 10 steps, so it is over by step 12. With false the angle runs
    // down, from 10 to 9.8.
    steps(12);
    EXPECT_FLOAT_EQ(guide->progress(), 1.0f);
    EXPECT_NEAR(guide->angle(), 9.8f, 1e-3);
    steps(3);  // repeated: back at the start
    EXPECT_LT(guide->progress(), 1.0f);
    guide->SetSweepActive(false);
    const float stopped = guide->angle();
    steps(50);
    EXPECT_EQ(guide->angle(), stopped);
}
