#pragma once

#include "view/ZevSceneOwner.h"
#include "view/scenes/SoftfootScene.h"

// The soft-foot screen.
class SoftFootController : public ZevSceneOwner<::SoftfootScene> {
public:
    SoftFootController() : ZevSceneOwner(&ViewControllers::ZEV::GUIController::SoftfootScene) {}
};
