#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/dispatch/IScene.h"
#include "core/ports/ICameraRig.h"
#include "platform/AnimationCurve.h"
#include "platform/Node.h"

// One logical screen of the 3D view: its camera perspectives in order (one may stand in
// the list more than once; lookups find its first place) and the camera moves between
// them. Its state tells the screen's controller when a move starts and ends: the state
// callback runs after every real change of state.
//
// Only OnTransitionComplete may be overridden; every other operation is fixed.
class Scene : public IScene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Keeps the curve, the rig (may be null) and the callback, starts empty lists and
    // forces Inactive (the callback runs only when the state was another one).
    void Initialize(platform::AnimationCurve curve, ICameraRig* cameraHandler,
                    std::function<void()> onStateChangeCallback);
    void AddPerspective(PerspectivePtr perspective);
    // A missing transition is ignored.
    void AddTransition(TransitionPtr transition);

    PerspectivePtr GetCurrentPerspective() const;
    const platform::AnimationCurve& GetAnimationCurve() const { return animationCurve_; }
    ICameraRig* GetCameraHandler() const { return cameraHandler_; }
    const std::vector<TransitionPtr>& GetTransitions() const { return transitions_; }
    // Both make the perspective's first place current; one not in the list leaves none.
    // SetNewPerspective makes the old current one previous; SetCurrentPerspective leaves
    // the previous one as it is.
    void SetNewPerspective(const PerspectivePtr& perspective);
    void SetCurrentPerspective(const PerspectivePtr& perspective);

    void StartTransitionSpecialTime(const TransitionPtr& transition, float startPercent);
    void StartTransitionSpecialTimeAndDuration(const TransitionPtr& transition, float startPercent,
                                               float duration);

    // Ends the camera move this scene started last, when it is still under way, at once at
    // its destination (the scene then is Active).
    void FinishTransition();

    // Binds the transition's start and completion actions to this scene. They do nothing
    // once the scene is gone.
    void BindTransition(Transition& transition);

    // IScene
    PerspectivePtr GetNextPerspective() final;
    PerspectivePtr GetPreviousPerspective() final;
    PerspectivePtr GetPerspectiveAtIndex(int index) final;
    QList<PerspectivePtr> GetPerspectives() final;
    SceneState GetSceneState() final { return state_; }
    SceneState SetSceneState(SceneState newState) final;
    void GoToNextPerspective() final;
    void GoToPreviousPerspective() final;
    void GoToPerspective(PerspectivePtr perspective) final;
    TransitionPtr FindTransition(PerspectivePtr fromPerspective,
                                 PerspectivePtr toPerspective) final;
    void StartTransition(TransitionPtr transition) final;
    void EnterScene(TransitionPtr transition) final;
    void EnterSceneSpecialStartTime(TransitionPtr transition, float value) final;
    void EnterSceneSpecialStartTimeAndDuration(TransitionPtr transition, float value,
                                               float dur) final;
    void ExitScene() final;
    bool IsReady() final { return state_ == SceneState::Active; }
    void OnTransitionStart() final;
    void OnTransitionComplete() override;
    bool IsInTransition() final { return state_ == SceneState::Transitioning; }

protected:
    // Replaces the transition list with an empty one (scenes that rebuild theirs).
    void ClearTransitions() { transitions_.clear(); }

private:
    int indexOf(const PerspectivePtr& perspective) const;
    PerspectivePtr at(int index) const;
    // A start that moves nothing: through Transitioning to Active at once.
    bool jumpsWith(const Transition* transition);
    // Hands the rig the destination and the move's time; the object to move.
    platform::Node* handOver(const Transition& transition, double rotationTime);
    // Entering, the start, then the destination becomes current.
    void enterWith(const TransitionPtr& transition, const std::function<void()>& start);

    platform::AnimationCurve animationCurve_;
    ICameraRig* cameraHandler_ = nullptr;
    std::function<void()> OnStateCangeCallback;
    std::vector<TransitionPtr> transitions_;
    // The move started last.
    std::weak_ptr<Transition> moving_;
    std::vector<PerspectivePtr> perspectives_;
    int current_ = -1;
    int previous_ = -1;
    SceneState state_ = SceneState::Inactive;
    // Outlives nothing: the bound actions hold it weakly to know the scene still exists.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
