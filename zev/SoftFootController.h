#pragma once

#include "view/scenes/SoftfootScene.h"
#include "view/zev/ZevSceneOwner.h"

// The soft-foot screen.
class SoftFootController : public ZevSceneOwner<::SoftfootScene> {};
