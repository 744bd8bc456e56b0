#include "app/ZevComposition.h"

#include <QQuickWindow>

#include "core/dispatch/ContextConfiguration.h"
#include "units/sim/zev/ZevDataSimulator.h"
#include "view/Cameras.h"
#include "view/Overlay.h"
#include "view/entry/zev/NumpadController.h"
#include "view/guides/AngleClockGuidePopup.h"
#include "view/guides/GuideTwelve.h"
#include "view/guides/LoosenessIndicatorPopup.h"
#include "view/guides/SweepGuidePopup.h"
#include "view/machine/MachineModel.h"
#include "view/machine/MachinePresentation.h"
#include "view/scenes/MeasurementScene.h"
#include "view/sim/zev/ZevDataSimulatorController.h"
#include "view/widgets/LiveWidgets.h"

// What the keypad needs of the horizontal scene: the view registry's active entry
// screen and the measurement scene.
class DistanceNumpadScenes : public ViewControllers::NumpadController::SceneData {
public:
    explicit DistanceNumpadScenes(ZEV::ViewController* views) : views_(views) {}
    std::optional<ViewControllers::NumpadScreen> ActiveInputScreen() const override {
        return views_->ActiveNumpadScreen();
    }
    std::shared_ptr<IMeasurementScene> MakeMeasurementScene(
        const platform::AnimationCurve& curve, std::function<void()> onStateChange) const override {
        return MeasurementScene::Make(curve, std::move(onStateChange));
    }

private:
    ZEV::ViewController* views_;
};

namespace {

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

// The sweep guide's panel flag, progress disc and white disc, as the machine model's
// scene data names them.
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
    parts.discObject = ref("sweepDisc");
    parts.discFlip = ref("sweepDiscFlip");
    parts.WhiteDisc = ref("WhiteDisc");
    return parts;
}

}  // namespace

ZevComposition::ZevComposition(platform::Node& sceneRoot, SceneMirror& mirror, bool showSimPanels)
    : Composition(QString::fromLatin1(ContextConfiguration::ZEV_SCENE_NAME), &dimensions, sceneRoot,
                  mirror, showSimPanels),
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
    numpadScenes_ = std::make_unique<DistanceNumpadScenes>(views_.get());
    ComposeOverlay(std::make_unique<ViewControllers::ZEV::NumpadController>(&model(), &dimensions,
                                                                            numpadScenes_.get()));

    machine_ = std::make_unique<MachinePresentation>(&model(), &sceneRoot);
    ZevScreens::Parts parts;
    parts.model = &model();
    parts.dimensions = &dimensions;
    if (const ZEV::MachineModel* machine = machine_->machineModel()) {
        const ZEV::MachineModel::Parts& p = machine->parts();
        parts.machine = {Stick(p.LiveStick.node()),    p.RotationHintArrow,
                         p.RotationHintArrowBackwards, p.NineOClockArrow,
                         p.TwelveOClockArrow,          p.ThreeOClockArrow};
    }
    parts.valueSigns = liveWidgets().valueSigns();
    parts.stopSigns = liveWidgets().stopSigns();
    parts.keyboard = overlay().keyboard();
    parts.images = &targetValueImages_;
    screens_ = std::make_unique<ZevScreens>(parts);
    ComposeView(machine_->machineModel());
    targetValueImages_.cameras = view().cameras();
    if (ViewControllers::ZEV::GUIController* gui = view().zevGUIController()) {
        screens_->Register(gui->Screens(), overlay().numpad());
        machineList_.Register(gui->Screens());
        pdfReport_.Register(gui->Screens());
    }
    looseness_ = std::make_unique<Popups::LoosenessIndicatorPopup>(
        &model(), overlay().dimmer(), view().cameras(), LoosenessPicture(sceneRoot));
    overlay().popups()->Add(looseness_.get(), QStringLiteral("LoosenessIndicatorPopupCard.qml"));
    // The clock guide and the twelve-o'clock guide picture the same set-up.
    const Popups::AngleClockGuidePopup::SetUp clock = ClockGuideSetUp(sceneRoot);
    clockGuide_ = std::make_unique<Popups::AngleClockGuidePopup>(&model(), overlay().dimmer(),
                                                                 view().cameras(), clock);
    overlay().popups()->Add(clockGuide_.get(), QStringLiteral("AngleClockGuidePopupCard.qml"));
    guideTwelve_ = std::make_unique<Popups::GuideTwelve>(
        &model(), overlay().dimmer(), view().cameras(),
        Popups::GuideTwelve::SetUp{
            clock.setUp, clock.camera,
            clock.arrows[size_t(Popups::AngleClockGuidePopup::Picture::Img12From3)],
            clock.arrows[size_t(Popups::AngleClockGuidePopup::Picture::Img12From9)],
            clock.StationaryShaft, clock.MovableShaft});
    overlay().popups()->Add(guideTwelve_.get(), QStringLiteral("GuideTwelveCard.qml"));
    sweepGuide_ = std::make_unique<Popups::SweepGuidePopup>(&model(), view().cameras(),
                                                            SweepGuideParts(sceneRoot));
    if (ViewControllers::ZEV::GUIController* gui = view().zevGUIController()) {
        QObject::connect(gui, &ViewControllers::ZEV::GUIController::OnScreenFlip, &liveWidgets(),
                         &LiveWidgets::OnScreenFlip);
        QObject::connect(gui, &ViewControllers::ZEV::GUIController::OnScreenFlip, &screens_->review,
                         &ReviewController::OnScreenFlip);
        QObject::connect(gui, &ViewControllers::ZEV::GUIController::OnScreenFlip,
                         machine_->arrowController(),
                         [this] { machine_->arrowController()->EvalArrows(model().activeView()); });
    }

    capture_.composition = this;
    screenshotToolkit_ = std::make_unique<platform::DesktopScreenshotToolkit>(&capture_);
    SaveManager::Parts save;
    save.model = &model();
    save.keyboard = overlay().nativeKeyboard();
    save.dimensions = &dimensions;
    save.toolkit = screenshotToolkit_.get();
    save.mirror = &mirror;
    save.sceneRoot = &sceneRoot;
    saveManager_ = std::make_unique<SaveManager>(save);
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

QImage ZevComposition::WindowCapture::Grab() {
    QQuickWindow* window = composition ? composition->window() : nullptr;
    return window ? window->grabWindow() : QImage();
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
                                                        view().zevGUIController());
}
