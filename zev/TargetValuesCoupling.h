#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/WorkflowScenes.h"

namespace TargetValues {

// The coupling target-value screen; entering its scene does nothing.
class TargetValuesCoupling : public ZevSceneOwner<::TargetValuesCouplingScene> {
public:
    TargetValuesCoupling()
        : ZevSceneOwner(&ViewControllers::ZEV::GUIController::TargetValuesCouplingScene) {}
};

}  // namespace TargetValues
