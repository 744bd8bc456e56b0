#pragma once

#include "view/scenes/WorkflowScenes.h"

// The soft-foot check's scene: one perspective per foot and an overview.
class SoftfootScene : public WorkflowScene {
public:
    SoftfootScene(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);
    void Initialize(platform::AnimationCurve curve, std::function<void()> onStateChangeCallback);

    bool IsFeetPerspective() const;
    bool IsOverviewPerspective() const;

    PerspectivePtr Softfoot1, Softfoot2, Softfoot3, Softfoot4;
    PerspectivePtr SoftfootOverView;
};
