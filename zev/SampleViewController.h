#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/SampleScene.h"

// The sampling screen.
class SampleViewController : public ZevSceneOwner<::SampleScene> {
public:
    SampleViewController() : ZevSceneOwner(&ViewControllers::ZEV::GUIController::SampleScene) {}
};
