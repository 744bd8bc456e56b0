/*
 * Drives Timer through the shared FrameLoop with hand-made tick lengths, so no real time passes. A
 * callback notes the tick or time at which it fires, and the checks compare that with the expected
 * rhythm. The second test ends timers by call, by their owner's destruction, from inside their own
 * callback and by resetting the loop.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <memory>
#include <vector>

#include "platform/FrameLoop.h"
#include "platform/Timer.h"

using namespace platform;

TEST(Timer, FiresOnTheUnscaledClock) {
    struct Case {
        const char* name;
        double interval;
        bool repeat;
        double dt;
        int ticks;
        std::vector<int> firedOnTicks;
    };
    // With interval 0.25 and ticks of 0.1, due times stay at 0.25, 0.5, 0.75 and 1.0, giving ticks
    // 3, 5, 8 and 10; counting from each firing would give 3, 6 and 9.
    const Case cases[] = {
        {"single shot fires once", 0.3, false, 0.1, 8, {3}},
        {"repeating keeps its rhythm", 0.25, true, 0.1, 10, {3, 5, 8, 10}},
        {"a long frame drops missed intervals", 0.1, true, 0.35, 3, {1, 2, 3}},
        {"zero interval fires every tick", 0.0, true, 0.1, 3, {1, 2, 3}},
        {"zero single shot fires on the next tick", 0.0, false, 0.1, 3, {1}},
    };
    for (const Case& c : cases) {
        FrameLoop& loop = FrameLoop::instance();
        loop.reset();
        loop.setTimeScale(0.0);  // scaled time stands still; the timer does not care
        std::vector<int> fired;
        int tick = 0;
        // Declared after the variables its callback refers to, so it is destroyed before them.
        Timer timer;
        timer.start(c.interval, c.repeat, [&] { fired.push_back(tick); });
        EXPECT_TRUE(timer.isActive()) << c.name;
        for (tick = 1; tick <= c.ticks; ++tick)
            loop.tick(c.dt);
        EXPECT_EQ(fired, c.firedOnTicks) << c.name;
        EXPECT_EQ(timer.isActive(), c.repeat) << c.name;
    }
}

TEST(Timer, StopsByCallOwnerOrResetAndSurvivesItsCallback) {
    FrameLoop& loop = FrameLoop::instance();
    int a = 0, b = 0;
    Timer stopped, owned;
    auto owner = std::make_unique<QObject>();
    stopped.start(0.1, true, [&] { ++a; });
    owned.start(
        0.1, true, [&] { ++b; }, owner.get());
    loop.tick(0.1);
    stopped.stop();
    owner.reset();
    loop.tick(0.1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(stopped.isActive());
    EXPECT_FALSE(owned.isActive());

    // The callback destroys its own timer, or restarts it with a new interval.
    auto doomed = std::make_unique<Timer>();
    int doomedCalls = 0;
    doomed->start(0.1, true, [&] {
        ++doomedCalls;
        doomed.reset();
    });
    Timer restarted;
    std::vector<double> firedAt;
    // First fires at 0.1, then at 0.4; the next is due at 0.7, beyond these five ticks.
    std::function<void()> again = [&] {
        firedAt.push_back(loop.unscaledTime());
        restarted.start(0.3, false, again);
    };
    restarted.start(0.1, false, again);
    for (int i = 0; i < 5; ++i)
        loop.tick(0.1);
    EXPECT_EQ(doomedCalls, 1);
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_NEAR(firedAt[1] - firedAt[0], 0.3, 1e-9);
    EXPECT_TRUE(restarted.isActive());

    loop.reset();
    EXPECT_FALSE(restarted.isActive());
}
