#pragma once

#include "core/ports/IWorkflowScreens.h"

class ConfigurationController;
class SampleViewController;
class MachineListController;
namespace ZEV {
class AlignmentController;
}

// What the command handlers ask of the horizontal screens, each call passed on to the
// screen that answers it; a call whose screen has not come yet does nothing.
class ZevWorkflowScreens : public IWorkflowScreens {
public:
    // sample, alignment, configuration and machineList must outlive this.
    ZevWorkflowScreens(SampleViewController& sample, ZEV::AlignmentController& alignment,
                       ConfigurationController& configuration, MachineListController& machineList)
        : sample_(sample),
          alignment_(alignment),
          configuration_(configuration),
          machineList_(machineList) {}

    void ClearMultiPointMeasurements() override;
    void OpenMultipleFeetResult() override;
    void ShowMachineModel(int index) override;
    void SetConfigurationReturnScene(ScenePtr scene) override;
    void SetMachineListReturnScene(ScenePtr scene) override;

private:
    SampleViewController& sample_;
    ZEV::AlignmentController& alignment_;
    ConfigurationController& configuration_;
    MachineListController& machineList_;
};
