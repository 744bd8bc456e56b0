/*
 * Builds the horizontal workflow's objects in one constructor and links them through small adapter
 * structs. Objects are made in order of need: cloud session, views and overlay, then the save,
 * machine models and camera rig, then the screens, and after them the popups, flip and swipe
 * handling, and the report. Where an object made early needs one made later, it gets an adapter's
 * address at once and the adapter's pointer is filled in afterwards. Scene nodes are looked up by
 * names and paths, many of them held in the scene data itself. StartWorkflow then starts the
 * finished parts, and the destructor closes the window before the members go.
 */
#include "app/ZevComposition.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>

#include "core/dispatch/ContextConfiguration.h"
#include "core/navigators/zev/ZevNavigators.h"
#include "platform/Assets.h"
#include "platform/Preferences.h"
#include "storage/TextFiles.h"
#include "units/sim/zev/ZevDataSimulator.h"
#include "view/Cameras.h"
#include "view/Overlay.h"
#include "view/QmlFile.h"
#include "view/SceneMirror.h"
#include "view/settings/SettingsController.h"
#include "view/sim/zev/ZevDataSimulatorController.h"
#include "view/widgets/LiveWidgets.h"
#include "view/widgets/SoftFootDoneController.h"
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

// QML module of the guide cards and most panels below. The login cards come from the storage
// module and the soft-foot badge from the view module.
const QString kZevModule = QStringLiteral("ShaftAlign.Zev");

// The small set-up the looseness picture is taken of, as the scene data names it.
Popups::LoosenessIndicatorPopup::Picture LoosenessPicture(platform::Node& root) {
    Popups::LoosenessIndicatorPopup::Picture picture;
    platform::Node* setups = root.find(u"GuideSetups");
    // Without the holder node the struct goes back as it was default-made, and the popup is still
    // built from it.
    if (!setups)
        return picture;
    // The property is a map from part name to scene path. An absent property, or one of another
    // type, gives an empty map here rather than an error.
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
    // Each path adds one entry whatever find returned, so code that walks this list has to expect
    // null entries.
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
    // Bounded by the array and by the list: a short list leaves the remaining arrows at their
    // defaults, and surplus paths are ignored. The list's order matters, because entry 0 lands in
    // arrows[0] and the constructor later picks arrows by their Picture value.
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
    // Here the paths are properties of the MachineModel node itself, not a nested map as in the
    // two GuideSetups helpers.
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
    // A path lookup, MultiPointGuides under MachineParts; the finds below then start from that
    // node. If it is absent, the machine struct is left as the caller filled it.
    platform::Node* guides = root.find(u"MachineParts/MultiPointGuides");
    if (!guides)
        return;
    machine.GuidePieMultiPoint = guides->find(u"GuidePieMultiPoint");
    machine.ThreeAClockGuideMultiPoint = guides->find(u"ThreeAClockGuideMultiPoint");
    if (platform::Node* pies = guides->find(u"GuidePiesMultiPoint")) {
        // The pies are appended in the order of the scene's child nodes, so reordering them in the
        // scene reorders this list.
        for (platform::Node* pie : pies->childNodes())
            machine.GuidePiesMultiPoint.append(pie);
    }
}

}  // namespace

