#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/WorkflowScenes.h"

// The feet-lock adjust view.
class FeetLockAlignmentController : public ZevSceneOwner<::FeetLockAlignmentScene> {
public:
    FeetLockAlignmentController()
        : ZevSceneOwner(&ViewControllers::ZEV::GUIController::FeetLockAlignmentScene) {}
};
