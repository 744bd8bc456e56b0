#pragma once

#include "core/dispatch/NullScene.h"
#include "view/scenes/WorkflowScenes.h"

// The horizontal workflow's scenes without perspectives of their own: the camera stays
// where the transition that enters them leaves it.
class FeetLockAlignmentScene : public WorkflowScene {
public:
    using WorkflowScene::WorkflowScene;
};

class ConfigurationScene : public WorkflowScene {
public:
    using WorkflowScene::WorkflowScene;
};

// Entering this does nothing.
class TargetValuesCouplingScene : public NullScene {};

namespace ZEV {
// The live-alignment screen's scene; the live screen moves its own cameras.
class AlignmentScene : public NullScene {};
}  // namespace ZEV
