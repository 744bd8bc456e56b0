/*
 * Follows one finger frame by frame and turns its horizontal travel into a fraction from 0 to 1,
 * which is kept in the model. Update first ends a swipe that a menu or a change of view has cut
 * off; touchStep then starts, drags, springs back or completes one. Dragging and springing back
 * move the camera through place, while flipOut and flipBack hand the fraction to the flipper and
 * start a pause. A fraction of 0 means that no swipe is moving anything, and the checks rest on
 * that. The result fade runs apart, as its own routine.
 */
#include "zev/SwipeScreenManagerScript.h"

#include <algorithm>
#include <cmath>

#include "core/dispatch/Transition.h"
#include "zev/AlignmentController.h"
#include "zev/ConfigurationController.h"
#include "zev/ReviewController.h"

namespace {
using V = AppModel::ViewId;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

SwipeScreenManagerScript::SwipeScreenManagerScript(Parts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)) {
    update_ = platform::FrameLoop::instance().onUpdate([this] { Update(); }, this,
                                                       platform::FrameLoop::Pace::Polling);
}

SwipeScreenManagerScript::~SwipeScreenManagerScript() {
    keepFrames_.stop();
    resultFade_.stop();
}

bool SwipeScreenManagerScript::IsSwipeView(V view) {
    return view == V::START || view == V::REVIEW || view == V::SHIMS || view == V::CONFIGURATION ||
           view == V::ALIGNMENT;
}

// With the default places, 0.5 and 0.7 of the width, a screen 1000 pixels wide gives 200 pixels.
float SwipeScreenManagerScript::SwipeLength() const {
    const QSizeF size = parts_.touches->screenSize();
    const QPointF d = parts_.sidemax - parts_.top;
    return float(std::hypot(d.x() * size.width(), d.y() * size.height()));
}

bool SwipeScreenManagerScript::blocked() const {
    return parts_.model->settingsDrawerActive() ||
           (parts_.menuesThatBlockSwipe && parts_.menuesThatBlockSwipe->AnyShown());
}

bool SwipeScreenManagerScript::busy() const {
    return startPosSet || hasStartedSweepIn || hasStartedSweepOut || fraction() != 0.0f;
}

void SwipeScreenManagerScript::Update() {
    const float dt = float(platform::FrameLoop::instance().deltaTime());
    if (blocked()) {
        cutOff(true);
        // The pause after a flip is dropped too, so it does not go on once the menu has closed.
        hasStartedSweepOut = false;
        hasStartedSweepIn = false;
    } else {
        // Has to come before touchStep, which would otherwise apply the old swipe's fraction to
        // the new view's camera.
        if ((startPosSet || fraction() != 0.0f) && parts_.model->activeView() != swipeView_)
            cutOff(false);
        touchStep(dt);
    }
    // Frames at the display rate only while a swipe moves something.
    if (busy() && !keepFrames_.isRunning())
        keepFrames_ = platform::FrameLoop::instance().start(KeepFrames(this), this);
}

platform::Routine SwipeScreenManagerScript::KeepFrames(SwipeScreenManagerScript* self) {
    co_await platform::whileTrue([self] { return self->busy(); });
}

void SwipeScreenManagerScript::cutOff(bool placeCamera) {
    // Read before the fraction is reset: a press that moved nothing needs no camera put back.
    const bool moved = fraction() != 0.0f;
    startPosSet = false;
    if (!moved)
        return;
    setFraction(0);
    // A flipped screen rests at the end of its path, 1, an unflipped one at the start, 0. If
    // another view shows by now, the camera is left alone and only the review panel comes back.
    if (placeCamera && parts_.model->activeView() == swipeView_)
        place(swipeView_, 0, parts_.model->ScreenFlipped ? 1.0f : 0.0f, true);
    else if (parts_.reviewController)
        parts_.reviewController->SetReviewPanelShown(true);
}

