/*
 * Keeps an ordered list of perspectives, with a current and a previous index into it, and drives
 * the camera moves between them. A navigation call looks up the transition for a pair of
 * perspectives, starts it and then updates the indices. A start first gives the rig its target and
 * time; a transition that can move nothing completes on the spot. The state is written in
 * SetSceneState alone, which runs the callback, and through BindTransition a transition reports
 * its start and end back into that state.
 */
#include "view/Scene.h"

#include "core/dispatch/Transition.h"
#include "platform/Log.h"
#include "view/Cameras.h"
#include "view/SceneObjects.h"

void Scene::Initialize(platform::AnimationCurve curve, ICameraRig* cameraHandler,
                       std::function<void()> onStateChangeCallback) {
    animationCurve_ = std::move(curve);
    cameraHandler_ = cameraHandler;
    OnStateCangeCallback = std::move(onStateChangeCallback);
    perspectives_.clear();
    transitions_.clear();
    // Reset before the state is set, so a callback that runs from here already finds an empty
    // scene.
    current_ = previous_ = -1;
    SetSceneState(SceneState::Inactive);
}

void Scene::AddPerspective(PerspectivePtr perspective) {
    perspectives_.push_back(std::move(perspective));
    // The first perspective added becomes current, as at() gives null for -1. If a lookup has left
    // a filled list without a current one, the next addition makes entry 0 current, not the new
    // entry.
    if (!at(current_))
        current_ = 0;
}

void Scene::AddTransition(TransitionPtr transition) {
    if (transition)
        transitions_.push_back(std::move(transition));
}

PerspectivePtr Scene::GetCurrentPerspective() const {
    return at(current_);
}

void Scene::SetNewPerspective(const PerspectivePtr& perspective) {
    previous_ = current_;
    current_ = indexOf(perspective);
}

void Scene::SetCurrentPerspective(const PerspectivePtr& perspective) {
    current_ = indexOf(perspective);
}

PerspectivePtr Scene::GetNextPerspective() {
    if (!at(current_))
        return nullptr;
    // Does not wrap: with three perspectives and current_ at 2, 2 + 1 < 3 fails and the current
    // one is returned.
    return current_ + 1 < int(perspectives_.size()) ? perspectives_[current_ + 1] : at(current_);
}

// Previous means the one that was current before, not the neighbour in the list. After a move from
// A to B, going back gives A and makes B the previous one, so going back again returns to B.
PerspectivePtr Scene::GetPreviousPerspective() {
    if (PerspectivePtr previous = at(previous_))
        return previous;
    return at(current_);
}

PerspectivePtr Scene::GetPerspectiveAtIndex(int index) {
    return at(index);
}

QList<PerspectivePtr> Scene::GetPerspectives() {
    return QList<PerspectivePtr>(perspectives_.begin(), perspectives_.end());
}

SceneState Scene::SetSceneState(SceneState newState) {
    const SceneState old = state_;
    // Stored before the callback runs, so the callback reads the new state.
    state_ = newState;
    if (old != newState && OnStateCangeCallback)
        OnStateCangeCallback();
    return old;
}

void Scene::GoToNextPerspective() {
    const PerspectivePtr next = GetNextPerspective();
    // Started before the indices change: when the start jumps, the state callback runs while the
    // old perspective is still current.
    StartTransition(FindTransition(GetCurrentPerspective(), next));
    SetNewPerspective(next);
}

void Scene::GoToPreviousPerspective() {
    const PerspectivePtr previous = GetPreviousPerspective();
    StartTransition(FindTransition(GetCurrentPerspective(), previous));
    SetNewPerspective(previous);
}

void Scene::GoToPerspective(PerspectivePtr perspective) {
    const PerspectivePtr current = GetCurrentPerspective();
    if (!perspective)
        platform::Log::error(lcView(), QStringLiteral("Perspective not found."));
    if (!current)
        platform::Log::error(lcView(), QStringLiteral("CurrentPerspective not found."));
    if (perspective == current)
        return;
    for (const TransitionPtr& t : transitions_) {
        if (!t)
            platform::Log::debug(
                lcView(), QStringLiteral("transistions contains a null transition reference"));
    }
    StartTransition(FindTransition(current, perspective));
    SetNewPerspective(perspective);
}

