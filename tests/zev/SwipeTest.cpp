// Swiping the screen round: the drag along the flip move, the spring-back, the flip it
// triggers and what blocks it; the result screen's fade; swipes over a rectangle.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <optional>

#include "core/dispatch/AppScene.h"
#include "core/dispatch/Transition.h"
#include "platform/FrameLoop.h"
#include "tests/support/AllNavigators.h"
#include "view/SwipeDetection.h"
#include "zev/SwipeScreenManagerScript.h"

namespace {

using V = AppModel::ViewId;
using Phase = TouchInput::Phase;

// One finger (or none) on a screen 1000 px wide, each phase lasting one frame.
struct Finger : TouchInput {
    // Empty means that no finger is on the screen, and touchCount() then gives 0.
    std::optional<Touch> touch;
    int touchCount() const override { return touch ? 1 : 0; }
    Touch GetTouch(int) const override { return touch.value_or(Touch{}); }
    QSizeF screenSize() const override { return {1000, 600}; }

    void frame() {
        // The tick comes first so that the code under test sees the phase just set. Only then does
        // the touch age: an ended one vanishes, any other becomes stationary until the next call.
        platform::FrameLoop::instance().tick(1.0 / 60);
        if (touch && touch->phase == Phase::Ended)
            touch.reset();
        else if (touch)
            touch->phase = Phase::Stationary;
    }
    void down(double x, bool onButton = false) {
        touch = Touch{{x, 300}, Phase::Began, onButton};
        frame();
    }
    // Needs a finger that is down, as does up(): both write through the optional without looking
    // whether it holds a touch.
    void to(double x) {
        touch->position.setX(x);
        touch->phase = Phase::Moved;
        frame();
    }
    void up() {
        touch->phase = Phase::Ended;
        frame();
    }
    void wait(double seconds) {
        // The tolerance absorbs rounding in the sum, so 0.25 s is 15 frames. A finger still down
        // is held stationary meanwhile.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            frame();
    }
};

// Turns the model's side as the orchestrator does, noting the fraction it is handed.
struct Flipper : IScreenFlip {
    AppModel* model = nullptr;
    std::vector<float> swiped;
    int buttons = 0;
    void FlipScreenButton() override {
        ++buttons;
        model->FlipScreen();
    }
    void FlipScreenFromSwipe() override {
        // The fraction has to be read during the call, because the model's value is back at 0 once
        // the swipe is done.
        swiped.push_back(model->specialFlipScreenStartTime);
        model->FlipScreen();
    }
};

struct Menus : SwipeScreenManagerScript::Menus {
    bool shown = false;
    bool AnyShown() const override { return shown; }
};

// The start screen's flip move runs the anchor from x 0 to x 100; the swipe length is
// 200 px.
struct Swipe : ::testing::Test {
    Swipe() {
        Navigators::RegisterAll();
        scene.Start();
        model().SetActiveView(V::START);
        flipper.model = &model();
        // A straight line of 100 units makes the anchor's x a direct measure of the move: x 25 is
        // a fraction of 0.25, which is what anchorAt() returns.
        flipTrans->TransitionPath = platform::Spline({{0, 0, 0}, {100, 0, 0}});
        SwipeScreenManagerScript::Parts parts;
        parts.model = &model();
        parts.touches = &finger;
        parts.menuesThatBlockSwipe = &menus;
        parts.flipper = &flipper;
        parts.flipTrans = flipTrans;
        parts.anchor = &anchor;
        // The two points are 0.7 - 0.5 = 0.2 of the screen's width apart, which on 1000 px gives
        // the 200 px of the swipe length.
        parts.top = {0.5, 0.1};
        parts.sidemax = {0.7, 0.1};
        swipe.emplace(parts);
    }
    AppModel& model() { return scene.model; }
    float anchorAt() const { return anchor.position().x() / 100.0f; }