// The order of the body is part of its meaning. The Parts structs are filled with plain pointers
// read at that moment, so an object made further down would go in as null unless it is reached
// through an adapter. Before moving a block, check which of its get() calls depend on the blocks
// above it.
ZevComposition::ZevComposition(platform::Node& sceneRoot, SceneMirror& mirror, bool showSimPanels)
    : Composition(QString::fromLatin1(ContextConfiguration::ZEV_SCENE_NAME),
                  &ZevNavigators::Register, &dimensions, sceneRoot, mirror, showSimPanels),
      coupling_(&dimensions),
      feet_(&dimensions),
      spacerShaft_(&dimensions),
      alignment_(&dimensions),
      feetLockShims_(&dimensions),
      softFoot_(&dimensions) {
    // The casts give the braced list a single element type, which three different pointer types
    // would not have. Each component is also the connection's receiver, so its connection ends
    // when it is destroyed.
    for (ResultComponent* c :
         {static_cast<ResultComponent*>(&coupling_), static_cast<ResultComponent*>(&feet_),
          static_cast<ResultComponent*>(&alignment_)})
        QObject::connect(&model(), &AppModel::OnSpacerSHaftToggled, c,
                         &ResultComponent::OnSpacerShaftToggled);
    ComposeUnits(std::make_unique<ZEV::ZevDataSimulator>());
    web_ = std::make_unique<WebManager>();
    // The helper gets a plain pointer to the session, while web_ stays the owner. The destructor
    // takes the pointer back before web_ is destroyed.
    CloudHelpers::SetUserNameSource(web_.get());
    drawerCloud_.web = web_.get();
    reviewJobs_.web = web_.get();

    views_ = std::make_unique<ZEV::ViewController>(
        &dimensions, ZEV::ViewController::Targets::FromScene(sceneRoot));
    scene().context.SetViews(views_.get());
    numpadScenes_ = std::make_unique<ViewControllers::ZEV::NumpadScenes>(views_.get());
    LiveWidgets::Parts widgets;
    widgets.valueSigns = std::make_unique<ZEV::Widgets::ValueSigns>(&model());
    widgets.logo = std::make_unique<ZevLogo>(&model(), &widgetScenes_);
    widgets.scenes = &widgetScenes_;
    // Two adapters go in half filled: drawerCloud_ has its session but no login popup yet, and
    // configurationReset_ has no configuration. Both are completed further down, and until then
    // the calls that need those pointers do nothing.
    ComposeOverlay(std::make_unique<ViewControllers::ZEV::NumpadController>(&model(), &dimensions,
                                                                            numpadScenes_.get()),
                   std::move(widgets), &drawerCloud_, &configurationReset_);
    cloudLogin_ = std::make_unique<Popups::CloudLogin>(&model(), overlay().dimmer(), web_.get());
    // The login popup needs the overlay's dimmer, so it can only be made after the overlay; this
    // closes the circle for the drawer.
    drawerCloud_.login = cloudLogin_.get();
    noInternet_ = std::make_unique<Popups::NoInternetPopup>(&model(), overlay().dimmer());
    wrongCredentials_ =
        std::make_unique<Popups::WrongCredentialsPopup>(&model(), overlay().dimmer());
    const QString storageModule = QStringLiteral("ShaftAlign.Storage");
    // The popup list is given plain pointers paired with their cards; the unique_ptr members here
    // remain the owners.
    overlay().popups()->Add(cloudLogin_.get(),
                            QmlFile(storageModule, QStringLiteral("CloudLoginCard.qml")));
    overlay().popups()->Add(noInternet_.get(),
                            QmlFile(storageModule, QStringLiteral("NoInternetPopupCard.qml")));
    overlay().popups()->Add(
        wrongCredentials_.get(),
        QmlFile(storageModule, QStringLiteral("WrongCredentialsPopupCard.qml")));
    sensorHit_ = std::make_unique<ZEV::SensorHitDisplayController>(&model());
    // Before the screens: the result screen saves through it.
    SaveManager::Parts save;
    save.model = &model();
    save.keyboard = overlay().nativeKeyboard();
    save.dimensions = &dimensions;
    save.toolkit = &screenshotToolkit();
    save.mirror = &mirror;
    save.sceneRoot = &sceneRoot;
    // Handed over by address while its selector and switcher are still null. Both are set a few
    // lines below, and a look read before that would give 0 for type and colour.
    save.machineLook = &machineLooks_;
    saveManager_ = std::make_unique<SaveManager>(save);

    // Made before MachinePresentation, which takes the selector's pointer.
    machineSelector_ =
        std::make_unique<MachineSelector>(MachineSelector::Parts::FromScene(sceneRoot));
    machine_ = std::make_unique<MachinePresentation>(&model(), &sceneRoot, machineSelector_.get());
    engineSwitcher_ =
        std::make_unique<EngineSwitcherScript>(EngineSwitcherScript::Parts::FromScene(sceneRoot));
    machineLooks_.selector = machineSelector_.get();
    machineLooks_.switcher = engineSwitcher_.get();
    faders_ = std::make_unique<Faders>(sceneRoot);
    // The machine model may be null, here and further down; whatever is read from it then keeps
    // its default.
    if (ZEV::MachineModel* machine = machine_->machineModel()) {
        // The ghost units pulse while they show.
        QPointer<platform::Node> ghosts = machine->parts().ghostUnits;
        // The ghost node is captured as a QPointer, so if the node is destroyed first the faders
        // get null instead of a stale pointer.
        QObject::connect(machine, &ZEV::MachineModel::GhostUnitsShown, faders_.get(),
                         [this, ghosts](bool shown) { faders_->Shown(ghosts, shown); });
    }
    // The camera rig and the orchestrator before the screens, whose flip buttons turn the
    // screen through it.
    ComposeView(machine_->machineModel());
    const Popups::SweepGuidePopup::Parts sweepParts = SweepGuideParts(sceneRoot);
    sweepGuide_ = std::make_unique<Popups::SweepGuidePopup>(&model(), view().cameras(), sweepParts);
    // How the guide goes round, as its panel's set-up says.
    if (platform::Node* setUp = sweepParts.sweepPopup) {
        // A key the node does not have takes the fallback written here, for instance a loopLength
        // of 270 and a speed of 1. If there is no panel node at all, the guide keeps the values it
        // was constructed with.
        const QVariantMap v = setUp->properties();
        sweepGuide_->loopLength = v.value(QStringLiteral("loopLength"), 270).toFloat();
        sweepGuide_->speed = v.value(QStringLiteral("speed"), 1).toFloat();
        sweepGuide_->startDelay = v.value(QStringLiteral("startDelay"), 0).toInt();
        sweepGuide_->endDelay = v.value(QStringLiteral("endDelay"), 0).toInt();
        sweepGuide_->repeat = v.value(QStringLiteral("repeat"), true).toBool();
    }
    // The first use of the mirror's texture camera. The same pair of camera and image size is set
    // again when the dual view gives the texture camera back.
    if (view().cameras())
        mirror.setTextureCamera(view().cameras()->GetSweepGuideCamera(), sweepGuide_->imageSize());
    gui_ = std::make_unique<ViewControllers::ZEV::GUIController>();
    scene().context.SetGUIController(gui_.get());
    scene().context.SetGUIScenes(gui_.get());
    ZevScreens::Parts parts;
    parts.model = &model();
    parts.dimensions = &dimensions;
    // Copies the live stick and the hint arrows into the sample screen's parts. The multipoint
    // guides are added separately below, since they come from the scene and do not need the
    // machine model.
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
    softFootFiles_.save = saveManager_.get();
    parts.nativeKeyboard = overlay().nativeKeyboard();
    parts.softFootSaver = &softFootFiles_;
    // Only the composition's address is stored. ScreenSize asks it for the window at the time of
    // the call, so the window need not exist yet.
    machineFiles_.composition = this;
    machineFiles_.toolkit = &screenshotToolkit();
    parts.machineSaver = &machineFiles_;
    // The scene's key light stands for the regular set-up; the overview has its own.
    parts.softFootLights = {sceneRoot.find(u"KeyLight"), sceneRoot.find(u"SoftfootOverviewLight")};
    parts.machineModel = machine_->machineModel();
    parts.flipper = gui_.get();
    resultPictures_ =
        std::make_unique<ZEV::ResultPictures>(view().cameras(), machine_->machineModel(),
                                              sceneRoot.findInDescendants(u"MotorFoundation"));
    parts.resultPictures = resultPictures_.get();
    parts.frontShimsGroup = sceneRoot.findInDescendants(u"FrontShimsGroup");
    parts.sensorHitDisplay = sensorHit_.get();
    {
        const ZEV::MachineModel* machine = machine_->machineModel();
        // No machine model, no motor or no Feet child all end the same way: the foot-text helper
        // is made with a null feet node.
        platform::Node* motor = machine ? machine->parts().Motor.data() : nullptr;
        liveFeet_ = std::make_unique<ZEV::LiveFeetOnScreen>(motor ? motor->find(u"Feet") : nullptr,
                                                            view().cameras());
    }
    parts.liveFeet = liveFeet_.get();
    parts.autoConnect = &autoConnect_;
    parts.engineSwitcher = engineSwitcher_.get();
    parts.reviewLines = ReviewController::Lines::FromScene(sceneRoot);
    parts.configurationArrows = ConfigurationController::Arrows::FromScene(sceneRoot);
    parts.distLines = PerDistanceController::Lines::FromScene(sceneRoot);
    parts.cameras = view().cameras();
    parts.perDistanceCamera = PerDistanceController::CameraPaths::FromScene(sceneRoot);
    parts.couplingSelect = overlay().couplingSelect();
    parts.machineSelector = machineSelector_.get();
    parts.labels = view().labels();
    parts.jobs = &reviewJobs_;
    // Everything put into parts has to exist by now. The adapters among them may still be
    // completed afterwards, because the screens hold their addresses.
    screens_ = std::make_unique<ZevScreens>(parts);
    reviewRefresh_.review = &screens_->review;
    // The guided machine-list button follows the login.
    QObject::connect(web_.get(), &WebManager::sessionChanged, &screens_->review,
                     [this] { screens_->review.UpdateUI(); });
    MachineListController::Parts list;
    list.model = &model();
    list.dimensions = &dimensions;
    list.toolkit = &screenshotToolkit();
    list.session = web_.get();
    list.web = web_.get();
    list.review = &reviewRefresh_;
    list.settings = &settings();
    list.machineLook = &machineLooks_;
    machineList_ = std::make_unique<MachineListController>(list);
    // Takes three of the screens and the dereferenced machine list, so it has to come after both
    // have been made.
    workflowScreens_ = std::make_unique<ZevWorkflowScreens>(screens_->sample, screens_->alignment,
                                                            screens_->configuration, *machineList_);
    // Completes the adapter that the overlay's reset popup has held since ComposeOverlay; from
    // here on a confirmed reset reaches the configuration screen.
    configurationReset_.configuration = &screens_->configuration;
    scene().context.SetWorkflowScreens(workflowScreens_.get());
    screens_->result.SetConfirmShimsPopup(overlay().confirmShims());
    // The screens already have this adapter's address; before this line its picture requests did
    // nothing.
    targetValueImages_.cameras = view().cameras();
    screens_->alignment.SetCameras(view().cameras());
    screens_->alignment.SetSettingsButton(&settings());
    screens_->alignment.multiFeetHandler().SetCameraPoints(
        ZEV::MultipleFeetAlignementHandlerScript::CameraPoints::FromScene(&sceneRoot));
    screens_->shims.multipleFeetShims().SetSettings(&settings());
    screens_->shims.multipleFeetShims().SetCamera(
        view().cameras(), ZEV::MultipleFeetShimsHandlerScript::Camera::FromScene(&sceneRoot));
    screens_->alignment.SetCameraPaths(
        ZEV::AlignmentController::CameraPaths::FromScene(&sceneRoot));
    QObject::connect(
        &screens_->alignment, &ZEV::AlignmentController::ViewCameraChanged, &screens_->alignment,
        [this, &mirror](platform::Node* camera) {
            // A null camera is the signal to return to the main camera. The mirror is captured by
            // reference, which relies on the rule that it outlives this object.
            mirror.setCameraNode(camera ? camera : view().cameras()->MainCamera.data());
        });
    // The dual view's top view is drawn through the mirror's texture camera, which the sweep
    // guide's panel has while the live screen does not need it.
    QObject::connect(&screens_->alignment, &ZEV::AlignmentController::SecondViewCameraChanged,
                     &screens_->alignment, [this, &mirror](platform::Node* camera) {
                         // The second view takes the full width and half the height, with
                         // fractions cut off: a view of 1080 by 1921 gives a picture of 1080 by
                         // 960. The size is read at the moment of the change and is not updated
                         // here if the window is resized later.
                         const QSizeF size = mirror.viewSize();
                         if (camera)
                             mirror.setTextureCamera(
                                 camera, QSize(int(size.width()), int(size.height() / 2)));
                         else
                             mirror.setTextureCamera(view().cameras()->GetSweepGuideCamera(),
                                                     sweepGuide_->imageSize());
                     });
    // The screens, the machine list and the report each register in the same table, and AddRows
    // hands that table to the overlay after the last of them. A new controller's Register call
    // belongs above AddRows too.
    screens_->Register(gui_->Screens(), overlay().numpad());
    machineList_->Register(gui_->Screens());
    // Made after the screens because it takes the alignment screen and the sample screen's
    // spinner.
    looseness_ = std::make_unique<Popups::LoosenessIndicatorPopup>(
        &model(), overlay().dimmer(), view().cameras(), LoosenessPicture(sceneRoot),
        &screens_->alignment, screens_->sample.spinner());
    overlay().popups()->Add(looseness_.get(),
                            QmlFile(kZevModule, QStringLiteral("LoosenessIndicatorPopupCard.qml")));
    // The clock guide and the twelve-o'clock guide picture the same set-up.
    const Popups::AngleClockGuidePopup::SetUp clock = ClockGuideSetUp(sceneRoot);
    clockGuide_ = std::make_unique<Popups::AngleClockGuidePopup>(&model(), overlay().dimmer(),
                                                                 view().cameras(), clock);
    overlay().popups()->Add(clockGuide_.get(),
                            QmlFile(kZevModule, QStringLiteral("AngleClockGuidePopupCard.qml")));
    // Reuses the clock guide's nodes and picks two of its arrows by Picture value, so a change to
    // the order of the scene's arrows list changes what this popup shows as well.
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
        // Qt runs directly connected slots in the order they were connected, so among these
        // receivers the live widgets hear of a flip first and the arrow controller last.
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
                         &screens_->feetLockAlignment, &FeetLockAlignmentController::OnScreenFlip);
        // The arrows are worked out afresh from the model's active view; what the signal itself
        // carries is not used.
        QObject::connect(gui, &ViewControllers::ZEV::GUIController::OnScreenFlip,
                         machine_->arrowController(),
                         [this] { machine_->arrowController()->EvalArrows(model().activeView()); });
    }

    flipButton_ = std::make_unique<ZEV::FlipScreenButtonController>(
        &model(), screens_->review, screens_->alignment, &autoConnect_, gui_.get());
    swipeMenus_.model = &model();
    swipeMenus_.numpad = overlay().numpad();
    {
        SwipeScreenManagerScript::Parts swipe;
        swipe.model = &model();
        swipe.touches = &view().touches();
        swipe.menuesThatBlockSwipe = &swipeMenus_;
        swipe.flipper = gui_.get();
        swipe.flipTrans = gui_->GetTransition(u"FlipScreen");
        swipe.flipConfigTrans = gui_->GetTransition(u"FlipConfiguration");
        swipe.flipShimsTrans = gui_->GetTransition(u"FlipShims");
        swipe.anchor = view().cameras() ? view().cameras()->MainCameraAnchor : nullptr;
        swipe.reviewController = &screens_->review;
        swipe.configurationController = &screens_->configuration;
        swipe.alignmentController = &screens_->alignment;
        // The swipe length: between two places on the screen the scene data names.
        if (platform::Node* places = sceneRoot.find(u"SwipeScreenManager")) {
            // Accepts a list of exactly two numbers. A value of [0.5, 0.9] becomes the point (0.5,
            // 0.9), while an absent key or a list of another length keeps the default that the
            // Parts struct came with.
            const auto share = [&](const char* key, QPointF fallback) {
                const QVariantList xy = places->properties().value(QLatin1String(key)).toList();
                return xy.size() == 2 ? QPointF(xy[0].toDouble(), xy[1].toDouble()) : fallback;
            };
            swipe.top = share("top", swipe.top);
            swipe.sidemax = share("sidemax", swipe.sidemax);
        }
        swipe_ = std::make_unique<SwipeScreenManagerScript>(swipe);
    }

    // The logged-in user's work-order folders join the report's pictures and reports.
    PdfReportController::Parts report = ReportParts();
    // The shared report parts come from the base class; the session is the one field this workflow
    // adds.
    report.session = web_.get();
    pdfReport_ = std::make_unique<PdfReportController>(report);
    pdfReport_->Register(gui_->Screens());
    // The table's screens, then the enlarged values and the detector-hit panel over them.
    overlay().screens()->AddRows(gui_->Screens());
    overlay().screens()->Add(ViewControllers::ScreenPanel::Of(
        &screens_->valuesInspection, QmlFile(kZevModule, QStringLiteral("ValuesPanels.qml")),
        "enlargeable"));
    overlay().screens()->Add(ViewControllers::ScreenPanel::Of(
        sensorHit_.get(), QmlFile(kZevModule, QStringLiteral("SensorHitPanel.qml")), "enabled"));
    softFootDone_ = std::make_unique<ViewControllers::Widgets::SoftFootDoneController>(&model());
    overlay().screens()->Add(ViewControllers::ScreenPanel::Of(
        softFootDone_.get(),
        QmlFile(QStringLiteral("ShaftAlign.View"), QStringLiteral("SoftFootDoneBadge.qml")),
        "shown"));
    overlay().screens()->Add(ViewControllers::ScreenPanel::Of(
        flipButton_.get(), QmlFile(kZevModule, QStringLiteral("FlipScreenPanel.qml")), "needed"));
}

