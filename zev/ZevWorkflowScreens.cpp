#include "zev/ZevWorkflowScreens.h"

#include "storage/MachineListController.h"
#include "view/effects/EngineSwitcherScript.h"
#include "zev/AlignmentController.h"
#include "zev/SampleViewController.h"

void ZevWorkflowScreens::ClearMultiPointMeasurements() {
    sample_.ClearMultiPointMeasurements();
}

void ZevWorkflowScreens::OpenMultipleFeetResult() {
    alignment_.multiFeetHandler().OpenMultipleFeetResult();
}

void ZevWorkflowScreens::ShowMachineModel(int index) {
    if (EngineSwitcherScript* switcher = alignment_.EngineSwitcher())
        switcher->OnValueChanged(index);
}

// The configuration screen will answer this once it keeps the scene it goes back to.
void ZevWorkflowScreens::SetConfigurationReturnScene(ScenePtr) {}

void ZevWorkflowScreens::SetMachineListReturnScene(ScenePtr scene) {
    machineList_.SetReturnScene(std::move(scene));
}
