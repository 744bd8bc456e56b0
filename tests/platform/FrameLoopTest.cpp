/*
 * Drives the frame loop by hand and checks how one tick(dt) becomes clock changes, fixed steps,
 * update callbacks and routine resumptions. No real time passes: a test subscribes callbacks or
 * starts routines that count or append to a list, ticks by a chosen number of seconds, then
 * compares the result. Apart from the accumulator cases, which build their own loop, the tests
 * share FrameLoop::instance() and count on it starting with zeroed clocks and a time scale of 1. A
 * subscription lasts no longer than its Connection, so the tests keep those in locals.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/FrameLoop.h"
#include "platform/Log.h"

using namespace platform;

namespace {

// The wait comes before the append, so starting the routine records nothing and each resumption
// adds one entry.
Routine recordEveryFixedStep(QStringList* order) {
    for (;;) {
        co_await nextFixedStep();
        *order << "fixed routine";
    }
}

Routine recordEveryFrame(QStringList* order) {
    for (;;) {
        co_await nextFrame();
        *order << "frame routine";
    }
}

}  // namespace

TEST(FrameLoop, ClocksFollowTheTimeScaleExceptTheUnscaledOnes) {
    FrameLoop& loop = FrameLoop::instance();
    EXPECT_EQ(loop.frameCount(), 0u);
    EXPECT_DOUBLE_EQ(loop.fixedDeltaTime(), 0.02);
    loop.tick(0.1);
    loop.setTimeScale(0.5);
    EXPECT_DOUBLE_EQ(loop.deltaTime(), 0.1);  // a new scale waits for the next tick
    // The 0.5 set above applies from here: 0.2 s of frame time gives a delta of 0.1, so time()
    // goes from 0.1 to 0.2 while unscaledTime() goes from 0.1 to 0.3.
    loop.tick(0.2);
    EXPECT_EQ(loop.frameCount(), 2u);
    EXPECT_DOUBLE_EQ(loop.deltaTime(), 0.1);
    EXPECT_DOUBLE_EQ(loop.unscaledDeltaTime(), 0.2);
    EXPECT_DOUBLE_EQ(loop.time(), 0.2);
    EXPECT_DOUBLE_EQ(loop.unscaledTime(), 0.3);
    loop.setTimeScale(0.0);
    loop.tick(0.5);
    EXPECT_DOUBLE_EQ(loop.time(), 0.2);
    EXPECT_DOUBLE_EQ(loop.unscaledTime(), 0.8);
}

TEST(FrameLoop, FixedStepsComeFromAnAccumulatorOfScaledTime) {
    struct Case {
        const char* name;
        double scale;
        std::vector<double> ticks;
        int steps;
    };
    const double f60 = 1.0 / 60.0;
    // With a step of 0.02, a frame of 0.05 yields two steps and leaves 0.01, which a further 0.01
    // completes to a third. Adding 1/60 sixty times need not give exactly 1.0 in floating point,
    // so the 50 steps expected there also cover how rounding is handled.
    const Case cases[] = {
        {"one long frame, remainder kept", 1.0, {0.05}, 2},
        {"remainder completes a step", 1.0, {0.05, 0.01}, 3},
        {"short frames add up", 1.0, {0.01, 0.009}, 0},
        {"exact step", 1.0, {0.02}, 1},
        {"sixty hertz", 1.0, {f60, f60, f60}, 2},
        {"sixty frames of sixty hertz", 1.0, std::vector<double>(60, f60), 50},
        {"double speed", 2.0, {0.05}, 5},
        {"paused", 0.0, {0.1, 0.1}, 0},
    };
    for (const Case& c : cases) {
        // A new loop for each case keeps the remainder of one case from adding a step to the next.
        FrameLoop loop;
        loop.setTimeScale(c.scale);
        int steps = 0;
        Connection conn = loop.onFixedUpdate([&] { ++steps; });
        for (double dt : c.ticks)
            loop.tick(dt);
        EXPECT_EQ(steps, c.steps) << c.name;
    }
}

TEST(FrameLoop, PhasesRunInOrderWithinOneTick) {
    FrameLoop& loop = FrameLoop::instance();
    QStringList order;
    std::vector<double> fixedDeltas;
    // Subscribed in the reverse of the expected order, so the result can only come from the phases
    // and not from the order of registration.
    Connection late = loop.onLateUpdate([&] { order << "late"; });
    Connection update = loop.onUpdate([&] { order << "update"; });
    Connection fixed = loop.onFixedUpdate([&] {
        order << "fixed";
        fixedDeltas.push_back(loop.deltaTime());
    });
    loop.start(recordEveryFrame(&order));
    loop.start(recordEveryFixedStep(&order));
    // Holds two steps of 0.02 with 0.005 left over. Both run, callbacks before routines within
    // each step, ahead of the single update and late update.
    loop.tick(0.045);
    EXPECT_EQ(order, QStringList({"fixed", "fixed routine", "fixed", "fixed routine", "update",
                                  "frame routine", "late"}));
    // Inside a fixed step deltaTime() reads as the step length; once the tick is over it is the
    // frame's delta again.
    EXPECT_EQ(fixedDeltas, std::vector<double>({0.02, 0.02}));
    EXPECT_DOUBLE_EQ(loop.deltaTime(), 0.045);
}

TEST(FrameLoop, SubscriptionEndsWithItsConnectionOrItsOwner) {
    FrameLoop& loop = FrameLoop::instance();
    int byConnection = 0, byOwner = 0, moved = 0;
    auto owner = std::make_unique<QObject>();
    Connection a = loop.onUpdate([&] { ++byConnection; });
    Connection b = loop.onUpdate([&] { ++byOwner; }, owner.get());
    Connection c;
    {
        Connection temp = loop.onUpdate([&] { ++moved; });
        c = std::move(temp);  // the moved-from one no longer ends it
    }
    loop.tick(0.01);
    a.disconnect();
    // b is still held here, so its subscription ends through the destroyed owner alone.
    owner.reset();
    EXPECT_FALSE(a.isConnected());
    EXPECT_FALSE(b.isConnected());
    EXPECT_TRUE(c.isConnected());
    loop.tick(0.01);
    EXPECT_EQ(byConnection, 1);
    EXPECT_EQ(byOwner, 1);
    EXPECT_EQ(moved, 2);
    c = Connection();  // assigning over a live connection ends it
    loop.tick(0.01);
    EXPECT_EQ(moved, 2);
}

TEST(FrameLoop, CallbacksMaySubscribeAndUnsubscribeDuringTheTick) {
    FrameLoop& loop = FrameLoop::instance();
    QStringList calls;
    // Declared ahead of the callbacks that capture them by reference and assign or disconnect them
    // while the tick runs.
    Connection second, added, self;
    Connection first = loop.onUpdate([&] {
        calls << "first";
        second.disconnect();  // later in the same phase: not called any more
        if (!added.isConnected())
            added = loop.onUpdate([&] { calls << "added"; });
    });
    second = loop.onUpdate([&] { calls << "second"; });
    self = loop.onUpdate([&] {
        calls << "self";
        self.disconnect();  // ends itself while it runs
    });
    loop.tick(0.01);
    EXPECT_EQ(calls, QStringList({"first", "self"}));
    calls.clear();
    // The callback added during the first tick was not called in that tick and gets its first call
    // here. It is still connected, so "first" does not subscribe another.
    loop.tick(0.01);
    EXPECT_EQ(calls, QStringList({"first", "added"}));
}

TEST(FrameLoop, BadInputIsLoggedAndLeavesTheClocksSound) {
    FrameLoop& loop = FrameLoop::instance();
    LogCapture cap;
    loop.tick(0.1);
    for (double dt : {-0.5, std::nan(""), std::numeric_limits<double>::infinity()})
        loop.tick(dt);
    EXPECT_DOUBLE_EQ(loop.time(), 0.1);
    // The three bad ticks count as frames although they add no time: 1 + 3 = 4.
    EXPECT_EQ(loop.frameCount(), 4u);
    EXPECT_TRUE(cap.contains("Frame time -0.5 ignored"));
    for (double scale : {-1.0, std::nan("")})
        loop.setTimeScale(scale);
    EXPECT_DOUBLE_EQ(loop.timeScale(), 1.0);
    EXPECT_TRUE(cap.contains("Time scale -1 refused"));

    int nested = 0;
    Connection reenter = loop.onUpdate([&] {
        ++nested;
        // The refused inner tick must not run callbacks, or this one would call itself without
        // end. It adds no time either, so time() rises by the outer 0.1 alone.
        loop.tick(1.0);
    });
    loop.tick(0.1);
    EXPECT_EQ(nested, 1);
    EXPECT_DOUBLE_EQ(loop.time(), 0.2);
    EXPECT_TRUE(cap.contains("FrameLoop::tick called during a tick; ignored"));
}

TEST(FrameLoop, ThrowingCallbackIsLoggedAndStaysSubscribed) {
    FrameLoop& loop = FrameLoop::instance();
    LogCapture cap;
    int throws = 0, after = 0;
    Connection bad = loop.onUpdate([&] {
        ++throws;
        throw std::runtime_error("broken handler");
    });
    // Subscribed after the throwing callback, so its count shows that the exception does not cut
    // the phase short.
    Connection good = loop.onUpdate([&] { ++after; });
    loop.tick(0.01);
    loop.tick(0.01);
    EXPECT_EQ(throws, 2);
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(cap.contains("Frame callback ended by an exception: broken handler"));
}

TEST(FrameLoop, ResetEndsSubscriptionsAndRoutinesAndZeroesTheClocks) {
    FrameLoop& loop = FrameLoop::instance();
    QStringList order;
    int calls = 0;
    Connection conn = loop.onUpdate([&] { ++calls; });
    RoutineHandle routine = loop.start(recordEveryFrame(&order));
    loop.setTimeScale(3.0);
    loop.tick(0.1);
    loop.reset();
    EXPECT_FALSE(conn.isConnected());
    EXPECT_FALSE(routine.isRunning());
    EXPECT_EQ(loop.frameCount(), 0u);
    EXPECT_DOUBLE_EQ(loop.time(), 0.0);
    EXPECT_DOUBLE_EQ(loop.unscaledTime(), 0.0);
    EXPECT_DOUBLE_EQ(loop.timeScale(), 1.0);
    // Ticks once more to show that neither the callback nor the routine survived: both counts stay
    // at the 1 reached before the reset.
    loop.tick(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(order.size(), 1);
    conn.disconnect();  // harmless after the reset
}
