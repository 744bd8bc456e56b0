#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/WorkflowScenes.h"

// The machine list: filled and shown once its scene has arrived, hidden as it leaves.
class MachineListController : public EnterExitSceneOwner<::MachineListScene> {
public:
    MachineListController()
        : EnterExitSceneOwner(&ViewControllers::ZEV::GUIController::MachineListScene) {}
};
