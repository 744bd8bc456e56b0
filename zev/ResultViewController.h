#pragma once

#include "view/scenes/WorkflowScenes.h"
#include "view/zev/ZevSceneOwner.h"

// The result screen; its scene has no easing curve.
class ResultViewController : public ZevSceneOwner<::ResultScene> {
public:
    ResultViewController() { TransitionSpeed = {}; }
};
