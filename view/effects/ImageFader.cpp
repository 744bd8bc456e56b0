/*
 * Turns transparency percentages into tweens of a single alpha value. The operations end in
 * fadeTo, which keeps one tween at a time; a pulse is a routine that moves the percentage one step
 * and waits for that step's fade time.
 */
#include "view/effects/ImageFader.h"

#include "platform/FrameLoop.h"

ImageFader::ImageFader(QObject* parent) : QObject(parent) {}

ImageFader::~ImageFader() {
    pulse_.stop();
    delayed_.stop();
    if (tween_)
        tween_->cancel();
}

void ImageFader::setAlpha(double alpha) {
    if (alpha_ == alpha)
        return;
    alpha_ = alpha;
    Q_EMIT alphaChanged();
}

void ImageFader::fadeTo(double target) {
    // The old tween would otherwise keep writing alpha_ too. The new one starts from the current
    // alpha_, so a change of aim midway does not jump.
    if (tween_)
        tween_->cancel();
    target_ = target;
    tween_ = platform::Tween::value(
        alpha_, target, duration, {}, [this](double a) { setAlpha(a); }, this);
}

void ImageFader::stopPulsing() {
    // Left true, this flag would make the next SetPulsing return without starting a routine.
    isPulsing = false;
    pulse_.stop();
}

void ImageFader::SetAlphaPercent(int percent) {
    currentAlpha = percent;
    // 25 % gives a target of 0.75.
    fadeTo((100.0 - percent) / 100.0);
}

void ImageFader::SetSolid(float) {
    stopPulsing();
    setAlpha(0.0);
    SetAlphaPercent(100);
}

void ImageFader::SetSolidDelayed(float delay) {
    stopPulsing();
    delayed_.stop();
    delayed_ = platform::FrameLoop::instance().start(SolidDelayedRoutine(this, delay), this);
}

platform::Routine ImageFader::SolidDelayedRoutine(ImageFader* self, float delay) {
    co_await platform::seconds(delay);
    self->currentAlpha = 100;
    self->fadeTo(0.0);
}

void ImageFader::SetInvisible() {
    stopPulsing();
    SetAlphaPercent(0);
}

void ImageFader::SetFaded(int alpha) {
    stopPulsing();
    SetAlphaPercent(alpha);
}

void ImageFader::SetPulsing(int max, int min) {
    maxPulse = max;
    minPulse = min;
    // A running pulse picks up the new limits at its next step.
    if (isPulsing)
        return;
    isPulsing = true;
    pulse_ = platform::FrameLoop::instance().start(PulseRoutine(this), this);
}

platform::Routine ImageFader::PulseRoutine(ImageFader* self) {
    while (self->isPulsing) {
        int step = self->pulseStep;
        // With a step of 5 and limits 10 and 100: at 100 the next value would be 105, so the step
        // becomes -5 and 95 follows; at 10 it turns again and gives 15.
        if ((step > 0 && self->currentAlpha + step > self->maxPulse) ||
            (step < 0 && self->currentAlpha + step < self->minPulse)) {
            step = -step;
            self->pulseStep = step;
        }
        self->SetAlphaPercent(self->currentAlpha + step);
        co_await platform::seconds(self->duration);
    }
}
