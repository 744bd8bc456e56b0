#pragma once

#include <memory>

#include "app/Composition.h"
#include "calc/Coupling.h"
#include "calc/Feet.h"
#include "calc/SpacerShaft.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/live/Alignment.h"
#include "core/live/FeetLock.h"
#include "core/live/SoftFootCalculator.h"
#include "report/PdfReportController.h"
#include "storage/MachineListController.h"
#include "storage/SaveManager.h"
#include "storage/cloud/CloudLogin.h"
#include "storage/cloud/WebManager.h"
#include "units/AutoConnectBT.h"
#include "view/effects/EngineSwitcherScript.h"
#include "view/effects/Faders.h"
#include "view/settings/SettingsController.h"
#include "zev/FlipScreenButtonController.h"
#include "zev/GUIController.h"
#include "zev/IMachineSaver.h"
#include "zev/ISoftFootSaver.h"
#include "zev/LiveFeetOnScreen.h"
#include "zev/NumpadController.h"
#include "zev/ResultPictures.h"
#include "zev/SwipeScreenManagerScript.h"
#include "zev/ViewController.h"
#include "zev/ZevScreens.h"
#include "zev/ZevWorkflowScreens.h"
#include "zev/machine/MachineSelector.h"
#include "zev/widgets/SensorHitDisplayController.h"
#include "zev/widgets/ZevWidgetScenes.h"

class Cameras;
class MachinePresentation;
namespace ViewControllers::Widgets {
class SoftFootDoneController;
}
namespace Popups {
class AngleClockGuidePopup;
class GuideTwelve;
class SweepGuidePopup;
class LoosenessIndicatorPopup;
}  // namespace Popups

namespace zevcomposition {
// Made before the shared parts: the core scene's controller takes the dimension model.
struct Dimensions {
    ZevMachineDimensionsModel dimensions;
};
}  // namespace zevcomposition

// The horizontal workflow ("vy_zev"): its dimension model and live calculations, the
// view registry with the keypad, the orchestrator's screens, the machine list and the
// report, and the simulator panel that goes on to the result.
class ZevComposition : private zevcomposition::Dimensions, public Composition {
public:
    // sceneRoot and mirror must outlive this.
    ZevComposition(platform::Node& sceneRoot, SceneMirror& mirror, bool showSimPanels);
    ~ZevComposition() override;

