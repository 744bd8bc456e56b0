/*
 * Copies the small boxes' readings for the enlarged panels and animates those panels. Start hooks
 * a refresh into the frame loop that copies whether or not the panels are up. triggerAnimation
 * adds a second hook, through which AnimationStep moves animProgress_ between 0 and AnimDuration
 * and derives position and scale from it, until an end is reached. When the small boxes disappear,
 * instantHide breaks off a run and takes the panels down.
 */
#include "zev/ValuesInspectionAnimatorScript.h"

#include <algorithm>
#include <tuple>

#include "view/widgets/StopSigns.h"
#include "view/widgets/ValueSigns.h"

ValuesInspectionAnimatorScript::ValuesInspectionAnimatorScript(
    const ViewControllers::Widgets::ValueSigns* values,
    const ViewControllers::Widgets::StopSigns* signs, QObject* parent)
    : QObject(parent), values_(values), signs_(signs) {}

ValuesInspectionAnimatorScript::~ValuesInspectionAnimatorScript() = default;

void ValuesInspectionAnimatorScript::Start() {
    // The texts only follow the small boxes' readings: no frame of their own.
    refresh_ = platform::FrameLoop::instance().onUpdate([this] { refreshValues(); }, this,
                                                        platform::FrameLoop::Pace::Polling);
    if (values_) {
        connect(values_, &ViewControllers::Widgets::ValueSigns::changed, this, [this] {
            if (!values_->boxesVisible() && (panelsShown_ || animationTriggered_))
                instantHide();
        });
    }
}

// A null source leaves its fields as they were. A new shown field belongs in both tuples, at the
// same place, or its change alone raises no signal.
void ValuesInspectionAnimatorScript::copy(bool withXAndLabels) {
    // The fields themselves (references), and their values before this copy.
    const auto fields = std::tie(sValue_, mValue_, sxValue_, mxValue_, sAngle_, mAngle_, leftLabel_,
                                 rightLabel_, sRed_, sGreen_, mRed_, mGreen_);
    const auto old = std::make_tuple(sValue_, mValue_, sxValue_, mxValue_, sAngle_, mAngle_,
                                     leftLabel_, rightLabel_, sRed_, sGreen_, mRed_, mGreen_);
    if (values_) {
        sValue_ = values_->valueSY();
        mValue_ = values_->valueMY();
        sAngle_ = values_->angleS();
        mAngle_ = values_->angleM();
        if (withXAndLabels) {
            sxValue_ = values_->valueSX();
            mxValue_ = values_->valueMX();
            // The large labels keep the small boxes' left and right order.
            const bool leftIsS = values_->labelM().contains(u'S');
            // Both labels swap together, so they always name different units.
            if (leftIsS && leftLabel_ == MBGSprite) {
                leftLabel_ = SBGSprite;
                rightLabel_ = MBGSprite;
            } else if (!leftIsS && leftLabel_ == SBGSprite) {
                leftLabel_ = MBGSprite;
                rightLabel_ = SBGSprite;
            }
        }
    }
    if (signs_) {
        // The lights themselves, not their panel: the stop signs stand aside while both
        // lasers hit, and the enlarged lights still show each unit's hit.
        sGreen_ = signs_->greenS();
        sRed_ = !sGreen_;
        mGreen_ = signs_->greenM();
        mRed_ = !mGreen_;
    }
    // Every frame copies; the screen hears of it only when something changed.
    if (fields != old)
        Q_EMIT changed();
}

void ValuesInspectionAnimatorScript::refreshValues() {
    copy(true);
}

void ValuesInspectionAnimatorScript::SetValues() {
    copy(false);
}

// Grows from 0 and shrinks from the full duration. A call during a run is ignored, so a double tap
// cannot turn it round.
void ValuesInspectionAnimatorScript::triggerAnimation() {
    if (animationTriggered_)
        return;
    if (animProgress_ <= 0) {
        SetValues();
        animationTriggered_ = true;
        shrink_ = false;
        panelsShown_ = true;
    } else if (animProgress_ >= AnimDuration) {
        animationTriggered_ = true;
        shrink_ = true;
    } else {
        return;
    }
    animation_ = platform::FrameLoop::instance().onUpdate(
        [this] { AnimationStep(platform::FrameLoop::instance().deltaTime()); }, this);
    Q_EMIT changed();
}

void ValuesInspectionAnimatorScript::place(double f) {
    progress_ = moveTargets ? f : 0.0;
    // With sizes 1 and 2, a fraction of 0.5 gives 1.5; equal sizes, as by default, keep the scale
    // constant.
    scale_ = changeSize ? startSize + (targetSize - startSize) * f : 1.0;
}

void ValuesInspectionAnimatorScript::AnimationStep(double frameTime) {
    if (!animationTriggered_)
        return;
    if (!shrink_) {
        animProgress_ += frameTime;
        // Overshoot is cut off, so that shrinking starts from the very end: at a duration of 1.0,
        // 0.75 plus a frame of 0.5 gives 1.0.
        if (animProgress_ >= AnimDuration) {
            animProgress_ = AnimDuration;
            animationTriggered_ = false;
        }
    } else {
        animProgress_ -= frameTime;
        if (animProgress_ <= 0) {
            animProgress_ = 0;
            animationTriggered_ = false;
        }
    }
    // Shrinking reads the same curve backwards. A duration of 0 cannot be divided by and takes the
    // curve's end, and the clamp holds back a curve that leaves 0 to 1.
    const double f = std::clamp(
        animationCurve.evaluate(AnimDuration > 0 ? animProgress_ / AnimDuration : 1.0), 0.0, 1.0);
    place(f);
    if (!shrink_)
        xPanelsShown_ = true;
    // The X panels sit inside the six and go with them.
    if (shrink_ && animProgress_ <= 0)
        panelsShown_ = false;
    if (!animationTriggered_)
        animation_.disconnect();
    Q_EMIT changed();
}

void ValuesInspectionAnimatorScript::instantHide() {
    animProgress_ = 0;
    animationTriggered_ = false;
    shrink_ = false;
    animation_.disconnect();
    panelsShown_ = false;
    place(0.0);
    // Has to follow place, which sets the scale to the start size or 1.
    scale_ = 0.0;
    Q_EMIT changed();
}
