/*
 * Runs the app's per-frame callbacks and coroutine routines from one hand-driven tick. The lists
 * own the slots and tasks, while connections and handles refer to them weakly and go through the
 * loop to end them. A suspending routine records in its task what it waits for, and later ticks
 * test that record and resume the innermost coroutine. During a tick, ended entries are only
 * marked and stay in the lists, because index loops may be walking them; compact() drops them once
 * the tick is over.
 */
#include "platform/FrameLoop.h"

#include <QObject>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/Statics.h"

namespace platform {

namespace {

// Rethrowing is how the content of an exception_ptr is reached; e must not be null.
QString describe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return QString::fromLocal8Bit(ex.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

}  // namespace

namespace detail {

struct LoopSlot {
    FrameLoop* loop = nullptr;
    int phase = 0;
    std::function<void()> callback;
    // The frame in which the subscription was made; the slot runs only in frames with a higher
    // number.
    quint64 sinceFrame = 0;
    bool alive = true;
    FrameLoop::Pace pace = FrameLoop::Pace::EveryFrame;
    // In unscaled time, and read only for polling slots.
    double wakeAt = std::numeric_limits<double>::infinity();
    QMetaObject::Connection ownerWatch;
};

// One started routine with its chain of nested routines. It owns the root's coroutine frame.
struct RoutineTask {
    FrameLoop* loop = nullptr;
    Routine::Handle root{};
    // The innermost routine of the chain: the one that is suspended, and resumed.
    Routine::Handle leaf{};
    Wait wait = Wait::None;
    quint64 sinceFrame = 0;
    quint64 sinceFixedStep = 0;
    // In scaled time, so a wait stretches or freezes with the time scale.
    double resumeAt = 0.0;
    std::function<bool()> condition;
    std::exception_ptr pending;
    QMetaObject::Connection ownerWatch;
    // True while the routine's code is on the stack. Its frame must not be destroyed then, so
    // stop() only marks the task.
    bool executing = false;
    bool ended = false;

    // The root is empty if destroyFrame() has already taken it; otherwise the frame is freed here.
    ~RoutineTask() {
        if (root)
            root.destroy();
    }
};

// Called as a routine suspends. The current frame and step numbers are stamped so that the same
// frame or step cannot resume it again: a wait begun in frame 10 is first looked at in frame 11.
void suspendRoutine(Routine::Handle h, Wait wait, double seconds, std::function<bool()> cond) {
    RoutineTask* task = h.promise().task;
    FrameLoop* loop = task->loop;
    task->leaf = h;
    task->wait = wait;
    task->sinceFrame = loop->frameCount_;
    task->sinceFixedStep = loop->fixedStepCount_;
    // At time 2.0 a wait of 0.5 ends at 2.5. A negative, NaN or infinite length counts as 0 and
    // ends in the next frame.
    task->resumeAt = loop->time_ + (std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0);
    task->condition = std::move(cond);
}

std::exception_ptr takePendingException(Routine::Handle h) {
    // Cleared as it is taken, so a failed predicate's exception is delivered once.
    return std::exchange(h.promise().task->pending, nullptr);
}

// The child shares its parent's task and becomes the leaf, so later ticks resume the child while
// the parent stays suspended.
void enterChild(Routine::Handle parent, Routine::Handle child) noexcept {
    child.promise().task = parent.promise().task;
    child.promise().parent = parent;
    parent.promise().task->leaf = child;
}

// Returns the coroutine to continue with: the parent, which becomes the leaf again, or for the
// root a no-op that hands control back to resume().
std::coroutine_handle<> childFinished(Routine::Handle h) noexcept {
    Routine::Handle parent = h.promise().parent;
    if (!parent)
        return std::noop_coroutine();
    h.promise().task->leaf = parent;
    return parent;
}

}  // namespace detail

// --- Connection -------------------------------------------------------------------

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // The old subscription has to end first, since disconnect() clears slot_.
        disconnect();
        slot_ = std::move(other.slot_);
        other.slot_.reset();
    }
    return *this;
}

void Connection::disconnect() {
    if (auto slot = slot_.lock())
        slot->loop->disconnectSlot(slot.get());
    slot_.reset();
}

bool Connection::isConnected() const {
    auto slot = slot_.lock();
    return slot && slot->alive;
}

void Connection::setWakeAt(double unscaledTime) {
    auto slot = slot_.lock();
    if (!slot || !slot->alive)
        return;
    // Only an earlier time needs the driver woken. After a move to a later time, the tick already
    // planned just finds nothing due.
    const bool sooner = unscaledTime < slot->wakeAt;
    slot->wakeAt = unscaledTime;
    if (sooner)
        slot->loop->wake();
}

