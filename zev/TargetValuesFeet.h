#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/TargetValuesFeetScene.h"

namespace TargetValues {

// The foot target-value screen.
class TargetValuesFeet : public ZevSceneOwner<::TargetValuesFeetScene> {
public:
    TargetValuesFeet()
        : ZevSceneOwner(&ViewControllers::ZEV::GUIController::TargetValuesFeetScene) {}
};

}  // namespace TargetValues