void SwipeScreenManagerScript::touchStep(float dt) {
    // Touches are ignored until the countdown runs out. As a swipe starts only with a Began, a
    // finger held down through the pause has to be lifted and pressed again.
    if (hasStartedSweepIn || hasStartedSweepOut) {
        sweepCountDown -= dt;
        if (sweepCountDown <= 0) {
            sweepCountDown = 0;
            hasStartedSweepIn = false;
            hasStartedSweepOut = false;
        }
        return;
    }
    const V view = parts_.model->activeView();
    const bool swipeView = IsSwipeView(view);
    const bool flipped = parts_.model->ScreenFlipped;
    const float L = SwipeLength();
    const int touches = parts_.touches->touchCount();
    if (touches > 0 && swipeView) {
        const TouchInput::Touch touch = parts_.touches->GetTouch(0);
        const QVector3D at(float(touch.position.x()), float(touch.position.y()), 0);
        // A press on a button while a swipe springs back is the button's: the swipe is over.
        if (startPosSet && touch.phase == TouchInput::Phase::Began && touch.onButton) {
            cutOff(true);
            return;
        }
        if (!startPosSet) {
            if (touch.phase != TouchInput::Phase::Began || touch.onButton)
                return;
            touchStart = touchLastPos = at;
            startPos = touch.position;
            startPosSet = true;
            swipeView_ = view;
            return;
        }
        touchLastPos = at;
        const float d = at.x() - touchStart.x();
        // On a screen 1000 pixels wide, travel under 25 pixels changes nothing, so an unsteady tap
        // does not stir the camera.
        if (std::abs(d) < kDeadZone * float(parts_.touches->screenSize().width()))
            return;
        // An unflipped screen turns on a swipe to the left, a flipped one on a swipe to the right.
        // The swipe length stands for half the path: with L = 200, d = -210 hands on 0.525.
        if (!flipped && d < -L && !hasStartedSweepOut) {
            flipOut(view, clamp01(d / L * -0.5f));
            return;
        }
        if (flipped && d > L) {
            if (!hasStartedSweepIn)
                flipBack(view, clamp01(d / L * 0.5f));
            return;
        }
        drag(view, d, L);
        return;
    }
    if (touches == 0 && startPosSet && swipeView) {
        // No touch is left to read, so the travel comes from the last position seen.
        const float d = touchLastPos.x() - touchStart.x();
        if (flipped && d > L && !hasStartedSweepIn) {
            flipBack(view, fraction());
            return;
        }
        if (!flipped && d < -L && !hasStartedSweepOut) {
            flipOut(view, fraction());
            return;
        }
        if (fraction() != 0.0f) {
            // Springs back by 0.5 a second, so 0.3 takes 0.6 seconds. The step that reaches 0
            // still calls place, which brings the camera to rest before the swipe is given up.
            const float t = clamp01(fraction() - 0.5f * dt);
            setFraction(t);
            place(view, t, flipped ? clamp01(1 - t) : t, t == 0.0f);
            if (t == 0.0f)
                startPosSet = false;
        }
    }
    // A press that stayed in the dead zone ends here, with nothing to spring back.
    if (touches == 0 && startPosSet && fraction() == 0.0f)
        startPosSet = false;
}

// f grows with travel in the turning direction, and p is the matching point on the path: with L =
// 200, 100 pixels give f = 0.25, so p is 0.25 unflipped and 0.75 flipped. Travel the other way
// makes f negative and is clamped to the rest position.
void SwipeScreenManagerScript::drag(V view, float d, float L) {
    const bool flipped = parts_.model->ScreenFlipped;
    const float f = flipped ? d / L * 0.5f : d / L * -0.5f;
    const float p = flipped ? clamp01(1 - f) : clamp01(f);
    // Taken before the new fraction is stored, so the review panel still shows in the first moving
    // frame and is hidden from the second.
    const bool wasAtStart = fraction() == 0.0f;
    const float t = clamp01(f);
    setFraction(t);
    place(view, t, p, wasAtStart);
}