    ZevMachineDimensionsModel* zevDimensions() override { return &dimensions; }
    SaveManager* saveManager() override { return saveManager_.get(); }
    PdfReportController* pdfReport() override { return pdfReport_.get(); }
    // The cloud session for the stored server URL.
    WebManager* web() { return web_.get(); }

protected:
    void StartWorkflow() override;
    std::unique_ptr<DataSimulatorController> MakeSimulatorPanel() override;

private:
    // The reset popup, made with the overlay before the screens, resets the configuration.
    struct ConfigurationReset : Popups::ConfirmResetPopup::IConfiguration {
        ConfigurationController* configuration = nullptr;
        void ResetAll() override;
    };
    ConfigurationReset configurationReset_;
    Coupling coupling_;
    Feet feet_;
    SpacerShaft spacerShaft_;
    Alignment alignment_;
    DataHelpers::FeetLockShims feetLockShims_;
    SoftFootCalculator softFoot_;
    // The cloud session's holder, before the drawer, the popups and the list that read it.
    std::unique_ptr<WebManager> web_;
    // The drawer's cloud side: the user's name, and the login popup's fields refilled as
    // the drawer opens and closes.
    struct DrawerCloud : SettingsController::CloudSession {
        WebManager* web = nullptr;
        Popups::CloudLogin* login = nullptr;
        bool IsUserLogged() const override;
        QString GetUserName() const override;
        void UpdateLoginTexts() override;
    };
    DrawerCloud drawerCloud_;
    std::unique_ptr<Popups::CloudLogin> cloudLogin_;
    std::unique_ptr<Popups::NoInternetPopup> noInternet_;
    std::unique_ptr<Popups::WrongCredentialsPopup> wrongCredentials_;
    std::unique_ptr<ZEV::ViewController> views_;
    std::unique_ptr<ViewControllers::ZEV::NumpadScenes> numpadScenes_;
    ZEV::Widgets::ZevWidgetScenes widgetScenes_;
    std::unique_ptr<ZEV::SensorHitDisplayController> sensorHit_;
    // The target-value screens' pictures come from the camera rig.
    struct TargetValueImages : TargetValues::RenderImages {
        Cameras* cameras = nullptr;
        void GenerateDefaultRenderImages() override;
        void GenerateTargetValuesRenderImages(bool flipped) override;
    };
    TargetValueImages targetValueImages_;
    std::unique_ptr<ZEV::ResultPictures> resultPictures_;
    // Where the live screen's foot texts stand: under the motor's feet.
    std::unique_ptr<ZEV::LiveFeetOnScreen> liveFeet_;
    // The soft-foot check's picture through the save's screenshots, and its record.
    struct SoftFootFiles : ISoftFootSaver {
        SaveManager* save = nullptr;
        QString ValidateFilename(const QString& name) const override;
        QString SaveScreenshot(const QString& name, std::function<void()> taken,
                               std::function<void(bool written)> saved) override;
        bool WriteRecord(const QString& relativePath, const MeasurementRecord::Values& values,
                         QString* error) override;
    };
    SoftFootFiles softFootFiles_;
    // A new machine's record and picture, from the configuration screen.
    struct MachineFiles : IMachineSaver {
        const Composition* composition = nullptr;
        platform::ScreenshotToolkit* toolkit = nullptr;
        QMetaObject::Connection saved, notSaved;
        bool WriteMachineRecord(const QString& folder, const QStringList& record,
                                QString* error) override;
        void SaveMachinePicture(const QString& path, const QRect& rect,
                                std::function<void(bool saved)> done) override;
        QSize ScreenSize() const override;
    };
    MachineFiles machineFiles_;
    std::unique_ptr<ViewControllers::Widgets::SoftFootDoneController> softFootDone_;
    // The machine models, their floors and colours; the faders the scene attaches; the
    // automatic connection's busy sign. Before the screens, which use them.
    std::unique_ptr<EngineSwitcherScript> engineSwitcher_;
    std::unique_ptr<MachineSelector> machineSelector_;
    // The stationary machine type and the motor colour, as the records keep them and a
    // confirmed machine of the list brings them back.
    struct MachineLooks : SaveManager::MachineLook, MachineListController::MachineLook {
        MachineSelector* selector = nullptr;
        EngineSwitcherScript* switcher = nullptr;
        int StationaryMachineType() const override;
        int MotorColor() const override;
        void SelectMachine(int type) override;
        void setColor(int index) override;
    };
    MachineLooks machineLooks_;
    std::unique_ptr<Faders> faders_;
    Widgets::AutoConnectBT autoConnect_;
    std::unique_ptr<ViewControllers::ZEV::GUIController> gui_;
    std::unique_ptr<ZevScreens> screens_;
    // The review screen asks whether work orders wait in the user's folder and whether
    // a user is logged in.
    struct ReviewJobs : ReviewController::Jobs {
        const WebManager* web = nullptr;
        bool HasLocalWorkOrderFolders() const override;
        bool CloudSessionOpen() const override;
    };
    ReviewJobs reviewJobs_;
    // The machine list refreshes the review screen as it comes and goes.
    struct ReviewRefresh : MachineListController::Review {
        ReviewController* review = nullptr;
        void UpdateUI() override;
    };
    ReviewRefresh reviewRefresh_;
    std::unique_ptr<MachineListController> machineList_;
    // What the command handlers ask of the screens, through the Context.
    std::unique_ptr<ZevWorkflowScreens> workflowScreens_;
    std::unique_ptr<SaveManager> saveManager_;
    std::unique_ptr<PdfReportController> pdfReport_;
    std::unique_ptr<MachinePresentation> machine_;
    std::unique_ptr<Popups::LoosenessIndicatorPopup> looseness_;
    std::unique_ptr<Popups::AngleClockGuidePopup> clockGuide_;
    std::unique_ptr<Popups::GuideTwelve> guideTwelve_;
    std::unique_ptr<Popups::SweepGuidePopup> sweepGuide_;
    std::unique_ptr<ZEV::FlipScreenButtonController> flipButton_;
    // Swiping is blocked while a popup or the keypad shows.
    struct SwipeMenus : SwipeScreenManagerScript::Menus {
        const AppModel* model = nullptr;
        const ViewControllers::NumpadController* numpad = nullptr;
        bool AnyShown() const override;
    };
    SwipeMenus swipeMenus_;
    std::unique_ptr<SwipeScreenManagerScript> swipe_;
};
