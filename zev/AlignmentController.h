#pragma once

#include "view/scenes/WorkflowScenes.h"
#include "view/zev/ZevSceneOwner.h"

namespace ZEV {

// The live-alignment screen; its scene moves no camera.
class AlignmentController : public ZevSceneOwner<::ZEV::AlignmentScene> {};

}  // namespace ZEV
