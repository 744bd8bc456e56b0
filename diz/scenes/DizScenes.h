#pragma once

#include "view/scenes/WorkflowScenes.h"

namespace DIZ {

// The vertical shims screen's scene: no perspectives and no transitions, so entering it
// completes at once.
class ShimsScene : public WorkflowScene {
public:
    using WorkflowScene::WorkflowScene;
};

// The vertical live-alignment screen's scene, made the same way.
class AlignmentScene : public WorkflowScene {
public:
    using WorkflowScene::WorkflowScene;
};

}  // namespace DIZ
