#pragma once

#include "view/SceneOwner.h"
#include "zev/scenes/ZevScenes.h"

// The feet-lock adjust view.
class FeetLockAlignmentController : public SceneOwner<::FeetLockAlignmentScene> {};
