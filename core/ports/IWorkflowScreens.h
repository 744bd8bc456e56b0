#pragma once

#include "core/dispatch/IScene.h"

// What the command handlers ask of the horizontal workflow's screens and of the
// machine list, which live above the core. A workflow without those screens leaves
// the Context's slot empty and the handlers skip the calls.
class IWorkflowScreens {
public:
    virtual ~IWorkflowScreens() = default;
    // The sampling screen forgets its multipoint readings.
    virtual void ClearMultiPointMeasurements() = 0;
    // The live-alignment screen shows the result of the extra foot pairs.
    virtual void OpenMultipleFeetResult() = 0;
    // The live-alignment screen's machine-type switcher shows machine model `index`.
    virtual void ShowMachineModel(int index) = 0;
    // The scene the configuration screen returns to.
    virtual void SetConfigurationReturnScene(ScenePtr scene) = 0;
    // The scene the machine list returns to.
    virtual void SetMachineListReturnScene(ScenePtr scene) = 0;
};
