#include "app/ZevComposition.h"

#include <QQuickWindow>

#include "core/dispatch/ContextConfiguration.h"
#include "core/navigators/zev/ZevNavigators.h"
#include "platform/Preferences.h"
#include "units/sim/zev/ZevDataSimulator.h"
#include "view/Cameras.h"
#include "view/Overlay.h"
#include "view/QmlFile.h"
#include "view/SceneMirror.h"
#include "view/sim/zev/ZevDataSimulatorController.h"
#include "view/widgets/LiveWidgets.h"
#include "zev/NumpadController.h"
#include "zev/guides/AngleClockGuidePopup.h"
#include "zev/guides/GuideOverlays.h"
#include "zev/guides/GuideTwelve.h"
#include "zev/guides/LoosenessIndicatorPopup.h"
#include "zev/guides/SweepGuidePopup.h"
#include "zev/machine/MachineModel.h"
#include "zev/machine/MachinePresentation.h"
#include "zev/widgets/ValueSigns.h"
#include "zev/widgets/ZevLogo.h"

namespace {

const QString kZevModule = QStringLiteral("ShaftAlign.Zev");

// The small set-up the looseness picture is taken of, as the scene data names it.
Popups::LoosenessIndicatorPopup::Picture LoosenessPicture(platform::Node& root) {
    Popups::LoosenessIndicatorPopup::Picture picture;
    platform::Node* setups = root.find(u"GuideSetups");
    if (!setups)
        return picture;
    const QVariantMap refs = setups->properties().value(QStringLiteral("looseness")).toMap();
    const auto ref = [&](const char* key) {
        return root.find(refs.value(QLatin1String(key)).toString());
    };
    picture.setUp = ref("setUp");
    picture.camera = ref("camera");
    picture.M7Device = ref("M7Device");
    picture.S7Device = ref("S7Device");
    picture.M8Device = ref("M8Device");
    picture.S8Device = ref("S8Device");
    for (const QVariant& path : refs.value(QStringLiteral("ObjectsToDisableForImage")).toList())
        picture.ObjectsToDisableForImage.push_back(root.find(path.toString()));
    return picture;
}

// The clock guide's own small model, as the scene data names it.
Popups::AngleClockGuidePopup::SetUp ClockGuideSetUp(platform::Node& root) {
    Popups::AngleClockGuidePopup::SetUp setUp;
    platform::Node* setups = root.find(u"GuideSetups");
    if (!setups)
        return setUp;
    const QVariantMap refs = setups->properties().value(QStringLiteral("clockGuide")).toMap();
    const auto ref = [&](const QString& key) { return root.find(refs.value(key).toString()); };
    setUp.setUp = ref(QStringLiteral("setUp"));
    setUp.camera = ref(QStringLiteral("camera"));
    setUp.StationaryShaft = ref(QStringLiteral("StationaryShaft"));
    setUp.MovableShaft = ref(QStringLiteral("MovableShaft"));
    const QVariantList arrows = refs.value(QStringLiteral("arrows")).toList();
    for (int i = 0; i < Popups::AngleClockGuidePopup::kPictures && i < arrows.size(); ++i)
        setUp.arrows[size_t(i)] = root.find(arrows[i].toString());
    return setUp;
}

// The sweep guide's panel with its set-up, unit rigs, progress disc and white disc, as
// the machine model's scene data names them.
Popups::SweepGuidePopup::Parts SweepGuideParts(platform::Node& root) {
    Popups::SweepGuidePopup::Parts parts;
    platform::Node* holder = root.find(u"MachineModel");
    if (!holder)
        return parts;
    const QVariantMap refs = holder->properties();
    const auto ref = [&](const char* key) {
        return root.find(refs.value(QLatin1String(key)).toString());
    };
    parts.sweepPopup = ref("sweepPopup");
    parts.rigM = ref("rigM");
    parts.rigS = ref("rigS");
    parts.discObject = ref("sweepDisc");
    parts.discFlip = ref("sweepDiscFlip");
    parts.WhiteDisc = ref("WhiteDisc");
    return parts;
}

// The multipoint guides in the 3-D view, as the scene data names them.
void MultiPointGuides(platform::Node& root, SampleViewController::Machine& machine) {
    platform::Node* guides = root.find(u"MachineParts/MultiPointGuides");
    if (!guides)
        return;
    machine.GuidePieMultiPoint = guides->find(u"GuidePieMultiPoint");
    machine.ThreeAClockGuideMultiPoint = guides->find(u"ThreeAClockGuideMultiPoint");
    if (platform::Node* pies = guides->find(u"GuidePiesMultiPoint")) {
        for (platform::Node* pie : pies->childNodes())
            machine.GuidePiesMultiPoint.append(pie);
    }
}

}  // namespace

