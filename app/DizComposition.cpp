/*
 * Puts the vertical workflow together on top of the shared composition. The constructor makes the
 * units, the view registry, the overlay and the view, then the flange's parts, and hands pointers
 * to them to the screens. The screens and the report register in the orchestrator's table, whose
 * rows go to the overlay along with a few extra panels. StartWorkflow() starts the parts when the
 * shared Start() reaches it, and the destructor closes the window before any of them goes.
 */
#include "app/DizComposition.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>

#include "core/dispatch/ContextConfiguration.h"
#include "core/navigators/diz/DizNavigators.h"
#include "diz/widgets/ValueSigns.h"
#include "platform/Node.h"
#include "storage/CloudHelpers.h"
#include "units/sim/diz/DizDataSimulator.h"
#include "view/Overlay.h"
#include "view/QmlFile.h"
#include "view/ViewComposition.h"
#include "view/sim/diz/DIZDataSimulatorControllerScript.h"

// dimensions lives in a private base listed before Composition, so it is already constructed when
// its address goes to the shared constructor, and it outlives the shared parts.
DizComposition::DizComposition(platform::Node& sceneRoot, SceneMirror& mirror, bool showSimPanels)
    : Composition(QString::fromLatin1(ContextConfiguration::DIZ_SCENE_NAME),
                  &DizNavigators::Register, &dimensions, sceneRoot, mirror, showSimPanels) {
    ComposeUnits(std::make_unique<DIZ::DizDataSimulator>());

    views_ =
        std::make_unique<DIZ::ViewController>(DIZ::ViewController::Targets::FromScene(sceneRoot));
    scene().context.SetViews(views_.get());
    numpadScenes_ = std::make_unique<DIZ::NumpadScenes>(views_.get());
    ComposeOverlay(std::make_unique<DIZ::NumpadController>(
                       &model(), &dimensions, numpadScenes_.get(),
                       DIZ::NumpadController::SceneObjects::FromScene(sceneRoot)),
                   [this] {
                       // The lambda is called on the spot to fill the argument; only valueSigns is
                       // set, and the other parts keep their defaults.
                       LiveWidgets::Parts widgets;
                       widgets.valueSigns = std::make_unique<DIZ::Widgets::ValueSigns>(&model());
                       return widgets;
                   }());
    ComposeView();
    machineModel_ = std::make_unique<DIZ::MachineModel>(
        &model(), DIZ::MachineModel::Parts::FromScene(sceneRoot));
    arrows_ = std::make_unique<DIZ::ArrowController>(
        &model(), DIZ::ArrowController::Arrows::FromScene(sceneRoot));

    // Made before the result's and the live pictures, which both take a pointer to this one icon.
    boltIcon_ = std::make_unique<ViewControllers::DIZ::Widgets::BoltIcon>(
        view().utilities(), sceneRoot.find(u"Flange/FirstBoltIcon"));
    resultPictures_ = std::make_unique<DIZ::ResultPictures>(
        view().cameras(), boltIcon_.get(), DIZ::ResultPictures::Objects::FromScene(sceneRoot));
    screenshots_ =
        std::make_unique<platform::ScreenshotHandler>(&screenshotToolkit(), &resultFolder_);
    // The methods of resultScreenshots_ dereference the handler without a test, so it is set
    // before the screens get them.
    resultScreenshots_.handler = screenshots_.get();

    alignmentCalculator_ = std::make_unique<DataHelpers::DIZ::AlignmentCalculator>(&dimensions);
    live_ = std::make_unique<DIZ::AlignmentController::CalculatedLive>(alignmentCalculator_.get());
    livePicture_ = std::make_unique<DIZ::LivePicture>(
        view().cameras(), boltIcon_.get(), DIZ::ResultPictures::Objects::FromScene(sceneRoot));

    // Parts carries bare pointers; what they point at is made beforehand and stays owned by this
    // composition or its shared base.
    DizScreens::Parts parts;
    parts.live = live_.get();
    parts.alignmentObjects = DIZ::AlignmentController::Objects::FromScene(sceneRoot);
    parts.livePicture = livePicture_.get();
    parts.resultPictures = resultPictures_.get();
    parts.screenshots = &resultScreenshots_;
    parts.nativeKeyboard = overlay().nativeKeyboard();
    parts.cameras = view().cameras();
    parts.shimsObjects = DIZ::ShimsController::Objects::FromScene(sceneRoot);
    parts.model = &model();
    parts.dimensions = &dimensions;
    parts.flange = DIZ::ReviewController::Flange::FromScene(sceneRoot);
    parts.labels = view().labels();
    parts.guides = DIZ::SampleViewController::Guides::FromScene(sceneRoot);
    screens_ = std::make_unique<DizScreens>(parts);
    tolerance_ = std::make_unique<TolerancePanel>(&model(), overlay().keyboard());

    pdfReport_ = std::make_unique<PdfReportController>(ReportParts());

    // The scenes in the orchestrator's order: the entry, shims, live alignment, report.
    gui_ = std::make_unique<DIZ::GUIController>();
    // Both Register() calls come before AddRows() below, which takes the filled table to the
    // overlay.
    screens_->Register(gui_->Screens(), overlay().numpad());
    pdfReport_->Register(gui_->Screens(), false);
    scene().context.SetGUIController(gui_.get());
    scene().context.SetGUIScenes(gui_.get());

    // The table's screens, then the start, review and sampling screens and the tolerance
    // table, which have no scene of their own, and the report over them.
    using ViewControllers::ScreenPanel;
    const QString diz = QStringLiteral("ShaftAlign.Diz");
    overlay().screens()->AddRows(gui_->Screens());
    overlay().screens()->Add(ScreenPanel::Of(
        &screens_->review, QmlFile(diz, QStringLiteral("ReviewPanel.qml")), "reviewPanel"));
    overlay().screens()->Add(ScreenPanel::Of(
        &screens_->sample, QmlFile(diz, QStringLiteral("SamplePanel.qml")), "samplePanel"));
    overlay().screens()->Add(ScreenPanel::Of(
        &screens_->result, QmlFile(diz, QStringLiteral("ResultPanel.qml")), "resultPanel"));
    screens_->result.SetConfirmShimsPopup(overlay().confirmShims());
    overlay().screens()->Add(ScreenPanel::Of(
        tolerance_.get(),
        QmlFile(QStringLiteral("ShaftAlign.Zev"), QStringLiteral("TolerancePanel.qml")),
        "tolerancePanel"));
    // The report lies over the start and review screens, which stay while it shows.
    overlay().screens()->Add(pdfReport_->Panel());
}

