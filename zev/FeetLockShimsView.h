#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/FeetLockShimsScene.h"

// The feet-lock shims view.
class FeetLockShimsView : public ZevSceneOwner<::FeetLockShimsScene> {
public:
    FeetLockShimsView() : ZevSceneOwner(&ViewControllers::ZEV::GUIController::FeetlockShimsScene) {}
};
