/*
 * Plays a repeating sweep on two small rigs and a filling disc, all fed by one coroutine that
 * advances an angle on fixed steps. The active flag of the panel node is the state it depends on:
 * the routine ends as soon as the panel is off, so SetSweepActive(true) has to come before
 * StartSweepGuideRoutine. Start only prepares the picture and the disc.
 */
#include "zev/guides/SweepGuidePopup.h"

#include "core/model/AppModel.h"
#include "platform/FrameLoop.h"
#include "view/Cameras.h"

namespace Popups {

SweepGuidePopup::SweepGuidePopup(AppModel* model, Cameras* cameras, Parts parts, QObject* parent)
    : QObject(parent),
      model_(model),
      cameras_(cameras),
      parts_(std::move(parts)),
      disc_(parts_.discObject, parts_.discFlip) {}

void SweepGuidePopup::Start(const QRect& imageRect) {
    imageRect_ = imageRect;
    if (cameras_)
        texture_ = cameras_->InitSweepCameras(imageRect);
    disc_.OnEnable();
}

void SweepGuidePopup::SetSweepActive(bool active) {
    // IsVisible reads the node itself, so it is sampled before and after the switch; with no panel
    // both readings are false and no signal goes out.
    const bool was = IsVisible();
    if (parts_.sweepPopup)
        parts_.sweepPopup->setActive(active);
    if (cameras_)
        cameras_->SetSweepCamActive(active);
    const MethodPtr method = model_->MeasurementMethod();
    const bool sweep = method && (method->Type == MeasurementMethod::SWEEP ||
                                  method->Type == MeasurementMethod::SWEEPXPRESS);
    if (parts_.WhiteDisc)
        parts_.WhiteDisc->setActive(active && sweep);
    // Switching off also empties the disc and zeroes the progress. The direction and angle given
    // here are not kept, because an inactive call leaves the stored ones alone.
    if (!active)
        SetSweepProgressIndicatorActive(false, true, 0);
    if (IsVisible() != was)
        emit visibleChanged();
}

void SweepGuidePopup::SetSweepProgressIndicatorActive(bool active, bool clockwise,
                                                      float startAngle) {
    disc_.ResetDissolveValue();
    disc_.setActive(active);
    if (active)
        disc_.SetDiscStartRotation(clockwise, startAngle);
    progressShown_ = active;
    if (active) {
        clockwise_ = clockwise;
        startAngle_ = startAngle;
    }
    progress_ = 0;
    emit progressChanged();
}

void SweepGuidePopup::setProgress(float progress) {
    progress_ = progress;
    disc_.UpdateDissolveValue(progress);
    emit progressChanged();
}

void SweepGuidePopup::StartSweepGuideRoutine(float startAngle, bool clockwise) {
    // The running routine is stopped first, so two of them never turn the same rigs.
    routine_.stop();
    routine_ =
        platform::FrameLoop::instance().start(sweepRoutine(this, startAngle, clockwise), this);
}

void SweepGuidePopup::turnRigs(float angle) {
    angle_ = angle;
    if (parts_.rigM)
        parts_.rigM->setLocalEulerAngles({angle, 180, 0});
    if (parts_.rigS)
        parts_.rigS->setLocalEulerAngles({angle, 0, 0});
}

platform::Routine SweepGuidePopup::sweepRoutine(SweepGuidePopup* self, float startAngle,
                                                bool clockwise) {
    self->SetSweepProgressIndicatorActive(true, clockwise, startAngle);
    for (;;) {
        if (!self->IsVisible())
            co_return;
        self->turnRigs(startAngle);
        self->speedModifier = 0.2f;
        self->setProgress(0);
        co_await platform::seconds(self->startDelay);
        float travelled = 0;
        float angle = startAngle;
        while (self->progress_ < 1.0f) {
            co_await platform::nextFixedStep();
            if (!self->IsVisible())
                co_return;
            const float step = float(platform::FrameLoop::kFixedDeltaTime) * self->speed;
            angle += clockwise ? step : -step;
            // The distance grows whichever way the sweep turns, while the angle follows the
            // direction. From 90 anticlockwise with a loop of 270, the angle ends near -180 just
            // as progress reaches 1.
            travelled += step;
            // Steps that add up to the loop in exact arithmetic end it, float sums or not.
            float progress = travelled / self->loopLength;
            if (progress >= 1.0f - 1e-5f)
                progress = 1.0f;
            self->turnRigs(angle);
            self->setProgress(progress);
        }
        // The disc stays full through this delay; the next round empties it.
        co_await platform::seconds(self->endDelay);
        if (!self->repeat || !self->IsVisible())
            co_return;
        co_await platform::nextFixedStep();
    }
}

}  // namespace Popups
