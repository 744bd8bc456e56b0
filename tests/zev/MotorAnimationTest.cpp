// The motor's pose on the live screen: which level changes animate and when, how a change
// during an animation is taken in, the kept angle of an offset-only change, the planes
// posed, and the spacer shaft's coarser test. The clock is the frame loop's, ticked here.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "tests/support/AllNavigators.h"
#include "zev/MotorAnimationHandlerScript.h"

namespace {

using Levels = MotorAnimationHandlerScript::LiveLevels;

// One recorded call. The first pair of levels is where the pose comes from and the goal pair where
// it is blended to; for a plain call both pairs are equal and the blend is 0.
struct Pose {
    char plane;  // 'H' or 'V'
    bool blended;
    int a, o, aGoal, oGoal;
    float blend, anglePercent, offsetPercent;
    int a1, a2;
    // Frame loop time at the call, which lets a test measure the count-down.
    double time;
};

// Stands in for the machine and only notes what the handler asks of it, in call order across both
// planes. That order is what the tests for retraction before growth rely on.
struct RecordingPoses : MotorAnimationHandlerScript::Poses {
    std::vector<Pose> calls;
    void SetHorizontalMotorPosition(int a, int o, float ap, float op, int a1, int a2) override {
        calls.push_back({'H', false, a, o, a, o, 0, ap, op, a1, a2, now()});
    }
    void SetVerticalMotorPosition(int a, int o, float ap, float op, int a1, int a2) override {
        calls.push_back({'V', false, a, o, a, o, 0, ap, op, a1, a2, now()});
    }
    void SetHorizontalInterpolatedMotorPosition(int a, int o, int ag, int og, float f, float ap,
                                                float op, int a1, int a2) override {
        calls.push_back({'H', true, a, o, ag, og, f, ap, op, a1, a2, now()});
    }
    void SetVerticalInterpolatedMotorPosition(int a, int o, int ag, int og, float f, float ap,
                                              float op, int a1, int a2) override {
        calls.push_back({'V', true, a, o, ag, og, f, ap, op, a1, a2, now()});
    }
    static double now() { return platform::FrameLoop::instance().time(); }
    const Pose& last() const { return calls.back(); }
    // True when the most recent call is a plain pose at these levels with both percentages at 100.
    // A blended call does not count even at its goal, and the plane is not checked, so tests that
    // care compare it separately.
    bool full(int a, int o) const {
        return !calls.empty() && !last().blended && last().a == a && last().o == o &&
               last().anglePercent == 100 && last().offsetPercent == 100;
    }
};

// The members depend on their order: the scene uses the dimensions, and the handler uses the
// scene's model, the recorder and the live levels. Destruction runs in reverse, so the handler
// goes first, while everything it points to still exists.
struct Motor : ::testing::Test {
    Motor() {
        // The navigators have to be registered before the scene starts.
        Navigators::RegisterAll();
        scene.Start();
    }
    AppModel& model() { return scene.model; }
    // One live evaluation with the present levels.
    void feed() {
        // The levels are handed over as they are now, so a test changes the live member and the
        // next evaluation sees it.
        motor.handleMotorAnimation(&model(), live.angle, live.offset, live.a1, live.a2, false);
    }
    // Frames of one fixed step each, a live evaluation after every frame.
    void run(double seconds) {
        // The small margin absorbs the rounding of the summed steps, which could otherwise add a
        // frame at the end and blur the timing checks.
        for (double t = 0; t < seconds - 1e-9; t += platform::FrameLoop::kFixedDeltaTime) {
            platform::FrameLoop::instance().tick(platform::FrameLoop::kFixedDeltaTime);
            feed();
        }
    }
    // The motor shown at the present levels, nothing recorded.
    void settle() {
        // Skips the 0.75 second count-down. The 2.2 seconds cover one second of retraction and one
        // of growth, and clearing the record afterwards means a later first call belongs to the
        // test's own change.
        motor.MotorTiltNoCountDown(false, false, false);
        run(2.2);
        ASSERT_FALSE(motor.Busy());
        poses.calls.clear();
    }
    double now() const { return platform::FrameLoop::instance().time(); }

