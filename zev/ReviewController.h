#pragma once

#include "view/zev/ZevSceneOwner.h"
#include "view/scenes/ReviewScene.h"

// The start and review screen.
class ReviewController : public ZevSceneOwner<::ReviewScene> {
public:
    ReviewController() : ZevSceneOwner(&ViewControllers::ZEV::GUIController::ReviewScene) {}
};
