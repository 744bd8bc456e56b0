#pragma once

#include "view/scenes/WorkflowScenes.h"

// The foot target values' scene: the viewpoint of the stationary machine's foot distance
// (the same one the distance entry uses).
class TargetValuesFeetScene : public WorkflowScene {
public:
    TargetValuesFeetScene(platform::AnimationCurve curve,
                          std::function<void()> onStateChangeCallback);
    void Initialize(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);

    PerspectivePtr Main;
};
