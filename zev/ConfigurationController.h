#pragma once

#include "view/scenes/WorkflowScenes.h"
#include "view/zev/ZevSceneOwner.h"

// The configuration screen: filled and shown once its scene has arrived, hidden as it leaves.
class ConfigurationController : public EnterExitSceneOwner<::ConfigurationScene> {};
