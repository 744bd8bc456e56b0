/*
 * Checks when the frame loop next has work and how the frame driver sleeps until then. The loop
 * reports the seconds until something is due, and the driver turns that into its next tick, also
 * counting whether the last tick changed anything visible. The driver tests replace its clock with
 * a local variable, advance it by the planned wait and call tickNow themselves, so no real time
 * passes. The loop is a shared singleton, so times are compared as differences or on the local
 * clock.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "platform/FrameDriver.h"
#include "platform/FrameLoop.h"
#include "platform/MessageTargets.h"
#include "platform/Routine.h"
#include "platform/Timer.h"

using namespace platform;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// Waits for one frame after another without end, which keeps the loop busy until the routine is
// stopped or the loop is reset.
Routine waitFrames() {
    for (;;)
        co_await nextFrame();
}

// The function is taken by value, so the coroutine keeps its own copy while suspended. An empty
// one would throw when called, so a caller passing {} must not let the wait run out.
Routine waitSeconds(double s, std::function<void()> then) {
    co_await seconds(s);
    then();
}

// Messages find it by its object name and call take by name, which is why it needs Q_OBJECT and
// Q_INVOKABLE. A class declared in a .cpp file also needs the .moc include at the end.
class Receiver : public QObject {
    Q_OBJECT
public:
    Receiver() { setObjectName(QStringLiteral("receiver")); }
    int taken = 0;
    Q_INVOKABLE void take(const QString&) { ++taken; }
};

// The condition stays true, so the loop has to look at it again every frame and is due at once.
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
             // Polling alone does not ask for a tick; the wake time does. It is given in unscaled
             // time, so the time scale does not shift it.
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
             // The routine waits in scaled time: 2 s at half speed take 2 / 0.5 = 4 s of real
             // time. At scale 0 they are never reached.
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
        // Holds the connections and the timer until the due time has been read, and is new for
        // each row.
        std::vector<Connection> connections;
        Timer timer;
        c.setUp(loop, connections, timer);
        const double due = loop.secondsUntilDue();
        // Infinity minus infinity is NaN, so "never" is checked by itself and not as a difference.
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
    // Plays the part of the event loop: sleep for as long as the driver plans, then tick. If the
    // driver planned no tick, the clock would become infinite and the bound of 5 would end the
    // loop, so the assertion fails instead of hanging.
    while (!resumedAt && clock < 5) {
        clock += driver.secondsToNextTick();
        driver.tickNow();
    }
    ASSERT_TRUE(resumedAt);
    EXPECT_NEAR(*resumedAt, 2.0, 1e-9);
    // Asleep through the wait: the tick that starts it and the one that ends it.
    EXPECT_LE(ticks, 2);
    // With nothing left to wait for, no tick is planned.
    driver.tickNow();
    EXPECT_TRUE(std::isinf(driver.secondsToNextTick()));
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
    Receiver receiver;

    driver.tickNow();
    EXPECT_TRUE(std::isinf(driver.secondsToNextTick())) << "idle";

    // The callback's return value tells the driver that something visible changed, and that alone
    // plans one more frame although the loop has no work.
    visible = true;  // something moved: it will likely move on
    driver.tickNow();
    EXPECT_NEAR(driver.secondsToNextTick(), frame, 1e-9) << "after a visible change";
    visible = false;

    // A routine started outside a tick brings the planned idle tick forward.
    clock += frame;
    driver.tickNow();
    clock += 0.005;
    RoutineHandle moving = loop.start(waitFrames());
    // The last tick was 5 ms ago, so the next is due after the rest of the frame: 16.67 - 5 =
    // 11.67 ms. Ticking at once would exceed the frame rate.
    EXPECT_NEAR(driver.secondsToNextTick(), frame - 0.005, 1e-9) << "woken by a routine";
    clock += driver.secondsToNextTick();
    driver.tickNow();
    EXPECT_NEAR(driver.secondsToNextTick(), frame, 1e-9) << "while a routine awaits frames";

    // A tick ten seconds late (a stall) counts only a third of a second beyond its plan.
    double before = loop.unscaledTime();
    clock += 10;
    driver.tickNow();
    // The planned frame counts in full and the lateness beyond it is capped, so a stall does not
    // make animations jump by ten seconds.
    EXPECT_NEAR(loop.unscaledTime() - before, frame + FrameDriver::kLongestFrame, 1e-9);

    moving.stop();
    clock += frame;
    driver.tickNow();
    EXPECT_TRUE(std::isinf(driver.secondsToNextTick())) << "idle again";

    // A message for a scene object wakes the sleeping driver, and the time it slept counts
    // in full.
    MessageTargets::add(&receiver);
    clock += 30;
    MessageTargets::post(QStringLiteral("receiver"), QStringLiteral("take"), QStringLiteral("x"));
    QCoreApplication::processEvents();
    ASSERT_EQ(receiver.taken, 1);
    EXPECT_NEAR(driver.secondsToNextTick(), 0.0, 1e-9) << "woken by a message";
    before = loop.unscaledTime();
    driver.tickNow();
    // No tick was planned during these 30 s, so none of it counts as lateness and the cap does not
    // apply. Timers and waits would otherwise fall behind after a sleep.
    EXPECT_NEAR(loop.unscaledTime() - before, 30.0, 1e-9);
    // The receiver is a local object, so it must be taken off the list before it is destroyed.
    MessageTargets::remove(&receiver);
}

#include "FrameDriverTest.moc"
