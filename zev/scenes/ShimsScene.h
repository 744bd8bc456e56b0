#pragma once

#include "view/scenes/WorkflowScenes.h"

namespace ZEV {

// The shims screen's scene: one viewpoint on the movable machine's feet.
class ShimsScene : public WorkflowScene {
public:
    ShimsScene(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);
    void Initialize(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);

    PerspectivePtr Main;
};

}  // namespace ZEV
