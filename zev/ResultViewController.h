#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/WorkflowScenes.h"

// The result screen; its scene has no easing curve.
class ResultViewController : public ZevSceneOwner<::ResultScene> {
public:
    ResultViewController() : ZevSceneOwner(&ViewControllers::ZEV::GUIController::ResultScene) {
        TransitionSpeed = {};
    }
};
