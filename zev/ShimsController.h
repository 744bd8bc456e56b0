#pragma once

#include "view/scenes/ShimsScene.h"
#include "view/zev/ZevSceneOwner.h"

namespace ZEV {

// The shims screen.
class ShimsController : public ZevSceneOwner<::ZEV::ShimsScene> {};

}  // namespace ZEV
