#pragma once

#include "view/scenes/SampleScene.h"
#include "view/zev/ZevSceneOwner.h"

// The sampling screen.
class SampleViewController : public ZevSceneOwner<::SampleScene> {};
