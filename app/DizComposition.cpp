#include "app/DizComposition.h"

#include "core/dispatch/ContextConfiguration.h"
#include "units/sim/diz/DizDataSimulator.h"
#include "view/Overlay.h"
#include "view/entry/NumpadController.h"
#include "view/sim/diz/DIZDataSimulatorControllerScript.h"

DizComposition::DizComposition(platform::Node& sceneRoot, SceneMirror& mirror, bool showSimPanels)
    : Composition(QString::fromLatin1(ContextConfiguration::DIZ_SCENE_NAME), &dimensions, sceneRoot,
                  mirror, showSimPanels) {
    ComposeUnits(std::make_unique<DIZ::DizDataSimulator>());
    ComposeOverlay(nullptr);
    ComposeView();
    tolerance_ = std::make_unique<TolerancePanel>(&model(), overlay().keyboard());
}

void DizComposition::StartWorkflow() {
    tolerance_->Start();
}

DizComposition::~DizComposition() {
    CloseWindow();
}

std::unique_ptr<DataSimulatorController> DizComposition::MakeSimulatorPanel() {
    return std::make_unique<DIZDataSimulatorControllerScript>(dataSimulator(), &dimensions,
                                                              &model());
}
