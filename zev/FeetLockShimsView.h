#pragma once

#include "view/scenes/FeetLockShimsScene.h"
#include "view/zev/ZevSceneOwner.h"

// The feet-lock shims view.
class FeetLockShimsView : public ZevSceneOwner<::FeetLockShimsScene> {};
