#pragma once

#include "view/scenes/TargetValuesFeetScene.h"
#include "view/zev/ZevSceneOwner.h"

namespace TargetValues {

// The foot target-value screen.
class TargetValuesFeet : public ZevSceneOwner<::TargetValuesFeetScene> {};

}  // namespace TargetValues
