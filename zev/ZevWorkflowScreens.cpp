#include "zev/ZevWorkflowScreens.h"

#include "zev/AlignmentController.h"
#include "zev/SampleViewController.h"

void ZevWorkflowScreens::ClearMultiPointMeasurements() {
    sample_.ClearMultiPointMeasurements();
}

void ZevWorkflowScreens::OpenMultipleFeetResult() {
    alignment_.multiFeetHandler().OpenMultipleFeetResult();
}

// The live screen's machine-model switcher will answer this.
void ZevWorkflowScreens::ShowMachineModel(int) {}

// The configuration screen will answer this once it keeps the scene it goes back to.
void ZevWorkflowScreens::SetConfigurationReturnScene(ScenePtr) {}

// The machine list will answer this once it keeps the scene it goes back to.
void ZevWorkflowScreens::SetMachineListReturnScene(ScenePtr) {}
