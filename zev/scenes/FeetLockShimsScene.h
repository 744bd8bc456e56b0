#pragma once

#include "view/scenes/WorkflowScenes.h"

// The feet-lock shims view's scene: one overview of the feet.
class FeetLockShimsScene : public WorkflowScene {
public:
    FeetLockShimsScene(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);
    void Initialize(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);

    PerspectivePtr Overview;
};
