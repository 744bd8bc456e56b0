#pragma once

#include "view/scenes/WorkflowScenes.h"

// The sampling screen's scene: one viewpoint on the measuring units.
class SampleScene : public WorkflowScene {
public:
    SampleScene(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);
    void Initialize(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);

    PerspectivePtr Main;
};
