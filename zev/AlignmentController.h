#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/WorkflowScenes.h"

namespace ZEV {

// The live-alignment screen; its scene moves no camera.
class AlignmentController : public ZevSceneOwner<::ZEV::AlignmentScene> {
public:
    AlignmentController() : ZevSceneOwner(&ViewControllers::ZEV::GUIController::AlignmentScene) {}
};

}  // namespace ZEV
