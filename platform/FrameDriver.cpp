#include "platform/FrameDriver.h"

#include <algorithm>
#include <cmath>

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
    if (started_)
        timer_.start(int(std::lround(secondsToNextTick() * 1000.0)));
}

void FrameDriver::tickNow() {
    const double at = now();
    const double dt = std::clamp(at - lastTick_, 0.0, kLongestFrame);
    lastTick_ = at;
    const bool visible = frame_ && frame_(dt);
    const double due = loop_.secondsUntilDue();
    // Planned from this tick's start, so the tick's own work does not slow the rate.
    if (visible || due <= frameInterval_)
        plan(at + frameInterval_);
    else
        plan(at + std::min(due, kIdleInterval));
}

}  // namespace platform
