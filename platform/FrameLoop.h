#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Routine.h"

class QObject;

namespace platform {

namespace detail {
struct LoopSlot;
}

// Ends a frame-loop subscription when destroyed or disconnected. Move-only.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    void disconnect();
    // False after disconnect(), after the owner was destroyed, and after a loop reset.
    bool isConnected() const;
    // For a polling subscriber that has work at a known moment (a timer): the loop's
    // driver ticks again no later than this unscaled time. Infinity clears it.
    void setWakeAt(double unscaledTime);

private:
    friend class FrameLoop;
    explicit Connection(std::weak_ptr<detail::LoopSlot> slot) : slot_(std::move(slot)) {}
    std::weak_ptr<detail::LoopSlot> slot_;
};

// The app's frame loop, driven by hand: the app ticks it from a FrameDriver, tests
// tick it with chosen times. Everything runs on the main thread.
//
// One tick(dt) runs, in this order:
//   1. the clocks advance: unscaled time by dt, scaled time by dt * timeScale();
//      frameCount() grows by one;
//   2. fixed steps: the scaled dt is added to an accumulator, and while it holds a
//      whole fixedDeltaTime() one fixed step runs: first the fixed-update subscribers,
//      then the routines waiting for nextFixedStep(). The remainder carries over to
//      the next tick (tick(0.05) runs two steps and keeps 0.01). While the fixed
//      steps run, deltaTime() is fixedDeltaTime(), so a fixed-step
//      routine that adds "the frame time" advances by one step;
//   3. update: the update subscribers, then the routines waiting for nextFrame(),
//      seconds() or whileTrue(), in the order they were started; tweens run here;
//   4. late update: the late-update subscribers (the camera rig follows what the
//      update moved).
// Subscribers of one phase run in subscription order. A subscription made during a
// tick takes effect from the next tick; one ended during a tick is not called again,
// even later in the same phase. Subscribing, unsubscribing, starting and stopping
// routines from inside any callback or routine is safe. An exception escaping a
// callback or a routine is logged and does not leave tick(); the routine ends, the
// subscription stays.
//
// tick() ignores a negative or non-finite dt (time stands still for that frame) and
// does not re-enter itself. It does not clamp long frames: the driver decides how
// much time a pause of the app represents.
//
// Ticks cost battery, so the loop tells its driver how soon the next one has work to
// do (secondsUntilDue()): a routine waiting for a frame, a fixed step or a condition,
// or a subscriber that works every frame needs the next frame; a routine waiting
// seconds and a polling subscriber with a wake time need a tick by then; nothing
// else needs one.
class FrameLoop {
public:
    // How a subscriber paces the driver while it is subscribed: EveryFrame keeps the
    // ticks coming at the display rate (it animates something); Polling lets them
    // pause (it only looks for work that other events bring, at whatever rate the
    // loop ticks).
    enum class Pace { EveryFrame, Polling };

    static constexpr double kFixedDeltaTime = 0.02;
    // Hand-driven clocks add up frame times that are not exact in binary (1/60, 0.1);
    // a wait, fixed step, timer or tween end that is due within this margin counts as due.
    static constexpr double kTimeEpsilon = 1e-9;

    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // The app's loop; platform::resetStatics() returns it to its start state.
    static FrameLoop& instance();

    void tick(double dt);

    // Scaled time of the current (or last) frame; fixedDeltaTime() during fixed steps.
    double deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedDeltaTime() const { return kFixedDeltaTime; }
    double timeScale() const { return timeScale_; }
    // Takes effect with the next tick. A negative or non-finite scale is refused.
    void setTimeScale(double scale);
    // Scaled and unscaled time elapsed since the start (or the last reset).
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    // Ticks begun so far: 0 before the first, and the current tick's number during it.
    quint64 frameCount() const { return frameCount_; }

    // Subscriptions; each ends with its Connection or, when given, with the owner.
    Connection onFixedUpdate(std::function<void()> callback, QObject* owner = nullptr,
                             Pace pace = Pace::EveryFrame);
    Connection onUpdate(std::function<void()> callback, QObject* owner = nullptr,
                        Pace pace = Pace::EveryFrame);
    Connection onLateUpdate(std::function<void()> callback, QObject* owner = nullptr,
                            Pace pace = Pace::EveryFrame);

    // Runs the routine at once up to its first suspension, then on this loop's ticks.
    // When owner is given, destroying it stops the routine. An empty Routine gives a
    // handle that is not running.
    RoutineHandle start(Routine routine, QObject* owner = nullptr);
    void stopAll();

    // Ends every routine and subscription and returns the clocks to zero, scale 1.
    // The wake handler stays.
    void reset();

    // Unscaled seconds from now until the next tick that has work to do: 0 when the
    // next frame has, infinity when nothing waits for time.
    double secondsUntilDue() const;
    // Called when a routine is started, a subscription made or a wake time moved
    // outside a tick, so that a sleeping driver can tick sooner than it planned.
    void setWakeHandler(std::function<void()> handler);
    // Asks a sleeping driver for a tick soon: an event outside a tick brought data that
    // polling subscribers follow (a unit's message). Inside a tick it does nothing.
    void wake();

private:
    friend class RoutineHandle;
    friend class Connection;
    friend void detail::suspendRoutine(Routine::Handle, detail::Wait, double,
                                       std::function<bool()>);

    enum class Phase { Fixed = 0, Update = 1, Late = 2 };
    using TaskPtr = std::shared_ptr<detail::RoutineTask>;
    using SlotPtr = std::shared_ptr<detail::LoopSlot>;

    Connection subscribe(Phase phase, std::function<void()> callback, QObject* owner, Pace pace);
    void disconnectSlot(detail::LoopSlot* slot);
    void runSlots(Phase phase);
    void runFixedStep();
    void runFrameRoutines();
    bool frameWaitOver(detail::RoutineTask& task);
    void resume(const TaskPtr& task);
    void stop(const TaskPtr& task);
    void destroyFrame(const TaskPtr& task);
    void compact();

    std::vector<SlotPtr> slots_[3];
    std::vector<TaskPtr> tasks_;
    std::function<void()> wakeHandler_;
    bool ticking_ = false;
    bool inFixedStep_ = false;
    bool dirty_ = false;

    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double timeScale_ = 1.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double accumulator_ = 0.0;
    quint64 frameCount_ = 0;
    quint64 fixedStepCount_ = 0;
};

}  // namespace platform
