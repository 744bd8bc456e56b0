#include "platform/FrameDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/FrameLoop.h"

namespace platform {

FrameDriver::FrameDriver(FrameLoop& loop, Frame frame, QObject* parent)
    : QObject(parent), loop_(loop), frame_(std::move(frame)) {
    wallClock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameDriver::tickNow);
}

FrameDriver::~FrameDriver() {
    stop();
}

void FrameDriver::setFrameRate(int framesPerSecond) {
    frameInterval_ = framesPerSecond > 0 ? 1.0 / framesPerSecond : 1.0 / 60.0;
}

double FrameDriver::now() const {
    return clock_ ? clock_() : wallClock_.nsecsElapsed() / 1e9;
}

void FrameDriver::start() {
    started_ = true;
    lastTick_ = now();
    loop_.setWakeHandler([this] { wake(); });
    plan(lastTick_);
}

void FrameDriver::stop() {
    if (started_)
        loop_.setWakeHandler(nullptr);
    started_ = false;
    timer_.stop();
}

void FrameDriver::wake() {
    if (!started_)
        return;
    const double soonest = std::max(now(), lastTick_ + frameInterval_);
    if (soonest < nextTick_)
        plan(soonest);
}

double FrameDriver::secondsToNextTick() const {
    return std::max(0.0, nextTick_ - now());
}

void FrameDriver::plan(double at) {
    nextTick_ = at;
    if (!started_)
        return;
    if (std::isinf(at)) {
        timer_.stop();
        return;
    }
    // A deadline beyond the longest sleep is met by a tick that finds nothing due and
    // plans again.
    const double wait = std::min(secondsToNextTick(), kLongestSleep);
    timer_.start(int(std::lround(wait * 1000.0)));
}

void FrameDriver::tickNow() {
    const double at = now();
    // Time slept on purpose counts in full (timers and waits keep to the wall clock);
    // only lateness beyond the planned tick (a stall, a suspended app) is cut short.
    const double planned = std::isinf(nextTick_) ? at : std::min(at, nextTick_);
    const double dt =
        std::max(0.0, planned - lastTick_) + std::clamp(at - planned, 0.0, kLongestFrame);
    lastTick_ = at;
    const bool visible = frame_ && frame_(dt);
    const double due = loop_.secondsUntilDue();
    // Planned from this tick's start, so the tick's own work does not slow the rate.
    if (visible || due <= frameInterval_)
        plan(at + frameInterval_);
    else
        plan(std::isinf(due) ? std::numeric_limits<double>::infinity() : at + due);
}

}  // namespace platform
