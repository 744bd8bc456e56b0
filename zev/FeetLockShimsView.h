#pragma once

#include "view/SceneOwner.h"
#include "zev/scenes/FeetLockShimsScene.h"

// The feet-lock shims view.
class FeetLockShimsView : public SceneOwner<::FeetLockShimsScene> {};
