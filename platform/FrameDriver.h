#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class FrameLoop;

// Ticks the frame loop from a precise main-thread timer instead of the window's frames,
// so an app with nothing to do stays asleep. It ticks at the display rate while the loop
// has work every frame (secondsUntilDue() is 0) or the last frame changed something
// visible (motion goes on), and otherwise at the loop's next deadline; with no deadline
// it sleeps until woken (an input event, a unit's message, a routine or subscription
// started outside a tick). Slept time counts in full; a tick late by more than a third
// of a second (a stall) counts only that third.
class FrameDriver : public QObject {
    Q_OBJECT
public:
    // Runs one frame of the app: ticks the loop by dt and returns true when something
    // visible changed.
    using Frame = std::function<bool(double dt)>;
    // Seconds since some fixed start; a test passes its own hand-driven clock.
    using Clock = std::function<double()>;

    // The longest single sleep the timer is armed for; a far deadline is met by re-arming.
    static constexpr double kLongestSleep = 3600.0;
    static constexpr double kLongestFrame = 1.0 / 3.0;

    FrameDriver(FrameLoop& loop, Frame frame, QObject* parent = nullptr);
    ~FrameDriver() override;

    void setClock(Clock clock) { clock_ = std::move(clock); }
    // Frames per second while frames are needed; 60 unless set (0 or less keeps 60).
    void setFrameRate(int framesPerSecond);
    double frameInterval() const { return frameInterval_; }

    // Starts ticking; the first tick follows at once.
    void start();
    void stop();
    bool isActive() const { return timer_.isActive(); }

    // Brings the next tick forward to the next display-rate slot (an input event, a
    // routine started from outside a tick).
    void wake();
    // Seconds from the clock's now until the planned next tick; infinity while asleep
    // with nothing planned.
    double secondsToNextTick() const;
    // One tick now, then the next one planned; what the timer runs.
    void tickNow();

private:
    // Plans the next tick at this time of the clock.
    void plan(double at);
    double now() const;

    FrameLoop& loop_;
    Frame frame_;
    Clock clock_;
    QElapsedTimer wallClock_;
    QTimer timer_;
    double frameInterval_ = 1.0 / 60.0;
    double lastTick_ = 0.0;
    double nextTick_ = 0.0;
    bool started_ = false;
};

}  // namespace platform