    AppScene scene{QStringLiteral("vy_zev")};
    Finger finger;
    Flipper flipper;
    Menus menus;
    platform::Node anchor;
    TransitionPtr flipTrans = std::make_shared<Transition>();
    // Optional because its parts can be put together only in the constructor's body. As the last
    // member it goes first, before the finger, the menus and the anchor it points to.
    std::optional<SwipeScreenManagerScript> swipe;
};

TEST_F(Swipe, AShortDragFollowsTheFingerAndSpringsBackInHalfASecond) {
    EXPECT_FLOAT_EQ(swipe->SwipeLength(), 200.0f);
    finger.down(800);
    finger.to(700);
    // The swipe length is half of the flip move, so the fraction is the drag over twice the
    // length: 100 / 400 = 0.25.
    EXPECT_FLOAT_EQ(anchorAt(), 0.25f);
    EXPECT_FLOAT_EQ(model().specialFlipScreenStartTime, 0.25f);
    finger.up();
    finger.wait(0.25);
    // The way back is linear: half of the half second leaves half of 0.25. The tolerance covers
    // one frame, which moves the anchor by about 0.008.
    EXPECT_NEAR(anchorAt(), 0.125f, 0.01f);
    finger.wait(0.25);
    EXPECT_FLOAT_EQ(anchorAt(), 0.0f);
    EXPECT_EQ(model().specialFlipScreenStartTime, 0.0f);
    EXPECT_FALSE(swipe->startPosSet);
    EXPECT_TRUE(flipper.swiped.empty());
}

TEST_F(Swipe, APastTheLengthFlipsOnceFromTheFractionAndLocksForASecond) {
    finger.down(800);
    finger.to(700);
    finger.to(550);
    ASSERT_EQ(flipper.swiped.size(), 1u);
    // The drag is 250 px when it passes the length, and 250 / 400 = 0.625, so the flip goes on
    // from where the finger has brought the screen.
    EXPECT_FLOAT_EQ(flipper.swiped[0], 0.625f);
    EXPECT_TRUE(model().ScreenFlipped);
    EXPECT_EQ(model().specialFlipScreenStartTime, 0.0f);
    // Within the second nothing swipes, back or on.
    finger.to(400);
    finger.up();
    finger.down(200);
    finger.to(700);
    finger.up();
    // The five moves above and these 54 frames make 59, just short of the second; the 0.1 s after
    // the check takes it past.
    finger.wait(0.9);
    EXPECT_EQ(flipper.swiped.size(), 1u);
    finger.wait(0.1);
    // A whole turn back hands on the smallest fraction the flip still enters from.
    finger.down(200);
    // Once flipped, the screen is swiped back to the right. These 500 px are more than the 400 px
    // of the whole move, so the fraction ends at its limit.
    finger.to(700);
    ASSERT_EQ(flipper.swiped.size(), 2u);
    EXPECT_FLOAT_EQ(flipper.swiped[1], 0.0009999871f);
    EXPECT_FALSE(model().ScreenFlipped);
}

TEST_F(Swipe, NothingMovesForATinyDragATouchOnAButtonOrOffTheSwipeViews) {
    finger.down(800);
    // 20 px is too little to count as a swipe, so not even the anchor moves.
    finger.to(780);
    EXPECT_EQ(anchorAt(), 0.0f);
    EXPECT_EQ(model().specialFlipScreenStartTime, 0.0f);
    finger.up();
    finger.wait(0.1);
    finger.down(800, true);
    // 300 px would be enough for a flip, here and on the result view below, so what holds it back
    // is the button or the view.
    finger.to(500);
    finger.up();
    finger.wait(0.1);
    model().SetActiveView(V::RESULT);
    finger.down(800);
    finger.to(500);
    finger.up();
    EXPECT_EQ(anchorAt(), 0.0f);
    EXPECT_TRUE(flipper.swiped.empty());
}

TEST_F(Swipe, APressOnAButtonWhileASwipeSpringsBackEndsTheSwipe) {
    finger.down(800);
    finger.to(700);
    finger.up();
    // The spring-back has barely begun, yet the anchor is at 0 after this one frame: the press
    // ends the swipe at once instead of letting it run out.
    finger.down(200, true);
    EXPECT_FALSE(swipe->startPosSet);
    EXPECT_EQ(model().specialFlipScreenStartTime, 0.0f);
    EXPECT_EQ(anchorAt(), 0.0f);
    finger.to(900);
    finger.up();
    EXPECT_EQ(anchorAt(), 0.0f);
    EXPECT_TRUE(flipper.swiped.empty());
}

TEST_F(Swipe, AMenuOrAViewChangeCutsTheSwipeOffAndPutsItBack) {
    struct Case {
        const char* name;
        std::function<void(Swipe&)> cut;
        float anchorAfter;
    };
    const Case cases[] = {
        {"drawer", [](Swipe& s) { s.model().SetSettingsDrawerActive(true); }, 0.0f},
        {"popup", [](Swipe& s) { s.menus.shown = true; }, 0.0f},
        // The new view's move owns the camera.
        {"view", [](Swipe& s) { s.model().SetActiveView(V::S2_M); }, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finger.down(800);
        finger.to(700);
        c.cut(*this);
        // 300 px from the start, which would flip the screen if the swipe were still going.
        finger.to(500);
        EXPECT_FALSE(swipe->startPosSet);
        EXPECT_EQ(model().specialFlipScreenStartTime, 0.0f);
        EXPECT_FLOAT_EQ(anchorAt(), c.anchorAfter);
        finger.up();
        // Longer than the spring-back, so a flip that came late would show as well.
        finger.wait(0.6);
        EXPECT_TRUE(flipper.swiped.empty());
        model().SetSettingsDrawerActive(false);
        menus.shown = false;
        model().SetActiveView(V::START);
        // The view case leaves the anchor at 0.25, so it is put back by hand for whatever case
        // follows.
        anchor.setPosition({});
    }
}

TEST_F(Swipe, TheResultFadePressesTheFlipOnceAtTheFirstStepHalfWayOrPast) {
    // On the fixed steps, and in steps long enough to jump past 0.55.
    swipe->StartResultFade();
    for (int i = 0; i < 60; ++i)
        platform::FrameLoop::instance().tick(platform::FrameLoop::kFixedDeltaTime);
    EXPECT_EQ(flipper.buttons, 1);
    EXPECT_FLOAT_EQ(swipe->ResultSwipeTweenValue, 1.0f);
    EXPECT_DOUBLE_EQ(swipe->resultSwipeForegroundAlpha(), 1.0);
    struct Case {
        float step;
        int pressedAfter;
    };
    // The steps add up until half is reached: five of 0.1 make 0.5, two of 0.3 make 0.6 and one of
    // 0.7 is past it already. The last two jump over everything from 0.5 to 0.55, so a press tied
    // to that narrow range would be missed.
    for (const Case c : {Case{0.1f, 5}, Case{0.3f, 2}, Case{0.7f, 1}}) {
        swipe->StartResultFade();
        flipper.buttons = 0;
        int steps = 0;
        // The bound of 20 ends the loop if the press never comes, and the count below then fails.
        while (flipper.buttons == 0 && steps < 20) {
            swipe->ResultFadeStep(c.step);
            ++steps;
        }
        // Ten more steps carry the fade well past its end, where a second press would show.
        for (int i = 0; i < 10; ++i)
            swipe->ResultFadeStep(c.step);
        EXPECT_EQ(steps, c.pressedAfter) << c.step;
        EXPECT_EQ(flipper.buttons, 1) << c.step;
    }
}

TEST(SwipeDetectionTest, SwipesLongerThanTheOffsetInsideItsRectangle) {
    Finger finger;
    // The rectangle is centred on x 500 and 400 wide, so it spans 300 to 700; the finger's fixed y
    // of 300 is in its middle.
    SwipeDetection detection(finger, {500, 300}, {400, 200});
    QSignalSpy right(&detection, &SwipeDetection::OnSwipeRight);
    QSignalSpy left(&detection, &SwipeDetection::OnSwipeLeft);
    struct Case {
        double from, to;
        int rights, lefts;
    };
    // Moves of 150 px count in either direction and one of 90 px does not. The last two are long
    // enough at 250 and 200 px, but start outside the rectangle, at 50 and 800.
    const Case cases[] = {
        {400, 550, 1, 0}, {400, 490, 0, 0}, {600, 450, 0, 1}, {50, 300, 0, 0}, {800, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        right.clear();
        left.clear();
        finger.down(c.from);
        finger.to(c.to);
        finger.up();
        EXPECT_EQ(right.count(), c.rights) << c.from << " to " << c.to;
        EXPECT_EQ(left.count(), c.lefts) << c.from << " to " << c.to;
    }
}

}  // namespace
