#pragma once

#include "view/scenes/WorkflowScenes.h"

// The start and review screen's scene. Each completed move into it is also told to the
// model (AppModel::OnTransitionCompleteInvoke).
class ReviewScene : public WorkflowScene {
public:
    ReviewScene(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);
    void Initialize(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);
    void OnTransitionComplete() override;

    // A viewpoint made at run time, without a camera target.
    PerspectivePtr ProgramStart;
    PerspectivePtr Main;
};