// --- RoutineHandle ----------------------------------------------------------------

void RoutineHandle::stop() {
    if (auto task = task_.lock())
        task->loop->stop(task);
}

bool RoutineHandle::isRunning() const {
    auto task = task_.lock();
    return task && !task->ended;
}

// --- FrameLoop --------------------------------------------------------------------

FrameLoop::FrameLoop() = default;

FrameLoop::~FrameLoop() {
    reset();
}

FrameLoop& FrameLoop::instance() {
    static FrameLoop* loop = [] {
        static FrameLoop theLoop;
        registerStaticReset([] { theLoop.reset(); });
        return &theLoop;
    }();
    return *loop;
}

// Zero is accepted: scaled time, fixed steps and waits in seconds then stand still, while update
// callbacks go on.
void FrameLoop::setTimeScale(double scale) {
    if (!std::isfinite(scale) || scale < 0.0) {
        Log::warning(lcPlatform(), QStringLiteral("Time scale %1 refused").arg(scale));
        return;
    }
    timeScale_ = scale;
}

Connection FrameLoop::onFixedUpdate(std::function<void()> callback, QObject* owner, Pace pace) {
    return subscribe(Phase::Fixed, std::move(callback), owner, pace);
}

Connection FrameLoop::onUpdate(std::function<void()> callback, QObject* owner, Pace pace) {
    return subscribe(Phase::Update, std::move(callback), owner, pace);
}

Connection FrameLoop::onLateUpdate(std::function<void()> callback, QObject* owner, Pace pace) {
    return subscribe(Phase::Late, std::move(callback), owner, pace);
}

Connection FrameLoop::subscribe(Phase phase, std::function<void()> callback, QObject* owner,
                                Pace pace) {
    auto slot = std::make_shared<detail::LoopSlot>();
    slot->loop = this;
    slot->phase = int(phase);
    slot->pace = pace;
    slot->callback = std::move(callback);
    slot->sinceFrame = frameCount_;
    if (owner) {
        // The handler holds the slot weakly, so the watch on the owner does not keep the
        // callback's captures alive.
        slot->ownerWatch =
            QObject::connect(owner, &QObject::destroyed, [weak = std::weak_ptr(slot)] {
                if (auto s = weak.lock())
                    s->loop->disconnectSlot(s.get());
            });
    }
    slots_[int(phase)].push_back(slot);
    // A polling subscriber does not need the next frame; it asks for a tick through setWakeAt().
    if (pace == Pace::EveryFrame)
        wake();
    return Connection(slot);
}

void FrameLoop::setWakeHandler(std::function<void()> handler) {
    wakeHandler_ = std::move(handler);
}

void FrameLoop::wake() {
    // During a tick the driver looks at secondsUntilDue() afterwards anyway.
    if (!ticking_ && wakeHandler_)
        wakeHandler_();
}

double FrameLoop::secondsUntilDue() const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    double due = kNever;
    for (const auto& list : slots_) {
        for (const SlotPtr& slot : list) {
            if (!slot->alive)
                continue;
            if (slot->pace == Pace::EveryFrame)
                return 0.0;
            // Without a wake time this stays infinite. A time already past gives a negative
            // number, raised to 0 at the end.
            due = std::min(due, slot->wakeAt - unscaledTime_);
        }
    }
    for (const TaskPtr& task : tasks_) {
        if (task->ended)
            continue;
        switch (task->wait) {
            case detail::Wait::Frame:
            case detail::Wait::FixedStep:
            case detail::Wait::While:
                return 0.0;
            // The scaled remainder is turned into unscaled seconds: with 2 s left at scale 0.5,
            // the tick is due in 4 s.
            case detail::Wait::Seconds:
                // Scaled time: at scale 0 the wait never ends by itself.
                if (timeScale_ > 0.0)
                    due = std::min(due, (task->resumeAt - time_) / timeScale_);
                break;
            case detail::Wait::None:
                break;
        }
    }
    return std::max(0.0, due);
}

// Outside a tick the slot leaves its list at once. During a tick it is marked dead, which
// runSlots() checks before each call, and compact() removes it.
void FrameLoop::disconnectSlot(detail::LoopSlot* slot) {
    if (!slot->alive)
        return;
    slot->alive = false;
    QObject::disconnect(slot->ownerWatch);
    if (ticking_) {
        // The callback may be the one running; it is released after the tick.
        dirty_ = true;
        return;
    }
    auto& list = slots_[slot->phase];
    auto it = std::find_if(list.begin(), list.end(),
                           [slot](const SlotPtr& s) { return s.get() == slot; });
    if (it != list.end()) {
        SlotPtr keep = std::move(*it);  // released after the list is consistent again
        list.erase(it);
    }
}

