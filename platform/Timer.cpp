/*
 * Runs a timer as a subscription to the frame loop's update, with everything it needs in a shared
 * State. The subscription holds State only weakly, so stop() both disconnects it and drops the
 * lasting reference.
 */
#include "platform/Timer.h"

#include <algorithm>
#include <cmath>

namespace platform {

struct Timer::State {
    FrameLoop* loop = nullptr;
    double interval = 0.0;
    double due = 0.0;
    bool repeat = false;
    std::function<void()> callback;
    Connection connection;
};

void Timer::start(double intervalSeconds, bool repeat, std::function<void()> callback,
                  QObject* owner) {
    stop();
    FrameLoop& loop = FrameLoop::instance();
    state_ = std::make_shared<State>();
    state_->loop = &loop;
    state_->interval =
        std::isfinite(intervalSeconds) && intervalSeconds > 0.0 ? intervalSeconds : 0.0;
    state_->due = loop.unscaledTime() + state_->interval;
    state_->repeat = repeat;
    state_->callback = std::move(callback);
    state_->connection = loop.onUpdate(
        [weak = std::weak_ptr<State>(state_)] {
            // Held for the call: the callback may destroy or restart the Timer.
            std::shared_ptr<State> s = weak.lock();
            if (!s)
                return;
            constexpr double kMargin = FrameLoop::kTimeEpsilon;
            const double now = s->loop->unscaledTime();
            if (now + kMargin < s->due)
                return;
            if (!s->repeat) {
                // Disconnected before the callback runs, so isActive() is already false inside it.
                s->connection.disconnect();
            } else if (s->interval > 0.0) {
                // Counts the whole intervals missed and steps past them. With interval 1, due 5
                // and now 7.2, passed is 2 and due becomes 8; the firings for 6 and 7 are dropped.
                // An interval of 0 skips this branch, leaving due in the past.
                const double passed = std::floor((now + kMargin - s->due) / s->interval);
                s->due += s->interval * std::max(1.0, passed + 1.0);
                s->connection.setWakeAt(s->due);
            }
            std::function<void()> callback = s->callback;
            if (callback)
                callback();
        },
        owner, FrameLoop::Pace::Polling);
    state_->connection.setWakeAt(state_->due);
}

void Timer::stop() {
    if (state_)
        state_->connection.disconnect();
    state_.reset();
}

bool Timer::isActive() const {
    return state_ && state_->connection.isConnected();
}

}  // namespace platform