ZevComposition::ZevComposition(platform::Node& sceneRoot, SceneMirror& mirror, bool showSimPanels)
    : Composition(QString::fromLatin1(ContextConfiguration::ZEV_SCENE_NAME),
                  &ZevNavigators::Register, &dimensions, sceneRoot, mirror, showSimPanels),
      coupling_(&dimensions),
      feet_(&dimensions),
      spacerShaft_(&dimensions),
      alignment_(&dimensions),
      feetLockShims_(&dimensions),
      softFoot_(&dimensions) {
    for (ResultComponent* c :
         {static_cast<ResultComponent*>(&coupling_), static_cast<ResultComponent*>(&feet_),
          static_cast<ResultComponent*>(&alignment_)})
        QObject::connect(&model(), &AppModel::OnSpacerSHaftToggled, c,
                         &ResultComponent::OnSpacerShaftToggled);
    ComposeUnits(std::make_unique<ZEV::ZevDataSimulator>());

    views_ = std::make_unique<ZEV::ViewController>(
        &dimensions, ZEV::ViewController::Targets::FromScene(sceneRoot));
    scene().context.SetViews(views_.get());
    numpadScenes_ = std::make_unique<ViewControllers::ZEV::NumpadScenes>(views_.get());
    LiveWidgets::Parts widgets;
    widgets.valueSigns = std::make_unique<ZEV::Widgets::ValueSigns>(&model());
    widgets.logo = std::make_unique<ZevLogo>(&model(), &widgetScenes_);
    widgets.scenes = &widgetScenes_;
    ComposeOverlay(std::make_unique<ViewControllers::ZEV::NumpadController>(&model(), &dimensions,
                                                                            numpadScenes_.get()),
                   std::move(widgets));
    sensorHit_ = std::make_unique<ZEV::SensorHitDisplayController>(&model());
    // Before the screens: the result screen saves through it.
    SaveManager::Parts save;
    save.model = &model();
    save.keyboard = overlay().nativeKeyboard();
    save.dimensions = &dimensions;
    save.toolkit = &screenshotToolkit();
    save.mirror = &mirror;
    save.sceneRoot = &sceneRoot;
    saveManager_ = std::make_unique<SaveManager>(save);

    machine_ = std::make_unique<MachinePresentation>(&model(), &sceneRoot);
    // The camera rig and the orchestrator before the screens, whose flip buttons turn the
    // screen through it.
    ComposeView(machine_->machineModel());
    const Popups::SweepGuidePopup::Parts sweepParts = SweepGuideParts(sceneRoot);
    sweepGuide_ = std::make_unique<Popups::SweepGuidePopup>(&model(), view().cameras(), sweepParts);
    // How the guide goes round, as its panel's set-up says.
    if (platform::Node* setUp = sweepParts.sweepPopup) {
        const QVariantMap v = setUp->properties();
        sweepGuide_->loopLength = v.value(QStringLiteral("loopLength"), 270).toFloat();
        sweepGuide_->speed = v.value(QStringLiteral("speed"), 1).toFloat();
        sweepGuide_->startDelay = v.value(QStringLiteral("startDelay"), 0).toInt();
        sweepGuide_->endDelay = v.value(QStringLiteral("endDelay"), 0).toInt();
        sweepGuide_->repeat = v.value(QStringLiteral("repeat"), true).toBool();
    }
    if (view().cameras())
        mirror.setTextureCamera(view().cameras()->GetSweepGuideCamera(), sweepGuide_->imageSize());
    gui_ = std::make_unique<ViewControllers::ZEV::GUIController>();
    scene().context.SetGUIController(gui_.get());
    scene().context.SetGUIScenes(gui_.get());
    ZevScreens::Parts parts;
    parts.model = &model();
    parts.dimensions = &dimensions;
    if (const ZEV::MachineModel* machine = machine_->machineModel()) {
        const ZEV::MachineModel::Parts& p = machine->parts();
        parts.machine.LiveStick = Stick(p.LiveStick.node());
        parts.machine.RotationHintArrow = p.RotationHintArrow;
        parts.machine.RotationHintArrowBackwards = p.RotationHintArrowBackwards;
        parts.machine.NineOClockArrow = p.NineOClockArrow;
        parts.machine.TwelveOClockArrow = p.TwelveOClockArrow;
        parts.machine.ThreeOClockArrow = p.ThreeOClockArrow;
    }
    MultiPointGuides(sceneRoot, parts.machine);
    parts.sweep = {sweepGuide_.get(), machine_->machineModel(), &dataSampler()};
    parts.valueSigns = liveWidgets().valueSigns();
    parts.stopSigns = liveWidgets().stopSigns();
    parts.keyboard = overlay().keyboard();
    parts.images = &targetValueImages_;
    parts.saver = saveManager_.get();
    parts.machineModel = machine_->machineModel();
    parts.flipper = gui_.get();
    resultPictures_.machine = machine_->machineModel();
    // The scene may give the motor no foundation of its own; the pictures do without.
    resultPictures_.foundation = sceneRoot.findInDescendants(u"MotorFoundation");
    parts.resultPictures = &resultPictures_;
    parts.frontShimsGroup = sceneRoot.findInDescendants(u"FrontShimsGroup");
    parts.sensorHitDisplay = sensorHit_.get();
    {
        const ZEV::MachineModel* machine = machine_->machineModel();
        platform::Node* motor = machine ? machine->parts().Motor.data() : nullptr;
        liveFeet_ = std::make_unique<ZEV::LiveFeetOnScreen>(motor ? motor->find(u"Feet") : nullptr,
                                                            view().cameras());
    }
    parts.liveFeet = liveFeet_.get();
    parts.reviewLines = ReviewController::Lines::FromScene(sceneRoot);
    parts.labels = view().labels();
    screens_ = std::make_unique<ZevScreens>(parts);
    workflowScreens_ = std::make_unique<ZevWorkflowScreens>(screens_->sample, screens_->alignment);
    scene().context.SetWorkflowScreens(workflowScreens_.get());
    screens_->result.SetConfirmShimsPopup(overlay().confirmShims());
    targetValueImages_.cameras = view().cameras();
    resultPictures_.cameras = view().cameras();
    screens_->alignment.SetCameras(view().cameras());
    QObject::connect(
        &screens_->alignment, &ZEV::AlignmentController::ViewCameraChanged, &screens_->alignment,
        [this, &mirror](platform::Node* camera) {
            mirror.setCameraNode(camera ? camera : view().cameras()->MainCamera.data());
        });
    screens_->Register(gui_->Screens(), overlay().numpad());
    machineList_.Register(gui_->Screens());
    looseness_ = std::make_unique<Popups::LoosenessIndicatorPopup>(
        &model(), overlay().dimmer(), view().cameras(), LoosenessPicture(sceneRoot), nullptr,
        screens_->sample.spinner());
    overlay().popups()->Add(looseness_.get(),
                            QmlFile(kZevModule, QStringLiteral("LoosenessIndicatorPopupCard.qml")));
    // The clock guide and the twelve-o'clock guide picture the same set-up.
    const Popups::AngleClockGuidePopup::SetUp clock = ClockGuideSetUp(sceneRoot);
    clockGuide_ = std::make_unique<Popups::AngleClockGuidePopup>(&model(), overlay().dimmer(),
                                                                 view().cameras(), clock);
    overlay().popups()->Add(clockGuide_.get(),
                            QmlFile(kZevModule, QStringLiteral("AngleClockGuidePopupCard.qml")));
    guideTwelve_ = std::make_unique<Popups::GuideTwelve>(
        &model(), overlay().dimmer(), view().cameras(),
        Popups::GuideTwelve::SetUp{
            clock.setUp, clock.camera,
            clock.arrows[size_t(Popups::AngleClockGuidePopup::Picture::Img12From3)],
            clock.arrows[size_t(Popups::AngleClockGuidePopup::Picture::Img12From9)],
            clock.StationaryShaft, clock.MovableShaft});
    overlay().popups()->Add(guideTwelve_.get(),
                            QmlFile(kZevModule, QStringLiteral("GuideTwelveCard.qml")));
    GuideOverlays::instance()->Set(looseness_.get(), sweepGuide_.get());
    {
        ViewControllers::ZEV::GUIController* gui = gui_.get();
        QObject::connect(gui, &ViewControllers::ZEV::GUIController::OnScreenFlip, &liveWidgets(),
                         &LiveWidgets::OnScreenFlip);
        QObject::connect(gui, &ViewControllers::ZEV::GUIController::OnScreenFlip, sensorHit_.get(),
                         &ZEV::SensorHitDisplayController::OnScreenFlip);
        QObject::connect(gui, &ViewControllers::ZEV::GUIController::OnScreenFlip, &screens_->review,
                         &ReviewController::OnScreenFlip);
        QObject::connect(gui, &ViewControllers::ZEV::GUIController::OnScreenFlip, &screens_->shims,
                         &ZEV::ShimsController::OnScreenFlip);
        QObject::connect(gui, &ViewControllers::ZEV::GUIController::OnScreenFlip, &screens_->result,
                         &ResultViewController::ScreenFlip);
        QObject::connect(gui, &ViewControllers::ZEV::GUIController::OnScreenFlip,
                         &screens_->alignment, &ZEV::AlignmentController::ScreenFlip);
        QObject::connect(gui, &ViewControllers::ZEV::GUIController::OnScreenFlip,
                         machine_->arrowController(),
                         [this] { machine_->arrowController()->EvalArrows(model().activeView()); });
    }

    pdfReport_ = std::make_unique<PdfReportController>(&model(), &screenshotToolkit());
    pdfReport_->Register(gui_->Screens());
    // The table's screens, then the enlarged values and the detector-hit panel over them.
    overlay().screens()->AddRows(gui_->Screens());
    overlay().screens()->Add(ViewControllers::ScreenPanel::Of(
        &screens_->valuesInspection, QmlFile(kZevModule, QStringLiteral("ValuesPanels.qml")),
        "enlargeable"));
    overlay().screens()->Add(ViewControllers::ScreenPanel::Of(
        sensorHit_.get(), QmlFile(kZevModule, QStringLiteral("SensorHitPanel.qml")), "enabled"));
    cloudClient_ = std::make_unique<Tamrik::MobileApp::AlignmentClient::Client>(
        QUrl(platform::Preferences::instance().GetString(QStringLiteral("CLOUD_URL"))));
}

