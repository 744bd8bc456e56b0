#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/ShimsScene.h"

namespace ZEV {

// The shims screen.
class ShimsController : public ZevSceneOwner<::ZEV::ShimsScene> {
public:
    ShimsController() : ZevSceneOwner(&ViewControllers::ZEV::GUIController::ShimsScene) {}
};

}  // namespace ZEV