// A static call, so it needs no machine list object, which is made after the review screen that
// asks.
bool ZevComposition::ReviewJobs::HasLocalWorkOrderFolders() const {
    return MachineListController::HasLocalWorkOrderFolders();
}

// No session object counts as not logged in, as it does for the drawer.
bool ZevComposition::ReviewJobs::CloudSessionOpen() const {
    return web && web->IsUserLogged();
}

bool ZevComposition::DrawerCloud::IsUserLogged() const {
    return web && web->IsUserLogged();
}

QString ZevComposition::DrawerCloud::GetUserName() const {
    return web ? web->GetUserName() : QString();
}

void ZevComposition::DrawerCloud::UpdateLoginTexts() {
    if (login)
        login->UpdateTexts();
}

// Returns 0 while no selector is set; MotorColor does the same without a switcher.
int ZevComposition::MachineLooks::StationaryMachineType() const {
    return selector ? selector->CurrentMachine() : 0;
}

int ZevComposition::MachineLooks::MotorColor() const {
    return switcher ? switcher->currentColorIndex() : 0;
}

void ZevComposition::MachineLooks::SelectMachine(int type) {
    if (selector)
        selector->SelectMachine(type);
}

void ZevComposition::MachineLooks::setColor(int index) {
    if (switcher)
        switcher->setColor(index);
}

