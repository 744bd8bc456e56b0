/*
 * Builds and runs what the workflows share, in steps that a derived constructor calls: the units
 * first, then the overlay, which binds to their receiver and sampler, then the view. Start()
 * starts the scene, the connection log, the units, the workflow, the overlay, the widgets and the
 * settings, and only then loads the QML window over them. CloseWindow() takes the window and its
 * helpers down again. Many parts refer to one another by bare pointers, so the order of making and
 * dropping them matters.
 */
#include "app/Composition.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "platform/Node.h"
#include "units/FirmwareUpgrade.h"
#include "units/SystemTest.h"
#include "units/UnitCommunication.h"
#include "units/connectionLog.h"
#include "units/sim/DataSimulator.h"
#include "units/sim/Simulator.h"
#include "view/CameraPictureProvider.h"
#include "view/Overlay.h"
#include "view/QmlFile.h"
#include "view/entry/NumpadController.h"
#include "view/settings/FirmwareUpgradeController.h"
#include "view/settings/GxSelector.h"
#include "view/settings/SettingsController.h"
#include "view/settings/SystemTestController.h"
#include "view/sim/DataSimulatorController.h"
#include "view/sim/SimulatorPanels.h"
#include "view/utilities/NeoCam.h"
#include "view/utilities/ShadowManagerScript.h"
#include "view/widgets/LiveWidgets.h"
#include "zev/guides/GuideOverlays.h"

// The comma expression in the scene_ initializer calls registerNavigators first and then yields
// sceneName, so the tables are registered before AppScene's constructor runs. services_ is
// declared ahead of scene_ and so outlives it; the context gets only a pointer to it.
Composition::Composition(const QString& sceneName, void (*registerNavigators)(),
                         MachineDimensionsModel* dimensions, platform::Node& sceneRoot,
                         SceneMirror& mirror, bool showSimPanels)
    : sceneRoot_(sceneRoot),
      mirror_(mirror),
      showSimPanels_(showSimPanels),
      simulatorPanels_(std::make_unique<SimulatorPanels>(nullptr)),
      guideOverlays_(std::make_unique<GuideOverlays>(nullptr)),
      scene_((registerNavigators(), sceneName), dimensions) {
    scene_.context.SetServices(&services_);
    capture_.composition = this;
}

// Before Start() has opened the window, and after CloseWindow(), there is none and the picture is
// a null QImage.
QImage Composition::WindowCapture::Grab() {
    QQuickWindow* window = composition ? composition->window() : nullptr;
    return window ? window->grabWindow() : QImage();
}

Composition::~Composition() {
    CloseWindow();
}

// Drops what refers to the window before the window itself: the event filter, the free camera,
// then the view's hold on it. A derived destructor may run this first and ~Composition runs it
// again, so the pointers are tested or cleared to let the second pass find nothing left.
void Composition::CloseWindow() {
    if (window_ && neoCamInput_)
        window_->removeEventFilter(neoCamInput_.get());
    neoCam_.reset();
    // The pictures' stage was made by the window's engine.
    view_.DetachWindow();
    window_ = nullptr;
    // The engine owns its root objects, so this destroys the window; window_ is cleared before it,
    // so Grab() cannot reach a dying one.
    engine_.reset();
    if (simulatorPanel_)
        simulatorPanels_->setController(nullptr);
    simulatorPanel_.reset();
}

void Composition::ComposeUnits(std::unique_ptr<DataSimulator> simulator) {
    dataSimulator_ = std::move(simulator);
    // Only a bare pointer is installed; dataSimulator_ keeps the ownership.
    Simulator::InstallAsDefault(dataSimulator_.get());
    units_ = std::make_unique<UnitCommunication>();
    connectionLog_ = std::make_unique<connectionLog>();
    scene_.context.SetConnectionHandler(&units_->connection);
}

