/*
 * Moves a camera anchor, and optionally the target it looks at, along splines. The start methods
 * set the start and end fractions of the path and call Run(), which creates the tweens that
 * Finish() can later complete early. BindTransitionTo() links the start and end of the movement to
 * a scene and has to come before the start, because Run() hands the callbacks to the tweens.
 */
#include "core/dispatch/Transition.h"

#include <QPointer>

#include "platform/Log.h"

namespace {

platform::Tween::Ptr moveAlong(const platform::Spline& path, platform::Node* node, double from,
                               double to, double duration, const platform::AnimationCurve& curve,
                               const std::function<void()>& onStart,
                               const std::function<void()>& onComplete) {
    // The node may be deleted while the tween still runs; the QPointer then becomes null and the
    // step is skipped.
    QPointer<platform::Node> moved = node;
    platform::Tween::Ptr tween = platform::Tween::moveAlong(
        path, from, to, duration, curve,
        [moved](QVector3D p) {
            if (moved)
                moved->setPosition(p);
        },
        node);
    // An empty function is not attached, since calling it would throw.
    if (onStart)
        tween->onStart(onStart);
    if (onComplete)
        tween->onComplete(onComplete);
    return tween;
}

}  // namespace

Transition::Transition(PerspectivePtr fromPerspective, PerspectivePtr toPerspective,
                       std::optional<platform::Spline> path)
    : FromPerspective(std::move(fromPerspective)),
      ToPerspective(std::move(toPerspective)),
      TransitionPath(std::move(path)) {
    // A missing path or perspective is only logged, as Run() copes with both. The checks read the
    // members because the parameters have been moved from.
    if (!TransitionPath)
        platform::Log::debug(lcView(), QStringLiteral("Transition without a path"));
    if (!FromPerspective || !ToPerspective)
        platform::Log::debug(lcView(), QStringLiteral("Transition without a perspective"));
}

void Transition::StartTransition(platform::Node* movable) {
    StartPercentage = ReverseTransition ? 1.0 : 0.0;
    EndPercentage = ReverseTransition ? 0.0 : 1.0;
    Run(movable, Duration);
}

// The start fraction shortens the way but not the time: from 0.25 forwards, the remaining 75% of
// the path takes the full Duration.
void Transition::StartTransitionSpecialStart(platform::Node* movable, float startPercent) {
    StartTransitionSpecialStartAndDuration(movable, startPercent, float(Duration));
}

void Transition::StartTransitionSpecialStartAndDuration(platform::Node* movable, float startPercent,
                                                        float dur) {
    // The fraction is a position on the path, not progress: with ReverseTransition set, 0.3 runs
    // from 0.3 down to 0.
    StartPercentage = startPercent;
    EndPercentage = ReverseTransition ? 0.0 : 1.0;
    Run(movable, dur);
}

void Transition::Run(platform::Node* movable, double duration) {
    // Without a path nothing moves, and neither OnStart nor OnComplete is called.
    if (!TransitionPath)
        return;
    if (!movable) {
        // Without a node from the caller, a placeholder is moved so that the tween and its
        // callbacks still run. It is made once, reused and owned by the transition.
        if (!ownMovable_)
            ownMovable_ = std::make_unique<platform::Node>(QStringLiteral("TransitionObject"));
        movable = ownMovable_.get();
    }
    anchorTween_ = moveAlong(*TransitionPath, movable, StartPercentage, EndPercentage, duration,
                             AnimationCurve, OnStart, OnComplete);
    // Drops the target tween of an earlier run, so that Finish() does not complete it when this
    // run has none.
    targetTween_.reset();
    platform::Node* target = ToPerspective ? ToPerspective->CameraTarget : nullptr;
    if (TargetTransitionPath && target) {
        target->setPosition(TargetTransitionPath->positionAt(0.0));
        targetTween_ = moveAlong(*TargetTransitionPath, target, StartPercentage, EndPercentage,
                                 duration, AnimationCurve, OnStart, OnComplete);
    }
}

void Transition::Finish() {
    // Held here: an action may start this transition again.
    const platform::Tween::Ptr anchor = anchorTween_;
    const platform::Tween::Ptr target = targetTween_;
    if (anchor)
        anchor->finish();
    if (target)
        target->finish();
}

// Replaces callbacks set earlier on the transition.
void BindTransitionTo(Transition& transition, const ScenePtr& scene) {
    // Held weakly so that the transition does not keep the scene alive; a scene that owns its
    // transitions would otherwise never be freed. Once the scene is gone, the callbacks do
    // nothing.
    std::weak_ptr<IScene> weak = scene;
    transition.OnStart = [weak] {
        if (const ScenePtr s = weak.lock())
            s->OnTransitionStart();
    };
    transition.OnComplete = [weak] {
        if (const ScenePtr s = weak.lock())
            s->OnTransitionComplete();
    };
}
