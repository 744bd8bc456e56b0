/*
 * Plays a tween as a coroutine on the frame loop, using two closures: one applies the value for a
 * given progress, the other the end value. run() and finish() go through the same sequence of
 * start, end value and completion, and done_ tells either of them that a callback ended the tween.
 * Callbacks are moved out of their members before being called, so none fires twice and cancel()
 * can clear the members even from inside one.
 */
#include "platform/Tween.h"

#include <cmath>

namespace platform {

Tween::Tween(Key, double duration, AnimationCurve curve, std::function<void(double)> applyAt,
             std::function<void()> applyEnd)
    : duration_(std::isfinite(duration) && duration > 0.0 ? duration : 0.0),
      curve_(std::move(curve)),
      applyAt_(std::move(applyAt)),
      applyEnd_(std::move(applyEnd)) {}

Tween::Ptr Tween::moveAlong(const Spline& spline, double fromFraction, double toFraction,
                            double duration, AnimationCurve curve,
                            std::function<void(QVector3D)> apply, QObject* guard) {
    // The spline is captured by value, so the caller's may change or go away. Going from 0.2 to
    // 0.8, progress 0.5 asks for fraction 0.5.
    auto at = [spline, fromFraction, toFraction, apply](double p) {
        if (apply)
            apply(spline.positionAt(fromFraction + (toFraction - fromFraction) * p));
    };
    auto end = [spline, toFraction, apply] {
        if (apply)
            apply(spline.positionAt(toFraction));
    };
    return launch(std::make_shared<Tween>(Key{}, duration, std::move(curve), at, end), guard);
}

Tween::Ptr Tween::value(double from, double to, double duration, AnimationCurve curve,
                        std::function<void(double)> apply, QObject* guard) {
    auto at = [from, to, apply](double p) {
        if (apply)
            apply(from + (to - from) * p);
    };
    auto end = [to, apply] {
        if (apply)
            apply(to);
    };
    return launch(std::make_shared<Tween>(Key{}, duration, std::move(curve), at, end), guard);
}

Tween::Ptr Tween::launch(Ptr tween, QObject* guard) {
    // The coroutine keeps its own shared pointer, which holds the tween alive while it runs.
    tween->routine_ = FrameLoop::instance().start(run(tween), guard);
    return tween;
}

Tween& Tween::onStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::cancel() {
    done_ = true;
    onStart_ = nullptr;
    onComplete_ = nullptr;
    routine_.stop();
}

void Tween::finish() {
    if (!isRunning())
        return;
    // Stopped first so the loop cannot advance the tween as well. The checks below read done_,
    // since the routine no longer counts as running.
    routine_.stop();
    // A callback may cancel the tween: nothing more happens after that.
    if (auto started = std::exchange(onStart_, nullptr)) {
        started();
        if (done_)
            return;
    }
    applyEnd_();
    if (done_)
        return;
    done_ = true;
    if (auto completed = std::exchange(onComplete_, nullptr))
        completed();
}

bool Tween::isRunning() const {
    return !done_ && routine_.isRunning();
}

double Tween::progressAt(double share) const {
    return curve_.isEmpty() ? share : curve_.evaluate(share);
}

Routine Tween::run(Ptr self) {
    // This wait lets the caller attach onStart and onComplete to the returned pointer first.
    co_await nextFrame();
    // Every callback below may cancel the tween or destroy its guard; each is followed
    // by a check so that nothing more happens after that.
    if (auto started = std::exchange(self->onStart_, nullptr)) {
        started();
        if (!self->isRunning())
            co_return;
    }
    FrameLoop& loop = FrameLoop::instance();
    double elapsed = 0.0;
    for (;;) {
        elapsed += loop.deltaTime();
        // With duration 1 and ticks of 0.4, values are applied at 0.4 and 0.8, and the third tick
        // leaves the loop for the end value. A zero duration leaves on the first pass, before the
        // division.
        if (elapsed + FrameLoop::kTimeEpsilon >= self->duration_)
            break;
        self->applyAt_(self->progressAt(elapsed / self->duration_));
        if (!self->isRunning())
            co_return;
        co_await nextFrame();
    }
    self->applyEnd_();
    if (!self->isRunning())
        co_return;
    // Set before onComplete, so isRunning() is already false inside that callback.
    self->done_ = true;
    if (auto completed = std::exchange(self->onComplete_, nullptr))
        completed();
}

}  // namespace platform
