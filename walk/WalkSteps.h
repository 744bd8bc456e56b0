#pragma once

class ZevMachineDimensionsModel;

namespace walk {

class WalkRunner;

// Adds every step that reaches into the running app: commands, model properties,
// the keypad, dimensions, measurement points, results and the simulated units.
// The dimension model is the horizontal workflow's; null in the vertical one.
void AddAppSteps(WalkRunner& runner, ZevMachineDimensionsModel* zevDimensions);

}  // namespace walk
