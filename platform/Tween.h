#pragma once

#include <QVector3D>
#include <functional>
#include <memory>

#include "platform/AnimationCurve.h"
#include "platform/FrameLoop.h"
#include "platform/Spline.h"

class QObject;

namespace platform {

// A timed animation on the frame loop's update phase, in scaled time (a time scale of
// 0 holds it). Keep the returned pointer to cancel it or ask whether it runs; the loop
// keeps a running tween alive on its own.
//
// Timeline: nothing happens when it is made. On each following tick it advances by
// that tick's deltaTime(); the first such tick fires onStart. Each tick applies the
// value at the curve's progress for the elapsed share of the duration; the tick on
// which the elapsed time reaches the duration applies the end value exactly (the
// curve's end is not consulted) and then fires onComplete. A tween of zero (or
// negative, or NaN) duration therefore starts, applies its end value and completes
// within the next tick.
//
// The curve maps the elapsed share 0..1 to progress (0 = from, 1 = to; values outside
// 0..1 overshoot). An empty AnimationCurve means linear progress.
//
// cancel(), or the destruction of the guard, ends the tween quietly: nothing more is
// applied and onComplete does not fire. finish() ends it at once as if its time were up.
class Tween {
    struct Key {};

public:
    using Ptr = std::shared_ptr<Tween>;

    // Moves along the spline from one fraction to another; apply receives the point.
    static Ptr moveAlong(const Spline& spline, double fromFraction, double toFraction,
                         double duration, AnimationCurve curve,
                         std::function<void(QVector3D)> apply, QObject* guard = nullptr);
    // Tweens a number (an alpha, for instance) from one value to another.
    static Ptr value(double from, double to, double duration, AnimationCurve curve,
                     std::function<void(double)> apply, QObject* guard = nullptr);

    // Each callback fires at most once; setting one again replaces it, and one set after
    // its moment has passed is not called.
    Tween& onStart(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);
    void cancel();
    // Ends a running tween now as its last tick would: onStart (when no tick has come
    // yet), the end value, onComplete. Nothing for one that does not run. The caller
    // holds the pointer.
    void finish();
    // True from creation until it completes, is cancelled, or its guard is destroyed.
    bool isRunning() const;
    double duration() const { return duration_; }

    Tween(Key, double duration, AnimationCurve curve, std::function<void(double)> applyAt,
          std::function<void()> applyEnd);

private:
    static Ptr launch(Ptr tween, QObject* guard);
    static Routine run(Ptr self);
    double progressAt(double share) const;

    double duration_;
    AnimationCurve curve_;
    std::function<void(double)> applyAt_;
    std::function<void()> applyEnd_;
    std::function<void()> onStart_;
    std::function<void()> onComplete_;
    RoutineHandle routine_;
    bool done_ = false;
};

}  // namespace platform
