#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class FrameLoop;

namespace detail {
struct RoutineTask;
}

// A per-frame resumable routine: a C++20 coroutine that the frame loop resumes.
//
//     Routine blink(Node* n) {
//         for (;;) {
//             n->setActive(!n->active());
//             co_await seconds(0.5);
//         }
//     }
//     RoutineHandle h = FrameLoop::instance().start(blink(node), owner);
//
// A Routine does nothing until FrameLoop::start() takes it; start() runs it at once
// up to its first suspension. Inside a routine only these can be awaited:
//   co_await nextFrame();        resumes in the update phase of the next tick
//   co_await nextFixedStep();    resumes after the next fixed step's subscribers
//   co_await seconds(s);         resumes in the first update phase where the scaled
//                                time has advanced by s (at least one tick later)
//   co_await whileTrue(pred);    continues at once when pred() is false; otherwise
//                                re-checks pred() once per update phase and resumes in
//                                the first one where it is false
//   co_await child();            runs another routine inside this one; continues when
//                                the child has finished (an exception escaping the
//                                child is rethrown here)
// A wait begun during a tick always ends in a later tick (or later fixed step), so a
// routine never runs twice for one frame wait. See FrameLoop.h for the phase order.
//
// Write routines as functions taking their inputs by value. A capturing lambda that is
// itself a coroutine keeps its captures in the lambda object, not in the routine, and
// they are gone once the lambda expression ends.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return bool(handle_); }
    // Gives up ownership of the coroutine frame (FrameLoop::start takes it this way).
    Handle release() noexcept { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() noexcept {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }
    Handle handle_;
};

// The waits a routine can await. Create them with the functions below.
namespace detail {

enum class Wait { None, Frame, FixedStep, Seconds, While };

// Implemented by the frame loop: registers what the suspended routine waits for.
void suspendRoutine(Routine::Handle h, Wait wait, double seconds, std::function<bool()> cond);
// An exception raised by a whileTrue predicate while the loop re-checked it.
std::exception_ptr takePendingException(Routine::Handle h);
// A finished child hands control back to its parent (or to the loop at the root).
std::coroutine_handle<> childFinished(Routine::Handle h) noexcept;
void enterChild(Routine::Handle parent, Routine::Handle child) noexcept;

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { suspendRoutine(h, Wait::Frame, 0.0, {}); }
    void await_resume() const noexcept {}
};

struct NextFixedStepAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { suspendRoutine(h, Wait::FixedStep, 0.0, {}); }
    void await_resume() const noexcept {}
};

struct SecondsAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { suspendRoutine(h, Wait::Seconds, seconds, {}); }
    void await_resume() const noexcept {}
};

struct WhileTrueAwaiter {
    std::function<bool()> condition;
    Routine::Handle suspended{};
    bool await_ready() { return !condition || !condition(); }
    void await_suspend(Routine::Handle h) {
        suspended = h;
        suspendRoutine(h, Wait::While, 0.0, std::move(condition));
    }
    void await_resume() {
        if (suspended) {
            if (auto e = takePendingException(suspended))
                std::rethrow_exception(e);
        }
    }
};

// Owns the child's frame for the duration of the co_await.
class ChildAwaiter {
public:
    explicit ChildAwaiter(Routine::Handle child) : child_(child) {}
    ChildAwaiter(ChildAwaiter&& o) noexcept : child_(std::exchange(o.child_, {})) {}
    ChildAwaiter& operator=(ChildAwaiter&&) = delete;
    ~ChildAwaiter() {
        if (child_)
            child_.destroy();
    }
    bool await_ready() const noexcept { return !child_ || child_.done(); }
    Routine::Handle await_suspend(Routine::Handle parent) noexcept {
        enterChild(parent, child_);
        return child_;
    }
    void await_resume();

private:
    Routine::Handle child_;
};

}  // namespace detail

inline detail::NextFrameAwaiter nextFrame() {
    return {};
}
inline detail::NextFixedStepAwaiter nextFixedStep() {
    return {};
}
// A negative or NaN time waits one frame, as zero does.
inline detail::SecondsAwaiter seconds(double s) {
    return {s};
}
inline detail::WhileTrueAwaiter whileTrue(std::function<bool()> condition) {
    return {std::move(condition)};
}

struct Routine::promise_type {
    detail::RoutineTask* task = nullptr;
    Handle parent{};
    std::exception_ptr exception;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
            return detail::childFinished(h);
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    // Only the loop's waits and other routines can be awaited.
    detail::NextFrameAwaiter await_transform(detail::NextFrameAwaiter a) const noexcept {
        return a;
    }
    detail::NextFixedStepAwaiter await_transform(detail::NextFixedStepAwaiter a) const noexcept {
        return a;
    }
    detail::SecondsAwaiter await_transform(detail::SecondsAwaiter a) const noexcept { return a; }
    detail::WhileTrueAwaiter await_transform(detail::WhileTrueAwaiter a) const noexcept {
        return a;
    }
    detail::ChildAwaiter await_transform(Routine&& child) const noexcept {
        return detail::ChildAwaiter(child.release());
    }
};

inline void detail::ChildAwaiter::await_resume() {
    if (child_ && child_.promise().exception)
        std::rethrow_exception(child_.promise().exception);
}

// Refers to a started routine; copying it is cheap, dropping it does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // Ends the routine: its frame and locals are destroyed at once, or, when the call
    // comes from inside the routine itself, as soon as it next suspends or returns.
    void stop();
    // False once the routine has finished, was stopped, or its owner was destroyed.
    bool isRunning() const;

private:
    friend class FrameLoop;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
    std::weak_ptr<detail::RoutineTask> task_;
};

}  // namespace platform