RoutineHandle FrameLoop::start(Routine routine, QObject* owner) {
    // The task takes over the coroutine frame from the Routine object.
    Routine::Handle h = routine.release();
    if (!h)
        return {};
    auto task = std::make_shared<detail::RoutineTask>();
    task->loop = this;
    task->root = h;
    task->leaf = h;
    h.promise().task = task.get();
    if (owner) {
        task->ownerWatch =
            QObject::connect(owner, &QObject::destroyed, [weak = std::weak_ptr(task)] {
                if (auto t = weak.lock())
                    t->loop->stop(t);
            });
    }
    // Listed before it first runs, so a stopAll() or reset() from inside the routine finds it.
    tasks_.push_back(task);
    RoutineHandle handle(task);
    resume(task);
    wake();
    return handle;
}

void FrameLoop::resume(const TaskPtr& task) {
    TaskPtr keep = task;  // the list may drop it while it runs
    Routine::Handle leaf = task->leaf;
    // The old wait is cleared before resuming, because the routine records its next wait through
    // suspendRoutine() while leaf.resume() runs. Clearing it afterwards would lose that wait.
    task->wait = detail::Wait::None;
    task->condition = nullptr;
    task->executing = true;
    leaf.resume();
    task->executing = false;
    if (task->root.done()) {
        if (auto e = task->root.promise().exception) {
            Log::warning(lcPlatform(),
                         QStringLiteral("Routine ended by an exception: %1").arg(describe(e)));
        }
        // The routine is finished, and executing is already false, so this destroys the frame at
        // once. The other branch does the same for a routine that was stopped while it ran but
        // suspended instead of finishing.
        stop(task);
    } else if (task->ended) {
        destroyFrame(task);
    }
}

// May be called repeatedly: ended is set once, and destroyFrame() does nothing harmful when the
// root is already gone.
void FrameLoop::stop(const TaskPtr& task) {
    if (!task->ended) {
        task->ended = true;
        QObject::disconnect(task->ownerWatch);
    }
    if (!task->executing)
        destroyFrame(task);
}

void FrameLoop::destroyFrame(const TaskPtr& task) {
    TaskPtr keep = task;
    // Emptied before the frame is destroyed, so a nested call made by the routine's locals, or the
    // task's destructor, cannot destroy it twice. The empty root also tells compact() that the
    // entry can go.
    Routine::Handle root = std::exchange(task->root, {});
    task->leaf = {};
    task->condition = nullptr;
    if (ticking_) {
        dirty_ = true;
    } else {
        auto it = std::find(tasks_.begin(), tasks_.end(), task);
        if (it != tasks_.end())
            tasks_.erase(it);
    }
    // Last: the routine's locals may start or stop other routines as they go.
    if (root)
        root.destroy();
}

void FrameLoop::stopAll() {
    // Destroying a frame can start a routine; keep going until none is left.
    for (int round = 0; round < 100; ++round) {
        // Works on a copy, since stopping a task may change tasks_. A running routine is only
        // marked here, and resume() frees it once it suspends or finishes. The bound on rounds
        // ends the loop even if routines keep starting new ones.
        std::vector<TaskPtr> live;
        for (const auto& t : tasks_) {
            if (!t->ended)
                live.push_back(t);
        }
        if (live.empty())
            return;
        for (const auto& t : live)
            stop(t);
    }
}

void FrameLoop::reset() {
    stopAll();
    std::vector<SlotPtr> dropped;
    for (auto& list : slots_) {
        for (auto& s : list) {
            // Connections that still reach the slot must see it as ended, for instance while
            // runSlots() holds it during a reset from its own callback.
            s->alive = false;
            QObject::disconnect(s->ownerWatch);
            dropped.push_back(std::move(s));
        }
        list.clear();
    }
    dropped.clear();  // callbacks' captures go after the lists are empty
    deltaTime_ = unscaledDeltaTime_ = 0.0;
    timeScale_ = 1.0;
    time_ = unscaledTime_ = accumulator_ = 0.0;
    frameCount_ = fixedStepCount_ = 0;
    inFixedStep_ = false;
}

