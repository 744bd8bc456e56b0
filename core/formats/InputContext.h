#pragma once

// The workflow state that the unit helpers and the numpad text rules read, taken
// from the running scene: its model, and its orchestrator's scenes. Without a
// running scene: metric, view UNDEFINED (0), not a target-value scene.
namespace InputContext {

bool IsMetric();
// The number of the model's active AppModel::ViewId.
int ActiveView();
// True while the active scene is the horizontal workflow's target-value coupling or
// feet scene (the vertical workflow has none).
bool IsTargetValueScene();

}  // namespace InputContext
