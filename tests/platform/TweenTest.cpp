/*
 * Checks tweens by ticking the shared FrameLoop with chosen frame times and comparing the
 * callbacks that arrive, in order, with an expected list. The normal course is one start, an apply
 * per tick and one complete, with nothing before the first tick after creation. Further tests
 * change that course through the time scale, zero or negative length, cancelling, a destroyed
 * guard, finish and a loop reset.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/FrameLoop.h"
#include "platform/Tween.h"

using namespace platform;

namespace {

// Records every callback of one tween, in order.
struct Recorder {
    // One list holds start, apply and complete together, so a comparison checks their order as
    // well as their number.
    QStringList events;
    std::vector<double> values;
    std::vector<QVector3D> points;

    // The returned function keeps a pointer to this Recorder, so the Recorder must stay in place
    // for as long as the tween can still call it.
    std::function<void(double)> value() {
        return [this](double v) {
            values.push_back(v);
            events << "apply";
        };
    }
    std::function<void(QVector3D)> point() {
        return [this](QVector3D p) {
            points.push_back(p);
            events << "apply";
        };
    }
    // Uses the tween's single start and complete slots; a later onStart on the same tween replaces
    // the one set here.
    void watch(Tween& t) {
        t.onStart([this] { events << "start"; }).onComplete([this] { events << "complete"; });
    }
};

}  // namespace

TEST(Tween, ValueTweenStartsOnTheNextTickAndEndsExactly) {
    FrameLoop& loop = FrameLoop::instance();
    Recorder r;
    Tween::Ptr t = Tween::value(0.2, 0.7, 0.4, AnimationCurve(), r.value());
    r.watch(*t);
    EXPECT_TRUE(t->isRunning());
    EXPECT_TRUE(r.events.isEmpty());
    // The tween needs four ticks; the two extra ones prove that nothing is called after complete.
    for (int i = 0; i < 6; ++i)
        loop.tick(0.1);
    EXPECT_EQ(r.events, QStringList({"start", "apply", "apply", "apply", "apply", "complete"}));
    ASSERT_EQ(r.values.size(), 4u);
    // A quarter of the way from 0.2 to 0.7 is 0.2 + 0.5 * 0.25 = 0.325. The last value is compared
    // exactly, because the end must be the given number and not an interpolated one.
    EXPECT_NEAR(r.values[0], 0.325, 1e-12);  // linear by default
    EXPECT_NEAR(r.values[2], 0.575, 1e-12);
    EXPECT_EQ(r.values.back(), 0.7);
    EXPECT_FALSE(t->isRunning());

    // Frame times that do not add up exactly still end on the expected tick.
    bool done = false;
    // The returned pointer is dropped at once, so the tween has to stay alive without its caller.
    // It also runs with no apply function.
    Tween::value(0, 1, 1.0, AnimationCurve(), nullptr)->onComplete([&] { done = true; });
    for (int i = 0; i < 59; ++i)
        loop.tick(1.0 / 60.0);
    EXPECT_FALSE(done);
    loop.tick(1.0 / 60.0);
    EXPECT_TRUE(done);
}

TEST(Tween, MoveAlongFollowsTheSplineWithTheCurveAndTheTimeScale) {
    FrameLoop& loop = FrameLoop::instance();
    // A straight path of length 10 along z, so the position 0.9 lies at z = 9 and 0.1 at z = 1.
    const Spline path({QVector3D(0, 0, 0), QVector3D(0, 0, 10)});
    Recorder r;
    // Backwards from 0.9 to 0.1, eased, at double speed: 1 s of tween in 0.5 s.
    Tween::Ptr t =
        Tween::moveAlong(path, 0.9, 0.1, 1.0, AnimationCurve::easeInOut(0, 0, 1, 1), r.point());
    r.watch(*t);
    loop.setTimeScale(2.0);
    // 0.125 s at double speed is 0.25 s of tween, a quarter of its length.
    loop.tick(0.125);
    loop.tick(0.125);
    loop.setTimeScale(0.0);
    loop.tick(0.125);  // paused: the same point again
    loop.setTimeScale(2.0);
    loop.tick(0.125);
    loop.tick(0.125);
    ASSERT_EQ(r.points.size(), 5u);
    // The ease gives 3 * 0.25² - 2 * 0.25³ = 0.15625, so z is 9 - 8 * 0.15625 = 7.75.
    EXPECT_NEAR(r.points[0].z(), 9.0 - 8.0 * 0.15625, 1e-5);  // ease at a quarter
    EXPECT_NEAR(r.points[1].z(), 5.0, 1e-5);
    EXPECT_EQ(r.points[2], r.points[1]);
    EXPECT_EQ(r.points.back(), path.positionAt(0.1));
    EXPECT_EQ(r.events.count("start"), 1);
    EXPECT_EQ(r.events.last(), "complete");
}

TEST(Tween, ZeroLengthCompletesWithinTheNextTick) {
    // A negative duration has to behave just like zero.
    for (double duration : {0.0, -1.0}) {
        FrameLoop& loop = FrameLoop::instance();
        loop.reset();
        loop.setTimeScale(0.0);  // even with time standing still
        Recorder r;
        Tween::Ptr t = Tween::value(3.0, 8.0, duration, AnimationCurve(), r.value());
        r.watch(*t);
        EXPECT_TRUE(r.events.isEmpty());
        loop.tick(0.01);
        EXPECT_EQ(r.events, QStringList({"start", "apply", "complete"})) << duration;
        // Only the end value arrives; the start value 3.0 is never applied.
        EXPECT_EQ(r.values, std::vector<double>({8.0})) << duration;
        EXPECT_FALSE(t->isRunning());
        loop.tick(0.01);
        EXPECT_EQ(r.events.size(), 3);
    }
}

TEST(Tween, CancelAndGuardEndItQuietly) {
    enum class End { CancelBeforeStart, CancelMidway, CancelInOnStart, CancelInApply, GuardGone };
    struct Case {
        const char* name;
        End end;
        QStringList events;
    };
    const Case cases[] = {
        {"cancel before start", End::CancelBeforeStart, {}},
        {"cancel midway", End::CancelMidway, {"start", "apply"}},
        {"cancel in onStart", End::CancelInOnStart, {"start"}},
        {"cancel in apply", End::CancelInApply, {"start", "apply"}},
        {"guard destroyed", End::GuardGone, {"start", "apply"}},
    };
    for (const Case& c : cases) {
        FrameLoop& loop = FrameLoop::instance();
        loop.reset();
        auto guard = std::make_unique<QObject>();
        Recorder r;
        // Declared before the apply function, which captures it by reference and cancels through
        // it. That works because no apply runs until the first tick, when the pointer has been
        // assigned.
        Tween::Ptr t;
        auto apply = [&](double v) {
            r.values.push_back(v);
            r.events << "apply";
            if (c.end == End::CancelInApply)
                t->cancel();
        };
        t = Tween::value(0, 1, 1.0, AnimationCurve(), apply, guard.get());
        r.watch(*t);
        // Replaces the recorder's start callback, so this one must note the event itself. A cancel
        // here has to suppress the apply that would follow in the same tick.
        if (c.end == End::CancelInOnStart) {
            t->onStart([&] {
                r.events << "start";
                t->cancel();
            });
        }
        if (c.end == End::CancelBeforeStart)
            t->cancel();
        loop.tick(0.1);
        if (c.end == End::CancelMidway)
            t->cancel();
        if (c.end == End::GuardGone)
            guard.reset();
        // Checked before any further tick, so a destroyed guard must show at once.
        EXPECT_FALSE(t->isRunning()) << c.name;
        // These 1.5 s outlast the 1 s tween, so a late apply or complete would appear in the list.
        for (int i = 0; i < 15; ++i)
            loop.tick(0.1);
        EXPECT_EQ(r.events, c.events) << c.name;
    }
}

TEST(Tween, CompleteCallbackMayStartTheNextTweenAndResetEndsAll) {
    FrameLoop& loop = FrameLoop::instance();
    Recorder first, second;
    Tween::Ptr next;
    Tween::Ptr t = Tween::value(0, 1, 0.1, AnimationCurve(), first.value());
    // By the time complete is called the tween already counts as ended. The new tween made here
    // must not be advanced by the tick that is still in progress.
    t->onComplete([&] {
        EXPECT_FALSE(t->isRunning());
        next = Tween::value(1, 0, 0.5, AnimationCurve(), second.value());
    });
    loop.tick(0.1);
    ASSERT_TRUE(next);
    EXPECT_TRUE(second.values.empty());  // it starts with the following tick
    loop.tick(0.1);
    EXPECT_EQ(second.values.size(), 1u);
    loop.reset();
    EXPECT_FALSE(next->isRunning());
}

TEST(Tween, FinishEndsItAtOnceAtTheEndValue) {
    struct Case {
        const char* name;
        int ticksBefore;
        bool cancelledBefore;
        QStringList events;
    };
    // Finish adds only what is still owed: two ticks give start and two applies, then finish adds
    // one apply and complete. After a cancel or a normal end it adds nothing.
    const Case cases[] = {
        {"before its first tick", 0, false, {"start", "apply", "complete"}},
        {"midway", 2, false, {"start", "apply", "apply", "apply", "complete"}},
        {"after a cancel", 1, true, {"start", "apply"}},
        {"after its end",
         12,
         false,
         {"start", "apply", "apply", "apply", "apply", "apply", "apply", "apply", "apply", "apply",
          "apply", "complete"}},
    };
    for (const Case& c : cases) {
        FrameLoop& loop = FrameLoop::instance();
        loop.reset();
        Recorder r;
        Tween::Ptr t = Tween::value(0, 1, 1.0, AnimationCurve(), r.value());
        r.watch(*t);
        for (int i = 0; i < c.ticksBefore; ++i)
            loop.tick(0.1);
        if (c.cancelledBefore)
            t->cancel();
        t->finish();
        EXPECT_FALSE(t->isRunning()) << c.name;
        for (int i = 0; i < 5; ++i)
            loop.tick(0.1);
        EXPECT_EQ(r.events, c.events) << c.name;
        // A cancelled tween stops at its last applied value, so it never reaches 1.0.
        if (!c.cancelledBefore) {
            EXPECT_EQ(r.values.back(), 1.0) << c.name;
        }
    }
}