// Runs inside Composition::Start(), when the units have been started and the window is not yet
// loaded.
void DizComposition::StartWorkflow() {
    views_->Start();
    screens_->Start();
    machineModel_->Start();
    arrows_->Start();
    boltIcon_->Start(&model());
    tolerance_->Start();
}

QString DizComposition::ResultFolder::CurrentSaveFolder() const {
    return CloudHelpers::DefaultSavePath();
}

// The handler is given a full path, so the name is first placed in the default folder and the
// folder is stripped from the answer: "flange" goes in as folder/flange, and only the file name
// part of the result comes back.
QString DizComposition::ResultScreenshots::ValidateFilename(const QString& name) const {
    return QFileInfo(
               handler->ValidateFilename(QDir(CloudHelpers::DefaultSavePath()).filePath(name)))
        .fileName();
}

// There are two answers: the return value says whether the handler gave a name at once, and the
// callback says whether a file was written, an empty path meaning it was not.
bool DizComposition::ResultScreenshots::SaveScreenshot(const QString& name,
                                                       std::function<void(bool written)> saved) {
    const QString relative = handler->SaveScreenshot(
        name, {}, [saved = std::move(saved)](const QString& path) { saved(!path.isEmpty()); });
    return !relative.isEmpty();
}

// The members of this class are destroyed before ~Composition runs, so leaving the closing to the
// base would have the window outlive the screens it shows.
DizComposition::~DizComposition() {
    CloseWindow();
}

// Start() calls this after StartWorkflow(); the base owns the panel and drops it in CloseWindow(),
// while dimensions still stands.
std::unique_ptr<DataSimulatorController> DizComposition::MakeSimulatorPanel() {
    return std::make_unique<DIZDataSimulatorControllerScript>(dataSimulator(), &dimensions,
                                                              &model());
}