// Compares pointers, and the first match in order of adding wins. Direction counts: a transition
// from A to B does not serve B to A. Null makes StartTransition jump.
TransitionPtr Scene::FindTransition(PerspectivePtr fromPerspective, PerspectivePtr toPerspective) {
    if (transitions_.empty())
        return nullptr;
    for (const TransitionPtr& t : transitions_) {
        if (t && t->FromPerspective == fromPerspective && t->ToPerspective == toPerspective)
            return t;
    }
    platform::Log::warning(lcView(), QStringLiteral("Transition from %1 to %2 not found.")
                                         .arg(SceneObjects::NameOf(fromPerspective.get()),
                                              SceneObjects::NameOf(toPerspective.get())));
    return nullptr;
}

bool Scene::jumpsWith(const Transition* transition) {
    // A move without a destination cannot turn the camera to it: it jumps as well.
    if (transition && transition->TransitionPath && transition->ToPerspective)
        return false;
    // Needed when the scene is already Active: setting Active again would be no change, and the
    // callback would not run.
    SetSceneState(SceneState::Transitioning);
    OnTransitionComplete();
    return true;
}

// Needs a transition with a destination, which jumpsWith has checked for its callers. Without a
// rig the move still starts, with a null anchor.
platform::Node* Scene::handOver(const Transition& transition, double rotationTime) {
    if (!cameraHandler_)
        return nullptr;
    cameraHandler_->SetCameraTarget(transition.ToPerspective->CameraTarget);
    cameraHandler_->SetTransitionTime(rotationTime);
    return cameraHandler_->GetCameraAnchor();
}

void Scene::StartTransition(TransitionPtr transition) {
    if (jumpsWith(transition.get()))
        return;
    // Held weakly, so the scene does not keep a finished move alive. On the next line handOver
    // runs before the start it is an argument of, so the rig is set up first.
    moving_ = transition;
    transition->StartTransition(handOver(*transition, transition->Duration));
}

void Scene::StartTransitionSpecialTime(const TransitionPtr& transition, float startPercent) {
    if (jumpsWith(transition.get()))
        return;
    moving_ = transition;
    transition->StartTransitionSpecialStart(handOver(*transition, transition->Duration),
                                            startPercent);
}

void Scene::StartTransitionSpecialTimeAndDuration(const TransitionPtr& transition,
                                                  float startPercent, float duration) {
    if (jumpsWith(transition.get()))
        return;
    moving_ = transition;
    transition->StartTransitionSpecialStartAndDuration(handOver(*transition, duration),
                                                       startPercent, duration);
}

// Runs start before it returns, so the callers' lambdas may capture their arguments by reference.
void Scene::enterWith(const TransitionPtr& transition, const std::function<void()>& start) {
    SetSceneState(SceneState::Entering);
    start();
    SetNewPerspective(transition ? transition->ToPerspective : nullptr);
}

void Scene::EnterScene(TransitionPtr transition) {
    enterWith(transition, [&] { StartTransition(transition); });
}

void Scene::EnterSceneSpecialStartTime(TransitionPtr transition, float value) {
    enterWith(transition, [&] { StartTransitionSpecialTime(transition, value); });
}

void Scene::EnterSceneSpecialStartTimeAndDuration(TransitionPtr transition, float value,
                                                  float dur) {
    enterWith(transition, [&] { StartTransitionSpecialTimeAndDuration(transition, value, dur); });
}

void Scene::ExitScene() {
    SetSceneState(SceneState::Exiting);
    SetSceneState(SceneState::Idle);
    previous_ = current_;
    current_ = perspectives_.empty() ? -1 : 0;
}

void Scene::OnTransitionStart() {
    SetSceneState(SceneState::Transitioning);
}

void Scene::OnTransitionComplete() {
    SetSceneState(SceneState::Active);
}

void Scene::FinishTransition() {
    if (const TransitionPtr moving = moving_.lock())
        moving->Finish();
}

void Scene::BindTransition(Transition& transition) {
    std::weak_ptr<char> alive = alive_;
    transition.OnStart = [this, alive] {
        // The token is checked before this is touched, as the transition may outlive the scene.
        if (!alive.expired())
            OnTransitionStart();
    };
    transition.OnComplete = [this, alive] {
        if (!alive.expired())
            OnTransitionComplete();
    };
}

int Scene::indexOf(const PerspectivePtr& perspective) const {
    if (!perspective)
        return -1;
    for (int i = 0; i < int(perspectives_.size()); ++i) {
        if (perspectives_[i] == perspective)
            return i;
    }
    return -1;
}

// The range check lets callers pass -1, which stands for none, or an index past the end and get
// null.
PerspectivePtr Scene::at(int index) const {
    return index >= 0 && index < int(perspectives_.size()) ? perspectives_[index] : nullptr;
}
