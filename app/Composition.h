#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "platform/CameraPlugin.h"
#include "platform/ScreenshotToolkit.h"
#include "report/FlirIrCamera.h"
#include "units/SceneServices.h"
#include "view/ViewComposition.h"
#include "view/popups/ConfirmResetPopup.h"
#include "view/settings/SettingsController.h"
#include "view/widgets/LiveWidgets.h"

class DataSimulator;
class DataSimulatorController;
class MachineDimensionsModel;
class Overlay;
class PdfReportController;
class QQmlApplicationEngine;
class QQuickWindow;
class SaveManager;
class SceneMirror;
class FirmwareUpgrade;
class FirmwareUpgradeController;
class SystemTest;
class SystemTestController;
class GxSelector;
class GuideOverlays;
class SimulatorPanels;
class connectionLog;
class UnitCommunication;
namespace Communication {
class DataSampler;
}
class NeoCam;
class NeoCamInput;
class ShadowManagerScript;
namespace ViewControllers {
class NumpadController;
}
namespace platform {
class Node;
}

// What both workflows' compositions share: the core scene with its services, the simulated units,
// the overlay, the presentation and the window. A workflow's composition (ZevComposition,
// DizComposition) makes its own parts in its constructor, calling the shared steps in the order the
// start-up needs.
class Composition {
public:
    virtual ~Composition();
    Composition(const Composition&) = delete;
    Composition& operator=(const Composition&) = delete;

    // Runs the scene's fixed start order, shows the simulator panels' controller and
    // opens the window. False when the window could not be made.
    bool Start();
    // Before Start: the developer's free camera on the main camera (keys and mouse) and
    // the shadow switch on screen.
    void EnableDeveloperTools() { developerTools_ = true; }

    AppScene& scene() { return scene_; }
    AppModel& model() { return scene_.model; }
    // The horizontal dimension model, or null in the vertical workflow.
    virtual ZevMachineDimensionsModel* zevDimensions() { return nullptr; }
    // The save of a measurement, or null where the workflow keeps none.
    virtual SaveManager* saveManager() { return nullptr; }
    // The report maker, or null where the workflow makes none.
    virtual PdfReportController* pdfReport() { return nullptr; }
    // The simulated units this desktop build measures with.
    DataSimulator* dataSimulator() { return dataSimulator_.get(); }
    // The app's window once Start() has opened it.
    QQuickWindow* window() const { return window_; }

protected:
    // sceneRoot and mirror must outlive this; dimensions becomes the controller's.
    // registerNavigators registers the workflow's command tables before the scene is made.
    Composition(const QString& sceneName, void (*registerNavigators)(),
                MachineDimensionsModel* dimensions, platform::Node& sceneRoot, SceneMirror& mirror,
                bool showSimPanels);

    // The desktop's simulated units as the Bluetooth service, and unit communication.
    void ComposeUnits(std::unique_ptr<DataSimulator> simulator);
    // Popups, keypad (numpad may be null), keyboards, the live widgets with the workflow's
    // own, the settings drawer with the firmware upgrade and the system test over the 3D
    // view; the generation looks of the units on the shafts.
    // cloud: the drawer's logged-in user (null: none). configuration (may be null)
    // answers the reset popup and must outlive the overlay.
    void ComposeOverlay(std::unique_ptr<ViewControllers::NumpadController> numpad,
                        LiveWidgets::Parts widgets,
                        SettingsController::CloudSession* cloud = nullptr,
                        Popups::ConfirmResetPopup::IConfiguration* configuration = nullptr);
    // The camera rig and, in the horizontal workflow, the orchestrator.
    // machineModel: the horizontal machine model, which the rig's pictures tell.
    void ComposeView(Cameras::MachineModel* machineModel = nullptr);

    // Closes the window and drops the simulator panel: a workflow's composition does it
    // first when it goes, while the screens the window shows still stand.
    void CloseWindow();
    ViewComposition& view() { return view_; }
    // The sampling loop, whose sweep reports the sampling screen judges.
    Communication::DataSampler& dataSampler();
    Overlay& overlay() { return *overlay_; }
    LiveWidgets& liveWidgets() { return *liveWidgets_; }
    SettingsController& settings() { return *settings_; }
    // Pictures of the app's window, for saved measurements and reports.
    platform::ScreenshotToolkit& screenshotToolkit() { return screenshotToolkit_; }
    platform::CameraPlugin& camera() { return camera_; }
    FlirIrCamera& thermalCamera() { return thermalCamera_; }
    // What the report screen takes, in either workflow.
    PdfReportController::Parts ReportParts();

    // The workflow's own start steps, after the scene and the units, before the overlay.
    virtual void StartWorkflow() {}
    // The simulated units' control panel of the workflow, made once the scene runs.
    virtual std::unique_ptr<DataSimulatorController> MakeSimulatorPanel() = 0;

private:
    platform::Node& sceneRoot_;
    SceneMirror& mirror_;
    bool showSimPanels_;
    // What the window finds in either workflow: the simulator panel's holder and the
    // guides drawn over the 3D view.
    std::unique_ptr<SimulatorPanels> simulatorPanels_;
    std::unique_ptr<GuideOverlays> guideOverlays_;
    SceneServices services_;
    AppScene scene_;
    std::unique_ptr<DataSimulator> dataSimulator_;
    std::unique_ptr<UnitCommunication> units_;
    std::unique_ptr<Overlay> overlay_;
    std::unique_ptr<LiveWidgets> liveWidgets_;
    std::unique_ptr<connectionLog> connectionLog_;
    std::unique_ptr<SettingsController> settings_;
    // The service panels over the drawer.
    std::unique_ptr<FirmwareUpgrade> firmwareUpgrade_;
    std::unique_ptr<FirmwareUpgradeController> firmwareUpgradePanel_;
    std::unique_ptr<SystemTest> systemTest_;
    std::unique_ptr<SystemTestController> systemTestPanel_;
    std::vector<std::unique_ptr<GxSelector>> gxSelectors_;
    // The presentation goes before the core scene it shows.
    ViewComposition view_;
    std::unique_ptr<DataSimulatorController> simulatorPanel_;
    bool developerTools_ = false;
    std::unique_ptr<ShadowManagerScript> shadows_;
    std::unique_ptr<NeoCamInput> neoCamInput_;
    std::unique_ptr<NeoCam> neoCam_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    // The pictures come from the window once it is open.
    struct WindowCapture : platform::DesktopScreenshotToolkit::Capture {
        Composition* composition = nullptr;
        QImage Grab() override;
    };
    WindowCapture capture_;
    platform::DesktopScreenshotToolkit screenshotToolkit_{&capture_};
    platform::DesktopCamera camera_;
    FlirIrCamera thermalCamera_;
};