void ZevComposition::ConfigurationReset::ResetAll() {
    if (configuration)
        configuration->ResetAll();
}

void ZevComposition::ReviewRefresh::UpdateUI() {
    if (review)
        review->UpdateUI();
}

// Either a popup or the keypad is enough to block swiping. A pointer not yet set counts as nothing
// shown, so it does not block.
bool ZevComposition::SwipeMenus::AnyShown() const {
    return (model && model->PopupsActive()) || (numpad && numpad->numpadPanelActive());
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

// Without a save manager the name comes back unchanged, that is, unchecked.
QString ZevComposition::SoftFootFiles::ValidateFilename(const QString& name) const {
    return save ? save->screenshots().ValidateFilename(name) : name;
}

// Reports in two steps: taken runs once the image has been grabbed, and saved runs later with
// whether the file was written. The returned string is the one the save's screenshots give back.
QString ZevComposition::SoftFootFiles::SaveScreenshot(const QString& name,
                                                      std::function<void()> taken,
                                                      std::function<void(bool written)> saved) {
    // In this case neither callback runs, so a caller must not wait for them after an empty result
    // from here.
    if (!save)
        return {};
    // The folder of a first save does not exist yet; one outside the data is refused below.
    const QString folder = QDir::cleanPath(save->CurrentSaveFolder());
    // The added slash makes the test match whole folder names: with data in /data/app, the folder
    // /data/app/jobs is created but /data/app2/jobs is not. cleanPath resolves dot-dot steps
    // first, so /data/app/../other is compared as /data/other and fails the test.
    if (folder.startsWith(QDir::cleanPath(platform::Paths::dataDir()) + u'/'))
        QDir().mkpath(folder);
    return save->screenshots().SaveScreenshot(
        name,
        [taken = std::move(taken)](const QImage&) {
            // Both callbacks may be empty, and calling an empty std::function would throw.
            if (taken)
                taken();
        },
        [saved = std::move(saved)](const QString& path) {
            // An empty path is how the screenshots report a failed write.
            if (saved)
                saved(!path.isEmpty());
        });
}

bool ZevComposition::SoftFootFiles::WriteRecord(const QString& relativePath,
                                                const MeasurementRecord::Values& values,
                                                QString* error) {
    return storage::WriteLines(platform::Paths::dataFile(relativePath + QStringLiteral(".txt")),
                               MeasurementRecord::SoftFootRecord(values), error);
}

bool ZevComposition::MachineFiles::WriteMachineRecord(const QString& folder,
                                                      const QStringList& record, QString* error) {
    return storage::WriteLinesInNewFolder(folder, QStringLiteral("machine.data"), record, error);
}

// Works in two stages: the toolkit writes a picture under a temporary name in the data directory,
// and when its signal arrives the file is renamed to path. The result therefore comes through
// done, not through a return value.
void ZevComposition::MachineFiles::SaveMachinePicture(const QString& path, const QRect& rect,
                                                      std::function<void(bool saved)> done) {
    const QString temp = platform::Paths::dataFile(ConfigurationController::tempfilename) + u'_';
    // The toolkit tells of every picture; this one is the one under the temporary name.
    const auto finish = [this, temp, path, done](const QString& written, bool ok) {
        // The test is on a prefix, the temporary path plus an underscore, so what follows is left
        // open. If that prefix were /d/shot_, then /d/shot_1.png would be taken, while
        // /d/report.png is ignored and both connections stay in place for the next signal.
        if (!written.startsWith(temp))
            return;
        // Only one of the two signals answers a request, so both connections are dropped as soon
        // as either has matched; otherwise a later picture would call done again.
        QObject::disconnect(saved);
        QObject::disconnect(notSaved);
        if (ok) {
            // QFile::rename does not overwrite, so an existing picture has to be removed first.
            // The result is not looked at because there may be no old file.
            QFile::remove(path);
            ok = QFile::rename(written, path);
            // A failed rename leaves no temporary file behind, and done then gets false.
            if (!ok)
                QFile::remove(written);
        }
        if (done)
            done(ok);
    };
    // The temporary name is shared between calls, so the listeners of a call still under way are
    // dropped first. Its done is then not called, and the next matching picture answers the newest
    // call.
    QObject::disconnect(saved);
    QObject::disconnect(notSaved);
    saved = QObject::connect(toolkit, &platform::ScreenshotToolkit::ScreenshotSaved, toolkit,
                             [finish](const QString& written) { finish(written, true); });
    notSaved = QObject::connect(toolkit, &platform::ScreenshotToolkit::ScreenshotNotSaved, toolkit,
                                [finish](const QString& written) { finish(written, false); });
    // Comes after both connections, so a signal sent during the call itself is heard as well.
    toolkit->SaveScreenshot(ConfigurationController::tempfilename, QString(), QStringLiteral("png"),
                            rect);
}

QSize ZevComposition::MachineFiles::ScreenSize() const {
    const QQuickWindow* window = composition ? composition->window() : nullptr;
    // Qt gives the window size in device-independent pixels, so it is scaled to real ones: 1280 by
    // 720 at a ratio of 1.5 gives 1920 by 1080. Without a window the result is the default QSize,
    // which is invalid, not zero by zero.
    return window ? window->size() * window->devicePixelRatio() : QSize();
}

ZevComposition::~ZevComposition() {
    // Done here in the body, while the controllers are still alive; the base class destructor runs
    // only after this class's members are gone.
    CloseWindow();
    CloudHelpers::SetUserNameSource(nullptr);
}

// There are no null checks because the constructor makes each of these objects in every case. The
// machine list, the report, the swipe handling and the popups on the overlay's list are not
// started here, so a new part that needs a start has to be added by hand.
void ZevComposition::StartWorkflow() {
    views_->Start();
    screens_->Start();
    softFootDone_->Start();
    coupling_.Start();
    feet_.Start();
    spacerShaft_.Start();
    alignment_.Start();
    feetLockShims_.Start();
    // After the sample queues, so the raw queues hold the newest reading first.
    softFoot_.Start();
    machineSelector_->Start();
    machine_->Start();
    sweepGuide_->Start();
    autoConnect_.Start();
}

// Each call makes a new panel and passes its ownership to the caller. The panel keeps to this
// workflow's simulator, dimensions and screen controller, so it must not be used after this object
// is gone.
std::unique_ptr<DataSimulatorController> ZevComposition::MakeSimulatorPanel() {
    return std::make_unique<ZevDataSimulatorController>(dataSimulator(), &dimensions, &model(),
                                                        gui_.get());
}
