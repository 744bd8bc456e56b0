#pragma once

#include "view/scenes/WorkflowScenes.h"
#include "view/zev/ZevSceneOwner.h"

// The tolerance table; its scene's state changes need nothing of it.
class TolerancePanel : public ZevSceneOwner<::ToleranceScene> {};
