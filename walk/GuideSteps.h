#pragma once

namespace walk {

class WalkRunner;

// The sweep guide as the sampling screen drives it: `sweep ANGLE` shows it going round
// from ANGLE, `sweep off` hides it. Horizontal workflow only.
void AddGuideSteps(WalkRunner& runner);

}  // namespace walk
