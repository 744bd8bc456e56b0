#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/SoftfootScene.h"

// The soft-foot screen.
class SoftFootController : public ZevSceneOwner<::SoftfootScene> {
public:
    SoftFootController() : ZevSceneOwner(&ViewControllers::ZEV::GUIController::SoftfootScene) {}
};