void ZevComposition::TargetValueImages::GenerateDefaultRenderImages() {
    if (cameras)
        cameras->GenerateDefaultRenderImages();
}

// The scene data names no objects of its own for the target-value pictures yet.
void ZevComposition::TargetValueImages::GenerateTargetValuesRenderImages(bool) {
    if (cameras)
        cameras->GenerateTargetValuesRenderImages({});
}

void ZevComposition::ResultPictures::SetVerticalMotorPosition(int a, int o, float ap, float op,
                                                              int a1, int a2) {
    if (machine)
        machine->SetVerticalMotorPosition(a, o, ap, op, a1, a2);
}

void ZevComposition::ResultPictures::SetHorizontalMotorPosition(int a, int o, float ap, float op,
                                                                int a1, int a2) {
    if (machine)
        machine->SetHorizontalMotorPosition(a, o, ap, op, a1, a2);
}

void ZevComposition::ResultPictures::PlaceMotorFoundation(const QVector3D& localPosition) {
    if (foundation)
        foundation->setLocalPosition(localPosition);
}

void ZevComposition::ResultPictures::GenerateSideAlignmentImages() {
    if (cameras)
        cameras->GenerateSideAlignmentImages();
}

void ZevComposition::ResultPictures::GenerateTopAlignmentImages() {
    if (cameras)
        cameras->GenerateTopAlignmentImages();
}

void ZevComposition::ResultPictures::GenerateDefaultRenderImages() {
    if (cameras)
        cameras->GenerateDefaultRenderImages();
}

ZevComposition::~ZevComposition() {
    CloseWindow();
}

void ZevComposition::StartWorkflow() {
    views_->Start();
    screens_->Start();
    coupling_.Start();
    feet_.Start();
    spacerShaft_.Start();
    alignment_.Start();
    feetLockShims_.Start();
    // After the sample queues, so the raw queues hold the newest reading first.
    softFoot_.Start();
    machine_->Start();
    sweepGuide_->Start();
}

std::unique_ptr<DataSimulatorController> ZevComposition::MakeSimulatorPanel() {
    return std::make_unique<ZevDataSimulatorController>(dataSimulator(), &dimensions, &model(),
                                                        gui_.get());
}
