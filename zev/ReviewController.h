#pragma once

#include "view/scenes/ReviewScene.h"
#include "view/zev/ZevSceneOwner.h"

// The start and review screen.
class ReviewController : public ZevSceneOwner<::ReviewScene> {};
