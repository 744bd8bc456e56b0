#include <gtest/gtest.h>

#include <QObject>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "platform/FrameDriver.h"
#include "platform/FrameLoop.h"
#include "platform/Routine.h"
#include "platform/Timer.h"

using namespace platform;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

Routine waitFrames() {
    for (;;)
        co_await nextFrame();
}

Routine waitSeconds(double s, std::function<void()> then) {
    co_await seconds(s);
    then();
}

Routine waitWhile() {
    co_await whileTrue([] { return true; });
}

}  // namespace

TEST(FrameDriver, TheLoopTellsHowSoonItHasWork) {
    struct Case {
        const char* name;
        std::function<void(FrameLoop&, std::vector<Connection>&, Timer&)> setUp;
        double due;
    };
    const Case cases[] = {
        {"nothing waits", [](auto&, auto&, auto&) {}, kNever},
        {"a polling subscriber",
         [](FrameLoop& l, auto& c, auto&) {
             c.push_back(l.onUpdate([] {}, nullptr, FrameLoop::Pace::Polling));
         },
         kNever},
        {"a polling subscriber with a wake time",
         [](FrameLoop& l, auto& c, auto&) {
             c.push_back(l.onLateUpdate([] {}, nullptr, FrameLoop::Pace::Polling));
             c.back().setWakeAt(l.unscaledTime() + 0.5);
         },
         0.5},
        {"an animating subscriber",
         [](FrameLoop& l, auto& c, auto&) { c.push_back(l.onUpdate([] {})); }, 0.0},
        {"a routine awaiting the next frame",
         [](FrameLoop& l, auto&, auto&) { l.start(waitFrames()); }, 0.0},
        {"a routine awaiting a condition", [](FrameLoop& l, auto&, auto&) { l.start(waitWhile()); },
         0.0},
        {"a routine awaiting 2 s", [](FrameLoop& l, auto&, auto&) { l.start(waitSeconds(2, {})); },
         2.0},
        {"a routine awaiting 2 s at half speed",
         [](FrameLoop& l, auto&, auto&) {
             l.setTimeScale(0.5);
             l.start(waitSeconds(2, {}));
         },
         4.0},
        {"a routine awaiting 2 s with time stopped",
         [](FrameLoop& l, auto&, auto&) {
             l.setTimeScale(0);
             l.start(waitSeconds(2, {}));
         },
         kNever},
        {"a timer, whatever the time scale",
         [](FrameLoop& l, auto&, Timer& t) {
             l.setTimeScale(0);
             t.start(0.3, true, [] {});
         },
         0.3},
    };
    for (const Case& c : cases) {
        FrameLoop& loop = FrameLoop::instance();
        loop.reset();
        loop.tick(1.0);  // not at time zero, so wake times are measured from now
        std::vector<Connection> connections;
        Timer timer;
        c.setUp(loop, connections, timer);
        const double due = loop.secondsUntilDue();
        if (std::isinf(c.due))
            EXPECT_TRUE(std::isinf(due)) << c.name << ": " << due;
        else
            EXPECT_NEAR(due, c.due, 1e-9) << c.name;
    }
}

TEST(FrameDriver, ResumesAWaitingRoutineOnTimeWithoutDrawing) {
    FrameLoop& loop = FrameLoop::instance();
    double clock = 0;
    int ticks = 0;
    FrameDriver driver(loop, [&](double dt) {
        ++ticks;
        loop.tick(dt);
        return false;  // nothing visible changed
    });
    driver.setClock([&] { return clock; });
    driver.start();
    std::optional<double> resumedAt;
    loop.start(waitSeconds(2.0, [&] { resumedAt = clock; }));
    while (!resumedAt && clock < 5) {
        clock += driver.secondsToNextTick();
        driver.tickNow();
    }
    ASSERT_TRUE(resumedAt);
    EXPECT_NEAR(*resumedAt, 2.0, 1e-9);
    // Asleep between the idle ticks, not at the display rate.
    EXPECT_LE(ticks, int(std::ceil(2.0 / FrameDriver::kIdleInterval)) + 1);
    // With nothing left to wait for, the ticks stay at the idle rate.
    driver.tickNow();
    EXPECT_NEAR(driver.secondsToNextTick(), FrameDriver::kIdleInterval, 1e-9);
}

TEST(FrameDriver, TicksAtTheFrameRateOnlyWhileFramesAreNeeded) {
    FrameLoop& loop = FrameLoop::instance();
    double clock = 0;
    bool visible = false;
    FrameDriver driver(loop, [&](double dt) {
        loop.tick(dt);
        return visible;
    });
    driver.setClock([&] { return clock; });
    driver.setFrameRate(60);
    driver.start();
    const double frame = 1.0 / 60.0;

    driver.tickNow();
    EXPECT_NEAR(driver.secondsToNextTick(), FrameDriver::kIdleInterval, 1e-9) << "idle";

    visible = true;  // something moved: it will likely move on
    driver.tickNow();
    EXPECT_NEAR(driver.secondsToNextTick(), frame, 1e-9) << "after a visible change";
    visible = false;

    // A routine started outside a tick brings the planned idle tick forward.
    clock += frame;
    driver.tickNow();
    clock += 0.005;
    RoutineHandle moving = loop.start(waitFrames());
    EXPECT_NEAR(driver.secondsToNextTick(), frame - 0.005, 1e-9) << "woken by a routine";
    clock += driver.secondsToNextTick();
    driver.tickNow();
    EXPECT_NEAR(driver.secondsToNextTick(), frame, 1e-9) << "while a routine awaits frames";

    moving.stop();
    clock += frame;
    driver.tickNow();
    EXPECT_NEAR(driver.secondsToNextTick(), FrameDriver::kIdleInterval, 1e-9) << "idle again";

    // A long stall counts as a third of a second of the loop's time.
    const double before = loop.unscaledTime();
    clock += 10;
    driver.tickNow();
    EXPECT_NEAR(loop.unscaledTime() - before, FrameDriver::kLongestFrame, 1e-9);
}
