#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/WorkflowScenes.h"

// The tolerance table; its scene's state changes need nothing of it.
class TolerancePanel : public ZevSceneOwner<::ToleranceScene> {
public:
    TolerancePanel() : ZevSceneOwner(&ViewControllers::ZEV::GUIController::ToleranceScene) {}
};
