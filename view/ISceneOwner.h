#pragma once

#include "core/dispatch/IScene.h"

// A screen controller that owns a scene of the 3D view. Its row of the workflow's screen
// table asks it for its scene while the orchestrator builds them.
class ISceneOwner {
public:
    virtual ~ISceneOwner() = default;
    virtual ScenePtr InitializeScene() = 0;
};
