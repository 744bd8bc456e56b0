#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/dispatch/IScene.h"
#include "platform/AnimationCurve.h"
#include "platform/Node.h"
#include "platform/Spline.h"
#include "platform/Tween.h"

// A camera move between two perspectives: the camera rig's anchor travels along a spline
// (and, optionally, the destination's camera target along another) with an easing curve.
// The scene data describes each one; the scene or orchestrator that plays it binds the
// start and completion actions.
class Transition {
public:
    Transition() = default;
    // Duration 1 s, not reversed, fractions 0 to 1, no target path, no actions; a missing
    // path or perspective is written to the debug log.
    Transition(PerspectivePtr fromPerspective, PerspectivePtr toPerspective,
               std::optional<platform::Spline> path);

    PerspectivePtr FromPerspective;
    PerspectivePtr ToPerspective;
    double Duration = 1.0;
    // Plays the path from its end to its start.
    bool ReverseTransition = false;
    // None: the transition is a jump.
    std::optional<platform::Spline> TransitionPath;
    std::optional<platform::Spline> TargetTransitionPath;
    std::function<void()> OnComplete;
    std::function<void()> OnStart;
    platform::AnimationCurve AnimationCurve;
    // The path fractions of the last start.
    double StartPercentage = 0.0;
    double EndPercentage = 1.0;

    // Moves movable (or, with none, an object of its own) along the path. The actions run
    // when the move starts and completes, once per path moved.
    void StartTransition(platform::Node* movable);
    // From startPercent of the way towards the path's end (its start when reversed).
    void StartTransitionSpecialStart(platform::Node* movable, float startPercent);
    // The same, lasting dur seconds instead of Duration.
    void StartTransitionSpecialStartAndDuration(platform::Node* movable, float startPercent,
                                                float dur);

    // Ends a move under way at once at its destination, the actions running as at its end.
    void Finish();

    // The tweens of the last start (empty for a transition without a path).
    const platform::Tween::Ptr& anchorTween() const { return anchorTween_; }

private:
    void Run(platform::Node* movable, double duration);

    std::unique_ptr<platform::Node> ownMovable_;
    platform::Tween::Ptr anchorTween_;
    platform::Tween::Ptr targetTween_;
};

// Binds the transition's start and completion actions to the scene's; they do nothing once
// the scene is gone.
void BindTransitionTo(Transition& transition, const ScenePtr& scene);
