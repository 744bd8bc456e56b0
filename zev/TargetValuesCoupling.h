#pragma once

#include "view/scenes/WorkflowScenes.h"
#include "view/zev/ZevSceneOwner.h"

namespace TargetValues {

// The coupling target-value screen; entering its scene does nothing.
class TargetValuesCoupling : public ZevSceneOwner<::TargetValuesCouplingScene> {};

}  // namespace TargetValues