void Composition::ComposeOverlay(std::unique_ptr<ViewControllers::NumpadController> numpad,
                                 LiveWidgets::Parts widgets,
                                 SettingsController::CloudSession* cloud,
                                 Popups::ConfirmResetPopup::IConfiguration* configuration) {
    overlay_ = std::make_unique<Overlay>(&scene_.model, std::move(numpad), configuration);
    liveWidgets_ = std::make_unique<LiveWidgets>(&scene_.model, std::move(widgets));
    settings_ = std::make_unique<SettingsController>(&scene_.model, cloud, &thermalCamera_);
    // Needs ComposeUnits() to have run, since units_ is dereferenced here.
    firmwareUpgrade_ = std::make_unique<FirmwareUpgrade>(units_->receiver, units_->sampler);
    firmwareUpgradePanel_ = std::make_unique<FirmwareUpgradeController>(*firmwareUpgrade_);
    systemTest_ = std::make_unique<SystemTest>(scene_.model, units_->sampler);
    systemTestPanel_ = std::make_unique<SystemTestController>(*systemTest_);
    if (ViewControllers::Widgets::ValueSigns* signs = liveWidgets_->valueSigns())
        QObject::connect(settings_.get(), &SettingsController::OnInclinometerToggled, signs,
                         &ViewControllers::Widgets::ValueSigns::OnUseInclinometerChanged);
    // A unit missing from the scene is skipped, so gxSelectors_ may hold fewer than two entries.
    for (const char* unit : {"Pump/Shaft/SensorS", "Motor/Shaft/SensorM"}) {
        if (platform::Node* node = sceneRoot_.find(QString::fromLatin1(unit)))
            gxSelectors_.push_back(std::make_unique<GxSelector>(GxSelector::BuildLooks(node)));
    }
}

void Composition::ComposeView(Cameras::MachineModel* machineModel) {
    view_.Compose(scene_, &sceneRoot_, mirror_, machineModel);
}

bool Composition::Start() {
    scene_.Start();
    connectionLog_->Start();
    units_->Start();
    StartWorkflow();
    // Once the model holds the stored preferences (the first-run unit choice).
    overlay_->Start();
    liveWidgets_->Start();
    settings_->Start();
    for (const auto& selector : gxSelectors_)
        selector->Start();
    // The simulated units' control panels: built always, shown when asked for.
    simulatorPanel_ = MakeSimulatorPanel();
    // The holder gets a bare pointer; CloseWindow() clears it before the panel is destroyed.
    simulatorPanels_->setController(simulatorPanel_.get());
    simulatorPanels_->setActive(showSimPanels_);
    // The shadow switch is the scene's; its control shows only for a developer.
    shadows_ = std::make_unique<ShadowManagerScript>(&mirror_, developerTools_);
    overlay_->screens()->Add(ViewControllers::ScreenPanel::Of(
        shadows_.get(),
        QmlFile(QStringLiteral("ShaftAlign.View"), QStringLiteral("ShadowControlPanel.qml")),
        "controlShown"));

    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/"));
    // The screens show the camera rig's pictures by camera name (the engine owns the provider).
    if (view_.cameras())
        engine_->addImageProvider(CameraPictureProvider::providerId,
                                  new CameraPictureProvider(view_.cameras()));
    // load() can fail before the event loop runs, when a direct exit() would have no effect; the
    // queued call waits for the loop and ends it with code 3.
    QObject::connect(
        engine_.get(), &QQmlApplicationEngine::objectCreationFailed, QCoreApplication::instance(),
        [] { QCoreApplication::exit(3); }, Qt::QueuedConnection);
    engine_->load(QUrl(QStringLiteral("qrc:/ShaftAlign/App/Main.qml")));
    if (engine_->rootObjects().isEmpty())
        return false;
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    if (!window_)
        return false;
    view_.AttachWindow(window_);
    // Both the rig and its main camera must exist; without them the developer flag makes no free
    // camera.
    if (developerTools_ && view_.cameras() && view_.cameras()->MainCamera) {
        neoCamInput_ = std::make_unique<NeoCamInput>();
        window_->installEventFilter(neoCamInput_.get());
        neoCam_ = std::make_unique<NeoCam>(view_.cameras()->MainCamera, neoCamInput_.get());
    }
    return true;
}

// Dereferences the overlay and the settings, so ComposeOverlay() must have run.
PdfReportController::Parts Composition::ReportParts() {
    PdfReportController::Parts report;
    report.model = &model();
    report.toolkit = &screenshotToolkit();
    report.keyboard = overlay().nativeKeyboard();
    report.settings = &settings();
    report.camera = &camera();
    report.thermalCamera = &thermalCamera();
    return report;
}

Communication::DataSampler& Composition::dataSampler() {
    return units_->sampler;
}