    Levels live;
    RecordingPoses poses;
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    // The callback hands out the live levels by value at the moment it is asked and ignores its
    // argument.
    MotorAnimationHandlerScript motor{&scene.model, &poses, [this](bool) { return live; }};
};

// The full course of one change: 0.75 s of waiting, 1 s drawing the old pose back, 1 s growing the
// new one. Full pose is due about 2.75 s after the change, so it is not there at 2.70 and is there
// at 2.80.
TEST_F(Motor, ABandChangeAnimatesAfterTheCountDownAndIsShownInFullTwoSecondsLater) {
    live.angle = {1, 0};
    feed();
    EXPECT_FALSE(motor.Busy()) << "1 is the middle band, as the straight motor's 0";

    platform::LogCapture log;
    live.angle = {2, 0};
    const double start = now();
    feed();
    EXPECT_TRUE(motor.Busy());
    EXPECT_TRUE(log.contains(QStringLiteral("testing testing: False, True, True, True")));
    run(0.74);
    EXPECT_TRUE(poses.calls.empty()) << "the reading settles for 0.75 s";
    run(0.06);
    ASSERT_FALSE(poses.calls.empty());
    // The margin allows for rounding in the summed clock; the first pose must not come before the
    // count-down ends.
    EXPECT_GE(poses.calls.front().time - start, 0.75 - 1e-9);

    // The old, straight pose is drawn back, then the new one grows, in one plane.
    run(1.9);
    EXPECT_FALSE(poses.full(2, 0));
    run(0.1);
    EXPECT_TRUE(poses.full(2, 0));
    EXPECT_FALSE(motor.Busy());
    // Starts below 0 so that a first tilt pose at 0 percent passes the comparison.
    float previous = -1;
    bool growing = false;
    for (const Pose& p : poses.calls) {
        EXPECT_EQ(p.plane, 'H');
        EXPECT_FALSE(p.blended);
        if (p.a == 2) {
            EXPECT_GE(p.anglePercent, previous) << "the tilt never starts again";
            previous = p.anglePercent;
            growing = true;
        } else {
            EXPECT_FALSE(growing) << "the retraction comes first";
            EXPECT_EQ(p.a, 0);
        }
    }
}

// The bands are -2 and below, -1 to 1, and 2 and above. Going from 2 to 3 stays in one band and
// starts nothing, while 1 to 2 crosses a border and does.
TEST_F(Motor, OnlyAChangeOfBandStartsAnAnimation) {
    struct Case {
        Vector2Int from, to;
        bool animates;
    };
    const Case cases[] = {
        {{1, 0}, {2, 0}, true},   {{2, 0}, {3, 0}, false},   {{3, 0}, {2, 0}, false},
        {{-1, 0}, {-2, 0}, true}, {{2, 0}, {-2, 0}, true},   {{1, 0}, {-1, 0}, false},
        {{0, 1}, {0, 2}, true},   {{-3, 0}, {-2, 0}, false}, {{2, 0}, {1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
        live.angle = c.from;
        settle();
        live.angle = c.to;
        feed();
        EXPECT_EQ(motor.Busy(), c.animates);
        run(3);
        // Three seconds exceed the whole course of 2.75, so an empty record means that nothing was
        // started, not that it is late.
        EXPECT_EQ(!poses.calls.empty(), c.animates);
        if (c.animates) {
            EXPECT_TRUE(poses.full(c.to.x, 0));
        }
        // A change within a band is not taken over as the goal either: after 2 to 3 the goal still
        // reads 2.
        EXPECT_EQ(motor.GoalAngle().x, c.animates ? c.to.x : c.from.x);
    }
}

// The level returns after 0.5 s, before the 0.75 s are over, and the pending animation is dropped.
// The goal stays at 0 and does not become 1, since 1 lies in the same band.
TEST_F(Motor, ALevelBackInItsBandBeforeTheCountDownEndsStartsNothing) {
    live.angle = {2, 0};
    feed();
    run(0.5);
    live.angle = {1, 0};
    run(3);
    EXPECT_TRUE(poses.calls.empty());
    EXPECT_FALSE(motor.Busy());
    EXPECT_EQ(motor.GoalAngle().x, 0);
}

TEST_F(Motor, ABandChangeDuringTheTiltIsBlendedIn) {
    live.angle = {2, 0};
    feed();
    // At 2.06 s the tilt has been growing for about 0.3 s, so its percentage lies strictly between
    // 0 and 100, as the two assertions below require.
    run(0.76 + 1.0 + 0.3);  // count-down, retraction, part of the tilt
    const size_t before = poses.calls.size();
    const float percentBefore = poses.last().anglePercent;
    ASSERT_GT(percentBefore, 0);
    ASSERT_LT(percentBefore, 100);
    // Only the offset changes band now. The running tilt must neither restart nor wait for a new
    // count-down; the offset is interpolated from 0 to -2 while the angle percentage keeps rising.
    live.offset = {-2, 0};
    run(1);

    EXPECT_TRUE(poses.full(2, -2));
    EXPECT_FALSE(motor.Busy());
    float previousPercent = percentBefore, previousBlend = 0;
    // The two flags enforce one unbroken stretch of blended calls, followed by plain calls that
    // already carry the new offset.
    bool blended = false, blendDone = false;
    for (size_t i = before; i < poses.calls.size(); ++i) {
        const Pose& p = poses.calls[i];
        EXPECT_GE(p.anglePercent, previousPercent) << "the tilt goes on, no retraction";
        previousPercent = p.anglePercent;
        if (p.blended) {
            EXPECT_FALSE(blendDone);
            EXPECT_EQ(p.oGoal, -2);
            EXPECT_EQ(p.o, 0);
            EXPECT_GE(p.blend, previousBlend);
            previousBlend = p.blend;
            blended = true;
        } else if (blended) {
            blendDone = true;
            EXPECT_EQ(p.o, -2);
        }
    }
    EXPECT_TRUE(blended);
    EXPECT_TRUE(blendDone) << "the blend ends before the tilt does";
}

// The angle level stays at 2, so it is held at 100 percent throughout while the offset alone goes
// through retraction and growth.
TEST_F(Motor, AnOffsetOnlyChangeKeepsTheAngleAtFull) {
    live.angle = {2, 0};
    settle();
    live.offset = {2, 0};
    feed();
    run(3);
    ASSERT_FALSE(poses.calls.empty());
    EXPECT_TRUE(poses.full(2, 2));
    bool retracted = false;
    for (const Pose& p : poses.calls) {
        EXPECT_EQ(p.a, 2);
        EXPECT_EQ(p.anglePercent, 100);
        // Looks for a pose that still has the old offset level, 0, with its percentage nearly
        // gone; that can only come from the retraction phase.
        retracted = retracted || (p.o == 0 && p.offsetPercent < 5);
    }
    EXPECT_TRUE(retracted) << "the offset alone is drawn back";
}

// With the vertical flag set, the y components of the levels count, and a horizontal pose must not
// be issued.
TEST_F(Motor, OneAxisInTheVerticalPlanePosesTheVerticalPlaneFromTheVerticalLevels) {
    model().isVertical = true;
    live.angle = {0, 2};
    feed();
    run(3);
    ASSERT_FALSE(poses.calls.empty());
    for (const Pose& p : poses.calls)
        EXPECT_EQ(p.plane, 'V');
    EXPECT_TRUE(poses.full(2, 0));

    // A kept vertical angle that changes while the offset is drawn back is drawn back too.
    poses.calls.clear();
    live.offset = {0, 2};
    feed();
    // About 0.3 s into the retraction of the offset, with the angle still held at 100 percent.
    run(0.76 + 0.3);
    EXPECT_EQ(poses.last().anglePercent, 100);
    // Flipping the angle from 2 to -2 at this point ends its holding: it has to be drawn back as
    // well before it can grow the other way.
    live.angle = {0, -2};
    run(0.1);
    EXPECT_LT(poses.last().anglePercent, 100);
    run(2);
    EXPECT_TRUE(poses.full(-2, 2));
}

// The motor still stands tilted in the horizontal plane when the view turns vertical. The
// retraction must therefore address the horizontal plane, or that tilt would remain under the new
// vertical pose.
TEST_F(Motor, TheRetractionDrawsBackThePlaneTheLastAnimationPosed) {
    live.angle = {2, 0};
    settle();
    model().isVertical = true;
    live.angle = {0, 3};
    feed();
    run(0.76 + 1.0);
    ASSERT_FALSE(poses.calls.empty());
    EXPECT_EQ(poses.calls.front().plane, 'H');
    EXPECT_EQ(poses.calls.front().a, 2);
    run(1.1);
    EXPECT_EQ(poses.last().plane, 'V');
    EXPECT_TRUE(poses.full(3, 0));
}

// The x components go to the horizontal plane and the y components to the vertical one. Each frame
// poses horizontal first, so the last two records form one pair.
TEST_F(Motor, TwoAxisPosesBothPlanes) {
    live.angle = {2, -3};
    live.offset = {0, 2};
    motor.MotorTiltNoCountDown(false, true, false);
    run(2.2);
    ASSERT_GE(poses.calls.size(), 2u);
    const Pose& h = poses.calls[poses.calls.size() - 2];
    const Pose& v = poses.calls.back();
    EXPECT_EQ(h.plane, 'H');
    EXPECT_EQ(h.a, 2);
    EXPECT_EQ(h.o, 0);
    EXPECT_EQ(v.plane, 'V');
    EXPECT_EQ(v.a, -3);
    EXPECT_EQ(v.o, 2);
    EXPECT_EQ(v.anglePercent, 100);
}

TEST_F(Motor, TheDualViewButtonGrowsFromStraightWithoutAndRetractsFirstWithASpacerShaft) {
    for (bool spacer : {false, true}) {
        SCOPED_TRACE(spacer);
        model().SetSpacerShaft(spacer);
        // Levels left from the previous round are cleared and settled first, so both rounds start
        // from a straight motor.
        live = {};
        settle();
        live.angle = {3, 0};
        live.a1 = {2, 0};
        motor.MotorTiltNoCountDown(true, false, true);
        EXPECT_TRUE(motor.Busy());
        // The pose at 0 percent is recorded during the call itself, before a frame has passed.
        if (!spacer) {
            ASSERT_FALSE(poses.calls.empty()) << "straight at once";
            EXPECT_EQ(poses.calls.front().anglePercent, 0);
            EXPECT_EQ(poses.calls.front().offsetPercent, 0);
        }
        run(1.05);
        EXPECT_EQ(poses.full(3, 0), !spacer);
        run(1.05);
        EXPECT_TRUE(poses.full(3, 0));
        EXPECT_EQ(poses.last().a1, spacer ? 2 : 0) << "only the spacer-shaft poses carry A1";
    }
}

// With a spacer shaft both offset components are judged together, before and after. If x stays in
// the middle band, or y does, nothing starts, so 0,0 to 0,2 is ignored while 0,0 to 2,2 animates.
// Moves that keep both components within the same outer band are ignored too.
TEST_F(Motor, WithASpacerShaftAnOffsetChangeInsideTheMiddleBandOfOnePlaneStartsNothing) {
    model().SetSpacerShaft(true);
    struct Case {
        Vector2Int goal, now;
        bool animates;
    };
    const Case cases[] = {
        {{0, 0}, {0, 2}, false},  // both x in the middle
        {{0, 0}, {3, 1}, false},  // both y in the middle
        {{0, 0}, {2, 2}, true},      {{0, 0}, {-2, 3}, true},
        {{2, 2}, {3, 3}, false},  // all four high
        {{-2, -3}, {-3, -2}, false}, {{2, 2}, {-2, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.goal.x << "," << c.goal.y << " to " << c.now.x << "," << c.now.y);
        live.offset = c.goal;
        settle();
        live.offset = c.now;
        feed();
        EXPECT_EQ(motor.Busy(), c.animates);
        run(3);
    }
}

// Replays the pose already stored, from 0 percent up, without a count-down or retraction. The
// handler stays free meanwhile, so callers asking whether it is busy do not see this animation.
TEST_F(Motor, TheReShowGrowsTheStoredPoseWithoutMakingTheHandlerBusy) {
    live.angle = {-2, 0};
    live.offset = {3, 0};
    settle();
    motor.SetMachineToAngleAndOffsetWithAnim();
    EXPECT_FALSE(motor.Busy());
    ASSERT_FALSE(poses.calls.empty());
    EXPECT_EQ(poses.calls.front().anglePercent, 0);
    // One tick of a whole second with no live evaluation: the growth runs on the frame loop alone.
    platform::FrameLoop::instance().tick(1.0);
    EXPECT_TRUE(poses.full(-2, 3));
}

// The frame loop outlives the handler, so routines left registered there would run on a destroyed
// object. Two animations are started just before the handler goes, and the next tick must add no
// pose.
TEST(MotorAnimation, AHandlerGoneDuringAnAnimationLeavesNothingRunning) {
    Navigators::RegisterAll();
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    scene.Start();
    // Declared outside the inner block so that it outlives the handler and can still be counted
    // afterwards.
    RecordingPoses poses;
    {
        MotorAnimationHandlerScript motor{&scene.model, &poses, [](bool) {
                                              return Levels{{2, 0}, {}, {}, {}};
                                          }};
        motor.MotorTiltNoCountDown(false, false, false);
        motor.SetMachineToAngleAndOffsetWithAnim();
    }
    const size_t calls = poses.calls.size();
    platform::FrameLoop::instance().tick(1.0);
    EXPECT_EQ(poses.calls.size(), calls);
}

}  // namespace
