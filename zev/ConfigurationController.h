#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/WorkflowScenes.h"

// The configuration screen: filled and shown once its scene has arrived, hidden as it leaves.
class ConfigurationController : public EnterExitSceneOwner<::ConfigurationScene> {
public:
    ConfigurationController()
        : EnterExitSceneOwner(&ViewControllers::ZEV::GUIController::ConfigurationScene) {}
};