void FrameLoop::tick(double dt) {
    if (ticking_) {
        Log::warning(lcPlatform(), QStringLiteral("FrameLoop::tick called during a tick; ignored"));
        return;
    }
    if (!std::isfinite(dt) || dt < 0.0) {
        Log::warning(lcPlatform(), QStringLiteral("Frame time %1 ignored").arg(dt));
        dt = 0.0;
    }
    ticking_ = true;
    // Raised before any callback runs, so whatever is subscribed or suspended during this tick
    // carries its number and waits for the next one.
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    unscaledTime_ += dt;
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;

    accumulator_ += deltaTime_;
    inFixedStep_ = true;
    // An accumulator of 0.0199999999999 counts as a whole step. Subtracting would leave a tiny
    // negative remainder, so it is held at 0.
    while (accumulator_ + kTimeEpsilon >= kFixedDeltaTime) {
        accumulator_ = std::max(0.0, accumulator_ - kFixedDeltaTime);
        runFixedStep();
    }
    inFixedStep_ = false;

    runSlots(Phase::Update);
    runFrameRoutines();
    runSlots(Phase::Late);

    // Cleared before compact(), so destructors released there that disconnect or stop something
    // edit the lists directly.
    ticking_ = false;
    compact();
}

void FrameLoop::runFixedStep() {
    // Counted before anything runs. A routine that waits during step 5 resumes in step 6, which
    // may belong to the same tick.
    ++fixedStepCount_;
    runSlots(Phase::Fixed);
    // Index loop: routines started meanwhile are appended, and wait for a later step.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        TaskPtr task = tasks_[i];
        if (task->ended || task->executing || task->wait != detail::Wait::FixedStep ||
            task->sinceFixedStep >= fixedStepCount_)
            continue;
        resume(task);
    }
}

void FrameLoop::runFrameRoutines() {
    // An index loop, because resumed routines may append tasks and a growing vector invalidates
    // iterators.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        TaskPtr task = tasks_[i];
        if (task->ended || task->executing || task->sinceFrame >= frameCount_)
            continue;
        // The predicate may have stopped its own routine, so ended is checked again before
        // resuming.
        if (frameWaitOver(*task) && !task->ended)
            resume(task);
    }
}

bool FrameLoop::frameWaitOver(detail::RoutineTask& task) {
    switch (task.wait) {
        case detail::Wait::Frame:
            return true;
        case detail::Wait::Seconds:
            return time_ + kTimeEpsilon >= task.resumeAt;
        case detail::Wait::While: {
            // Held here while it runs: the predicate may stop its own routine.
            std::function<bool()> condition = std::move(task.condition);
            // Stays true if the predicate throws, so the wait ends and the routine resumes to
            // receive the exception.
            bool over = true;
            try {
                over = !condition || !condition();
            } catch (...) {
                // Rethrown inside the routine, at its co_await.
                task.pending = std::current_exception();
            }
            if (!over && !task.ended)
                task.condition = std::move(condition);
            return over;
        }
        case detail::Wait::None:
        // Waits for a fixed step are served by runFixedStep() alone.
        case detail::Wait::FixedStep:
            return false;
    }
    return false;
}

void FrameLoop::runSlots(Phase phase) {
    auto& list = slots_[int(phase)];
    for (size_t i = 0; i < list.size(); ++i) {
        // This copy keeps the running callback alive even if it calls reset(), which empties the
        // list.
        SlotPtr slot = list[i];
        if (!slot->alive || slot->sinceFrame >= frameCount_ || !slot->callback)
            continue;
        try {
            slot->callback();
        } catch (...) {
            Log::warning(lcPlatform(), QStringLiteral("Frame callback ended by an exception: %1")
                                           .arg(describe(std::current_exception())));
        }
    }
}

void FrameLoop::compact() {
    // Repeats in case releasing the dropped entries marks the lists dirty again.
    while (dirty_) {
        dirty_ = false;
        std::vector<SlotPtr> droppedSlots;
        for (auto& list : slots_) {
            // The partition is stable because callbacks and routines must keep running in the
            // order they were added. Dead entries move to a local vector, so their captures are
            // not destroyed in the middle of the erase.
            auto dead = std::stable_partition(list.begin(), list.end(),
                                              [](const SlotPtr& s) { return s->alive; });
            std::move(dead, list.end(), std::back_inserter(droppedSlots));
            list.erase(dead, list.end());
        }
        std::vector<TaskPtr> droppedTasks;
        // Tests the root rather than ended: a task is dropped only after its coroutine frame has
        // been taken for destruction.
        auto done = std::stable_partition(tasks_.begin(), tasks_.end(),
                                          [](const TaskPtr& t) { return bool(t->root); });
        std::move(done, tasks_.end(), std::back_inserter(droppedTasks));
        tasks_.erase(done, tasks_.end());
        // Captures are released here, with the lists consistent and no tick running.
    }
}

}  // namespace platform
