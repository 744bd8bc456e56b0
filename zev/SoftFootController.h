#pragma once

#include "view/SceneOwner.h"
#include "zev/scenes/SoftfootScene.h"

// The soft-foot screen.
class SoftFootController : public SceneOwner<::SoftfootScene> {};