void SwipeScreenManagerScript::place(V view, float t, float p, bool panelShown) {
    switch (view) {
        case V::CONFIGURATION:
            placeOnPath(parts_.flipConfigTrans, p, false);
            if (parts_.configurationController) {
                // Decided anew at each placement, so OnExit is called repeatedly during a drag,
                // and OnEnter when the fraction is back at 0.
                if (t != 0.0f)
                    parts_.configurationController->OnExit();
                else
                    parts_.configurationController->OnEnter();
            }
            break;
        case V::SHIMS:
            placeOnPath(parts_.flipShimsTrans, p, false);
            break;
        case V::ALIGNMENT:
            if (parts_.alignmentController)
                parts_.alignmentController->FlippedTransitionByPercent(p);
            break;
        case V::START:
        case V::REVIEW:
            if (parts_.reviewController)
                parts_.reviewController->SetReviewPanelShown(panelShown);
            placeOnPath(parts_.flipTrans, p, true);
            break;
        default:
            break;
    }
}

void SwipeScreenManagerScript::placeOnPath(const TransitionPtr& move, float p, bool withTarget) {
    if (!move || !move->TransitionPath)
        return;
    if (parts_.anchor)
        parts_.anchor->setPosition(move->TransitionPath->positionAt(p));
    platform::Node* target = move->ToPerspective ? move->ToPerspective->CameraTarget : nullptr;
    if (withTarget && target && move->TargetTransitionPath)
        target->setPosition(move->TargetTransitionPath->positionAt(p));
}

void SwipeScreenManagerScript::flipOut(V view, float t) {
    hasStartedSweepOut = true;
    sweepCountDown = sweepDuration;
    // Drops the press, so a finger still on the screen cannot go on dragging after the flip.
    startPosSet = false;
    if (view == V::RESULT)
        return;
    flipCheck(view, t);
}

void SwipeScreenManagerScript::flipBack(V view, float t) {
    hasStartedSweepIn = true;
    sweepCountDown = sweepDuration;
    startPosSet = false;
    if (view == V::RESULT)
        return;
    // The way back counts from the other end: 0.525 hands on 0.475. A whole turn would hand on 0,
    // which reads as no swipe, so a value of about 0.001 takes its place.
    flipCheck(view, t == 1.0f ? kWholeTurnBack : clamp01(1 - t));
}

void SwipeScreenManagerScript::flipCheck(V view, float t) {
    // The fraction is handed on while the flip runs, then the swipe is over.
    setFraction(t);
    if (view == V::RESULT)
        StartResultFade();
    else if (parts_.flipper)
        parts_.flipper->FlipScreenFromSwipe();
    // Left above 0, the fraction would keep busy() true and the frames running.
    setFraction(0);
    if (parts_.reviewController)
        parts_.reviewController->SetReviewPanelShown(true);
}

void SwipeScreenManagerScript::StartResultFade() {
    resultFade_.stop();
    ResultSwipeTweenValue = 0;
    resultPressed_ = false;
    resultFade_ = platform::FrameLoop::instance().start(ResultFade(this), this);
}

platform::Routine SwipeScreenManagerScript::ResultFade(SwipeScreenManagerScript* self) {
    platform::FrameLoop& loop = platform::FrameLoop::instance();
    while (self->ResultSwipeTweenValue < 1) {
        co_await platform::nextFixedStep();
        self->ResultFadeStep(float(loop.deltaTime()));
    }
}

void SwipeScreenManagerScript::ResultFadeStep(float dt) {
    // With steps of 0.3 the value goes 0.3, 0.6, 0.9 and then 1, where min holds it; the flip is
    // pressed at 0.6.
    ResultSwipeTweenValue = std::min(1.0f, ResultSwipeTweenValue + dt);
    resultAlpha_ = ResultSwipeTweenAnimationCurve.evaluate(ResultSwipeTweenValue);
    Q_EMIT resultSwipeForegroundChanged();
    // Once, at the first value half-way or past: a long step cannot jump it.
    if (!resultPressed_ && ResultSwipeTweenValue >= 0.5f) {
        resultPressed_ = true;
        if (parts_.flipper)
            parts_.flipper->FlipScreenButton();
    }
}
