#pragma once

#include "view/scenes/WorkflowScenes.h"
#include "view/zev/ZevSceneOwner.h"

// The feet-lock adjust view.
class FeetLockAlignmentController : public ZevSceneOwner<::FeetLockAlignmentScene> {};
