/*
 * Hands each workflow command to the screen controller that carries it out, and keeps no state
 * beyond the references to those controllers.
 */
#include "zev/ZevWorkflowScreens.h"

#include "storage/MachineListController.h"
#include "view/effects/EngineSwitcherScript.h"
#include "zev/AlignmentController.h"
#include "zev/ConfigurationController.h"
#include "zev/SampleViewController.h"

void ZevWorkflowScreens::ClearMultiPointMeasurements() {
    sample_.ClearMultiPointMeasurements();
}

void ZevWorkflowScreens::OpenMultipleFeetResult() {
    alignment_.multiFeetHandler().OpenMultipleFeetResult();
}

void ZevWorkflowScreens::ShowMachineModel(int index) {
    // The alignment screen may have no engine switcher; the index is then dropped, not kept for
    // later.
    if (EngineSwitcherScript* switcher = alignment_.EngineSwitcher())
        switcher->OnValueChanged(index);
}

void ZevWorkflowScreens::SetConfigurationReturnScene(ScenePtr scene) {
    configuration_.SetReturnScene(std::move(scene));
}

void ZevWorkflowScreens::SetMachineListReturnScene(ScenePtr scene) {
    machineList_.SetReturnScene(std::move(scene));
}
