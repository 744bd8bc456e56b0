#pragma once

#include <memory>

#include "app/Composition.h"
#include "calc/diz/DizMachineDimensionsModel.h"
#include "core/live/diz/AlignmentCalculator.h"
#include "diz/DizScreens.h"
#include "diz/GUIController.h"
#include "diz/NumpadController.h"
#include "diz/ResultPictures.h"
#include "diz/ViewController.h"
#include "diz/machine/ArrowController.h"
#include "diz/machine/MachineModel.h"
#include "platform/ScreenshotHandler.h"
#include "report/PdfReportController.h"
#include "zev/TolerancePanel.h"

namespace dizcomposition {
// Made before the shared parts: the core scene's controller takes the dimension model.
struct Dimensions {
    DizMachineDimensionsModel dimensions;
};
}  // namespace dizcomposition

// The vertical workflow ("vy_diz"): its dimension model, the view registry with the
// keypad, the orchestrator with the screens' scenes and the report's, the start, review
// and sampling screens, the tolerance table its sequence passes, the flange's machine
// model with its dimension arrows and first-bolt marker, its live readouts, and its
// simulated units and their panel.
class DizComposition : private dizcomposition::Dimensions, public Composition {
public:
    // sceneRoot and mirror must outlive this.
    DizComposition(platform::Node& sceneRoot, SceneMirror& mirror, bool showSimPanels);
    ~DizComposition() override;

    PdfReportController* pdfReport() override { return pdfReport_.get(); }

protected:
    void StartWorkflow() override;
    std::unique_ptr<DataSimulatorController> MakeSimulatorPanel() override;

private:
    std::unique_ptr<DIZ::ViewController> views_;
    std::unique_ptr<DIZ::NumpadScenes> numpadScenes_;
    std::unique_ptr<DIZ::GUIController> gui_;
    // The turning unit model with its sticks and ghosts, and the dimension arrows.
    std::unique_ptr<DIZ::MachineModel> machineModel_;
    std::unique_ptr<DIZ::ArrowController> arrows_;
    // The first-bolt marker on the views that name the bolts, the result's pictures of the
    // flange, and its saved pictures in the folder for unspecified measurements.
    std::unique_ptr<ViewControllers::DIZ::Widgets::BoltIcon> boltIcon_;
    std::unique_ptr<DIZ::ResultPictures> resultPictures_;
    // The live flange values and the live screen's picture of the machine.
    std::unique_ptr<DataHelpers::DIZ::AlignmentCalculator> alignmentCalculator_;
    std::unique_ptr<DIZ::AlignmentController::CalculatedLive> live_;
    std::unique_ptr<DIZ::LivePicture> livePicture_;
    struct ResultFolder : platform::ScreenshotHandler::SaveFolder {
        QString CurrentSaveFolder() const override;
    };
    struct ResultScreenshots : DIZ::ResultViewController::Screenshots {
        platform::ScreenshotHandler* handler = nullptr;
        QString ValidateFilename(const QString& name) const override;
        bool SaveScreenshot(const QString& name, std::function<void(bool written)> saved) override;
    };
    ResultFolder resultFolder_;
    std::unique_ptr<platform::ScreenshotHandler> screenshots_;
    ResultScreenshots resultScreenshots_;
    std::unique_ptr<DizScreens> screens_;
    // The same table as the horizontal one; it shows on TOLERANCE, with no scene of its own.
    std::unique_ptr<TolerancePanel> tolerance_;
    std::unique_ptr<PdfReportController> pdfReport_;
};
