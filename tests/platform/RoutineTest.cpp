/*
 * Checks the coroutine routines that the frame loop runs: when they start, what resumes them, and
 * when their frames are destroyed. A test passes a coroutine to FrameLoop::start, which runs it to
 * its first suspension and returns a handle; after that tick() resumes it according to what it
 * awaits. The coroutines report through pointers to the test's locals, and a Probe among their own
 * locals shows the moment a frame is destroyed. Stopping can come from the handle, the owner or a
 * loop reset, and a routine that is executing at that moment ends at its next suspension.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/Routine.h"

using namespace platform;

namespace {

// Marks when a routine's locals are destroyed.
struct Probe {
    // Only a pointer is kept, so the flag has to outlive the routine that holds the probe.
    bool* destroyed;
    ~Probe() { *destroyed = true; }
};

Routine countFrames(int* frames) {
    for (;;) {
        co_await nextFrame();
        // Counts resumptions, not starts: the first pass suspends before it gets here.
        ++*frames;
    }
}

Routine countFixedSteps(int* steps) {
    for (;;) {
        co_await nextFixedStep();
        ++*steps;
    }
}

Routine waitThenMark(double s, bool* done) {
    co_await seconds(s);
    *done = true;
}

// The loop has no exit, so the flag turns true only when the suspended frame is destroyed from
// outside.
Routine holdProbe(bool* destroyed, int* frames) {
    Probe probe{destroyed};
    for (;;) {
        co_await nextFrame();
        ++*frames;
    }
}

// The strings are taken by value because the routine outlives the call: parameters are copied into
// the coroutine frame, whereas references to the caller's temporaries would dangle after the first
// wait.
Routine log(QStringList* out, QString before, QString after) {
    *out << before;
    co_await nextFrame();
    *out << after;
}

}  // namespace

TEST(Routine, RunsAtOnceUpToItsFirstSuspensionAndEndsByItself) {
    FrameLoop& loop = FrameLoop::instance();
    QStringList out;
    RoutineHandle h = loop.start(log(&out, "started", "resumed"));
    EXPECT_EQ(out, QStringList({"started"}));
    EXPECT_TRUE(h.isRunning());
    loop.tick(0.01);
    EXPECT_EQ(out, QStringList({"started", "resumed"}));
    EXPECT_FALSE(h.isRunning());
    // Starting an empty Routine gives a handle that is not running, just like a default one.
    EXPECT_FALSE(loop.start(Routine()).isRunning());
    EXPECT_FALSE(RoutineHandle().isRunning());
}

TEST(Routine, SecondsCountScaledTimeAcrossTicks) {
    struct Case {
        const char* name;
        double wait;
        double scale;
        double dt;
        int resumesOnTick;
    };
    // At double speed each 0.1 tick adds 0.2, so a wait of 0.5 ends on the third tick at 0.6. At
    // half speed 0.25 adds 0.125, which takes four. Sixty additions of 1/60 need not sum to
    // exactly 1.0, so that case also covers rounding.
    const Case cases[] = {
        {"half a second in tenths", 0.5, 1.0, 0.1, 5},
        {"double speed", 0.5, 2.0, 0.1, 3},
        {"half speed", 0.5, 0.5, 0.25, 4},
        {"one second at sixty hertz", 1.0, 1.0, 1.0 / 60.0, 60},
        {"zero waits one frame", 0.0, 1.0, 0.1, 1},
        {"negative waits one frame", -1.0, 1.0, 0.1, 1},
        {"longer than the frame", 0.05, 1.0, 0.5, 1},
    };
    for (const Case& c : cases) {
        FrameLoop& loop = FrameLoop::instance();
        // Puts the clocks and scale back and drops earlier routines, so each case counts from
        // zero.
        loop.reset();
        loop.setTimeScale(c.scale);
        bool done = false;
        loop.start(waitThenMark(c.wait, &done));
        int tick = 0;
        // The cap turns a wait that never ends into a failed comparison instead of a hanging test.
        while (!done && tick < 1000) {
            loop.tick(c.dt);
            ++tick;
        }
        EXPECT_EQ(tick, c.resumesOnTick) << c.name;
    }
}

TEST(Routine, PausedTimeHoldsSecondsButNotFrames) {
    FrameLoop& loop = FrameLoop::instance();
    bool done = false;
    int frames = 0;
    loop.start(waitThenMark(0.1, &done));
    loop.start(countFrames(&frames));
    loop.setTimeScale(0.0);
    for (int i = 0; i < 10; ++i)
        loop.tick(0.1);
    EXPECT_FALSE(done);
    EXPECT_EQ(frames, 10);
    loop.setTimeScale(1.0);
    // The ten paused ticks added nothing to the wait, so it takes this full 0.1 to finish it.
    loop.tick(0.1);
    EXPECT_TRUE(done);
}

TEST(Routine, NextFixedStepResumesOncePerFixedStep) {
    FrameLoop& loop = FrameLoop::instance();
    int steps = 0, frames = 0;
    loop.start(countFixedSteps(&steps));
    loop.start(countFrames(&frames));
    loop.tick(0.05);  // two steps, 0.01 carried
    EXPECT_EQ(steps, 2);
    loop.tick(0.01);
    EXPECT_EQ(steps, 3);
    loop.tick(0.005);
    EXPECT_EQ(steps, 3);
    // One resumption per tick, however many fixed steps the tick had: 2, 1 and 0.
    EXPECT_EQ(frames, 3);
}

TEST(Routine, StartedDuringATickWaitsForTheNextOne) {
    FrameLoop& loop = FrameLoop::instance();
    int fromUpdate = 0, fromFixed = 0;
    bool started = false;
    Connection update = loop.onUpdate([&] {
        // exchange returns the old value, so the routine is started in the first update only.
        if (!std::exchange(started, true))
            loop.start(countFrames(&fromUpdate));
    });
    Connection fixed = loop.onFixedUpdate([&] {
        // The second tick already contains a fixed step; the frame count holds the start back
        // until the third tick, which has two. In the second of those the callback runs before the
        // routines and still sees 0, so it starts another routine, but that one has to wait in
        // turn and the count ends at 1.
        if (fromFixed == 0 && loop.frameCount() == 3)
            loop.start(countFixedSteps(&fromFixed));
    });
    loop.tick(0.01);
    EXPECT_EQ(fromUpdate, 0);
    loop.tick(0.01);
    EXPECT_EQ(fromUpdate, 1);
    // Started in the first fixed step of a tick, it resumes in the second one.
    loop.tick(0.04);
    EXPECT_EQ(fromFixed, 1);
}

namespace {
Routine waitWhile(std::function<bool()> cond, int* phase) {
    *phase = 1;
    // The condition is moved on so that it stays alive while the routine is suspended and the loop
    // keeps calling it.
    co_await whileTrue(std::move(cond));
    *phase = 2;
}
}  // namespace

TEST(Routine, WhileTrueIsCheckedOncePerFrameAndSkippedWhenAlreadyFalse) {
    FrameLoop& loop = FrameLoop::instance();
    int phase = 0;
    loop.start(waitWhile([] { return false; }, &phase));
    EXPECT_EQ(phase, 2);  // no suspension at all

    int checks = 0;
    bool hold = true;
    phase = 0;
    RoutineHandle h = loop.start(waitWhile(
        [&] {
            ++checks;
            return hold;
        },
        &phase));
    // The first check happens inside start(), at the co_await itself. Each of the next two ticks
    // adds one, and the two fixed steps within the first tick add none.
    EXPECT_EQ(checks, 1);
    loop.tick(0.05);  // fixed steps do not check it
    loop.tick(0.01);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(phase, 1);
    hold = false;
    loop.tick(0.01);
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(phase, 2);
    EXPECT_FALSE(h.isRunning());
}

namespace {
Routine catchPredicateError(bool* caught) {
    int calls = 0;
    try {
        // The first call, made at the co_await, returns true so that the routine suspends. The
        // second call comes from the tick and throws there, outside this code, yet the exception
        // has to surface at the co_await for the catch to see it. Capturing calls by reference
        // works because it lives in the coroutine frame.
        co_await whileTrue([&calls]() -> bool {
            if (++calls > 1)
                throw std::runtime_error("sensor gone");
            return true;
        });
    } catch (const std::runtime_error&) {
        *caught = true;
    }
}
}  // namespace

TEST(Routine, PredicateExceptionIsRethrownInsideTheRoutine) {
    FrameLoop& loop = FrameLoop::instance();
    bool caught = false;
    RoutineHandle h = loop.start(catchPredicateError(&caught));
    loop.tick(0.01);
    EXPECT_TRUE(caught);
    EXPECT_FALSE(h.isRunning());
}

namespace {
Routine child(QStringList* out, int frames, bool* destroyed) {
    Probe probe{destroyed};
    *out << "child begins";
    // With frames at 0 the child reaches its end without suspending.
    for (int i = 0; i < frames; ++i)
        co_await nextFrame();
    *out << "child ends";
}

Routine parent(QStringList* out, int childFrames, bool* childDestroyed, bool* parentDestroyed) {
    Probe probe{parentDestroyed};
    *out << "parent begins";
    co_await child(out, childFrames, childDestroyed);
    *out << "parent continues";
    co_await nextFrame();
    *out << "parent ends";
}
}  // namespace

TEST(Routine, AwaitingAChildContinuesWhenTheChildFinishes) {
    FrameLoop& loop = FrameLoop::instance();
    QStringList out;
    bool childGone = false, parentGone = false;
    RoutineHandle h = loop.start(parent(&out, 2, &childGone, &parentGone));
    EXPECT_EQ(out, QStringList({"parent begins", "child begins"}));
    // The child needs two resumptions. This tick takes it to its second wait, and the next one
    // finishes it and runs the parent on within the same tick.
    loop.tick(0.01);
    EXPECT_EQ(out.size(), 2);
    loop.tick(0.01);
    EXPECT_EQ(out.last(), "parent continues");
    EXPECT_TRUE(childGone);
    loop.tick(0.01);
    EXPECT_EQ(out.last(), "parent ends");
    EXPECT_FALSE(h.isRunning());
    EXPECT_TRUE(parentGone);

    // A child that never suspends runs straight through.
    out.clear();
    childGone = parentGone = false;
    RoutineHandle straight = loop.start(parent(&out, 0, &childGone, &parentGone));
    EXPECT_EQ(out,
              QStringList({"parent begins", "child begins", "child ends", "parent continues"}));
    // Its frame points at this test's locals: it must not outlive them.
    straight.stop();
    EXPECT_TRUE(parentGone);
}

TEST(Routine, StoppingANestedRoutineDestroysEveryFrameOfTheChain) {
    FrameLoop& loop = FrameLoop::instance();
    QStringList out;
    bool childGone = false, parentGone = false;
    RoutineHandle h = loop.start(parent(&out, 5, &childGone, &parentGone));
    loop.tick(0.01);
    // The parent is suspended on the child and the child on a frame, so both frames must go here,
    // before stop() returns. The list stays at its first two entries.
    h.stop();
    EXPECT_TRUE(childGone);
    EXPECT_TRUE(parentGone);
    EXPECT_FALSE(h.isRunning());
    loop.tick(0.01);
    EXPECT_EQ(out.size(), 2);
    h.stop();  // again: nothing happens
}

namespace {
Routine throwAfterAFrame(QString what) {
    co_await nextFrame();
    // Escapes from a resumption inside tick(), which has to catch and log it rather than pass it
    // to its caller.
    throw std::runtime_error(what.toStdString());
}

Routine throwingChild() {
    co_await nextFrame();
    throw std::logic_error("bad child");
}

Routine catchChild(bool* caught) {
    try {
        // The child's exception reaches the awaiting parent here and is handled like one from an
        // ordinary call.
        co_await throwingChild();
    } catch (const std::logic_error& e) {
        *caught = QString(e.what()) == "bad child";
    }
}
}  // namespace

TEST(Routine, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    FrameLoop& loop = FrameLoop::instance();
    LogCapture cap;
    int frames = 0;
    bool caught = false;
    RoutineHandle bad = loop.start(throwAfterAFrame("calibration failed"));
    // Started after the failing routine, so its two frames show that the failure does not keep
    // later routines from being resumed.
    RoutineHandle good = loop.start(countFrames(&frames));
    RoutineHandle parentCatches = loop.start(catchChild(&caught));
    EXPECT_NO_THROW(loop.tick(0.01));
    EXPECT_FALSE(bad.isRunning());
    EXPECT_TRUE(cap.contains("Routine ended by an exception: calibration failed"));
    EXPECT_TRUE(caught);
    EXPECT_FALSE(parentCatches.isRunning());
    loop.tick(0.01);
    EXPECT_TRUE(good.isRunning());
    EXPECT_EQ(frames, 2);
}

namespace {
Routine stopsItself(RoutineHandle* self, QStringList* out, bool* destroyed) {
    Probe probe{destroyed};
    co_await nextFrame();
    // The frame cannot be destroyed while its own code is executing, so the stop takes effect at
    // the co_await below, and what stands between still runs.
    self->stop();
    *out << "runs on to its next wait";
    co_await nextFrame();
    *out << "never here";
}

// Takes a pointer to the handle because the victim may not have been started yet; the handle is
// read after the wait, when both routines exist.
Routine stopsOther(RoutineHandle* other) {
    co_await nextFrame();
    other->stop();
}
}  // namespace

TEST(Routine, StopFromInsideEndsAtTheNextSuspension) {
    FrameLoop& loop = FrameLoop::instance();
    RoutineHandle self;
    QStringList out;
    bool destroyed = false;
    // start() runs the routine up to its first wait before self is assigned. That is fine because
    // the routine uses the handle after it has been resumed.
    self = loop.start(stopsItself(&self, &out, &destroyed));
    loop.tick(0.01);
    EXPECT_EQ(out, QStringList({"runs on to its next wait"}));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(self.isRunning());
    loop.tick(0.01);
    EXPECT_EQ(out.size(), 1);
}

TEST(Routine, OneRoutineStopsAnotherEarlierOrLaterInTheFrame) {
    for (bool victimFirst : {true, false}) {
        FrameLoop& loop = FrameLoop::instance();
        loop.reset();
        int frames = 0;
        bool destroyed = false;
        RoutineHandle victim, killer;
        if (victimFirst) {
            victim = loop.start(holdProbe(&destroyed, &frames));
            killer = loop.start(stopsOther(&victim));
        } else {
            killer = loop.start(stopsOther(&victim));
            victim = loop.start(holdProbe(&destroyed, &frames));
        }
        loop.tick(0.01);
        EXPECT_TRUE(destroyed) << victimFirst;
        EXPECT_FALSE(victim.isRunning()) << victimFirst;
        // Started first, the victim is resumed once before the killer runs. Started second, it is
        // destroyed before its turn in that same tick and never counts.
        EXPECT_EQ(frames, victimFirst ? 1 : 0) << victimFirst;
        loop.tick(0.01);
        EXPECT_EQ(frames, victimFirst ? 1 : 0) << victimFirst;
    }
}

TEST(Routine, OwnerDestructionStopsTheRoutineAtOnce) {
    FrameLoop& loop = FrameLoop::instance();
    auto owner = std::make_unique<QObject>();
    int frames = 0;
    bool destroyed = false;
    RoutineHandle h = loop.start(holdProbe(&destroyed, &frames), owner.get());
    loop.tick(0.01);
    // The routine is suspended at this point, so its frame can be destroyed right away, without
    // waiting for a tick.
    owner.reset();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.isRunning());
    loop.tick(0.01);
    EXPECT_EQ(frames, 1);
}

namespace {
Routine deletesOwner(std::unique_ptr<QObject>* owner, QStringList* out, bool* destroyed) {
    Probe probe{destroyed};
    co_await nextFrame();
    // Destroys the owner from within the routine tied to it. The frame has to survive until the
    // next co_await, since out is still used after this.
    owner->reset();
    *out << "still in the step";
    co_await nextFrame();
    *out << "never here";
}
}  // namespace

TEST(Routine, RoutineThatDestroysItsOwnerEndsAtItsNextSuspension) {
    FrameLoop& loop = FrameLoop::instance();
    auto owner = std::make_unique<QObject>();
    QStringList out;
    bool destroyed = false;
    RoutineHandle h = loop.start(deletesOwner(&owner, &out, &destroyed), owner.get());
    loop.tick(0.01);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.isRunning());
    EXPECT_EQ(out, QStringList({"still in the step"}));
}

TEST(Routine, ResetStopsEveryRoutine) {
    FrameLoop& loop = FrameLoop::instance();
    int frames = 0;
    bool a = false, b = false;
    RoutineHandle h1 = loop.start(holdProbe(&a, &frames));
    RoutineHandle h2 = loop.start(holdProbe(&b, &frames));
    loop.reset();
    // Both frames are destroyed by the time reset() returns, not on a later tick.
    EXPECT_TRUE(a && b);
    EXPECT_FALSE(h1.isRunning() || h2.isRunning());
}
