#pragma once

#include <functional>
#include <memory>

#include "platform/FrameLoop.h"

class QObject;

namespace platform {

// An interval timer on the main thread, driven by the frame loop's unscaled clock, so
// it keeps running while the time scale is 0 and tests drive it with tick().
//
// The callback runs in the update phase of the first tick at which the interval has
// passed since start(). A repeating timer then waits for the next multiple of the
// interval; intervals a long frame skipped are dropped, not fired in a burst. An
// interval of 0 (or negative, or NaN) fires on every tick. The callback may stop,
// restart or destroy the timer.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Restarts the timer when it is already active. When owner is given, destroying it
    // stops the timer.
    void start(double intervalSeconds, bool repeat, std::function<void()> callback,
               QObject* owner = nullptr);
    void stop();
    bool isActive() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform
