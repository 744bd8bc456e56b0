#pragma once

#include "core/dispatch/IScene.h"

// The scene that does nothing: the model's first scene, and the base of scenes
// that never move the camera. It is always ready and never changes state.
class NullScene : public IScene {
public:
    // Each perspective query gives a new, empty viewpoint.
    PerspectivePtr GetNextPerspective() override;
    PerspectivePtr GetPreviousPerspective() override;
    PerspectivePtr GetPerspectiveAtIndex(int index) override;
    QList<PerspectivePtr> GetPerspectives() override { return {}; }
    SceneState GetSceneState() override { return SceneState::Inactive; }
    SceneState SetSceneState(SceneState) override { return SceneState::Inactive; }
    void GoToNextPerspective() override {}
    void GoToPreviousPerspective() override {}
    void GoToPerspective(PerspectivePtr) override {}
    TransitionPtr FindTransition(PerspectivePtr, PerspectivePtr) override { return nullptr; }
    void StartTransition(TransitionPtr) override {}
    void EnterScene(TransitionPtr) override {}
    void EnterSceneSpecialStartTime(TransitionPtr, float) override {}
    void EnterSceneSpecialStartTimeAndDuration(TransitionPtr, float, float) override {}
    void ExitScene() override {}
    bool IsReady() override { return true; }
    void OnTransitionStart() override {}
    void OnTransitionComplete() override {}
    bool IsInTransition() override { return false; }
};
