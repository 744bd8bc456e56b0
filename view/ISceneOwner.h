#pragma once

#include "core/dispatch/IScene.h"

// A screen controller that owns a scene of the 3D view. The workflow's GUI controller
// asks each for its scene while it builds them; the controller also stores the scene in
// the GUI controller's property for it.
class ISceneOwner {
public:
    virtual ~ISceneOwner() = default;
    virtual ScenePtr InitializeScene() = 0;
};
