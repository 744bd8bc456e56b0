/*
 * Drives the change from one scene to the next: HandleTransition() compares the type of the new
 * scene with that of PreviousScene and picks a transition, and change() exits the old scene,
 * enters the new one and records it. InitializeTransitions() fills most of the transition fields
 * from one of two object trees, Root or FlippedRoot, so Create() comes before the first change,
 * and a turn of the screen refills them through rebuild(). A table of scene kinds answers lookups
 * by enum, and a list of living instances lets Running() find the active one.
 */
#include "view/zev/ZevGUIController.h"

#include <vector>

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "platform/FrameLoop.h"
#include "view/SceneObjects.h"
#include "view/Transition.h"

namespace ViewControllers::ZEV {

namespace {

// A derived type counts and null gives false, so a missing previous scene fails each test. Callers
// inside GUIController write a leading :: because members such as ReviewScene hide the types of
// the same name.
template <class T>
bool is(const IScene* scene) {
    return dynamic_cast<const T*>(scene) != nullptr;
}

template <class T>
bool is(const ScenePtr& scene) {
    return is<T>(scene.get());
}

constexpr float kFlipSwipeDuration = 0.65f;

}  // namespace

namespace {
// The horizontal orchestrators alive now; the running one is among them when the
// Context has it.
std::vector<GUIController*>& live() {
    static std::vector<GUIController*> controllers;
    return controllers;
}
}  // namespace

GUIController::GUIController(QObject* parent) : ViewControllers::GUIController(parent) {
    live().push_back(this);
}

GUIController::~GUIController() {
    // Without this Running() could walk over a dangling pointer.
    std::erase(live(), this);
}

GUIController* GUIController::Running() {
    const IGUIController* running = Context::GetGUIController();
    for (GUIController* gui : live()) {
        // Base-class addresses can differ within one object, so both sides are compared as
        // IGUIController. Another kind of running controller, or none, matches nothing and gives
        // null.
        if (static_cast<const IGUIController*>(gui) == running)
            return gui;
    }
    return nullptr;
}

// Builds the scenes through their owners and skips owners that are absent. The transitions come
// last, since a scene that is still null then would leave its transitions unbound.
void GUIController::Create() {
    ViewControllers::GUIController::Create();
    const auto build = [](ISceneOwner* owner) {
        if (owner)
            owner->InitializeScene();
    };
    build(ReviewController);
    build(SoftfootController);
    // This owner's scene is kept here, cast down to the measurement type; a scene of another type
    // gives null, which the users of MeasurementScene check for.
    if (NumpadController)
        MeasurementScene =
            std::dynamic_pointer_cast<::MeasurementScene>(NumpadController->InitializeScene());
    for (ISceneOwner* owner :
         {SampleController, FeetLockAlignmentController, _resultViewController, ShimsController,
          AlignmentController, FeetlockShimsController, _targetValuesFeetController,
          _targetValuesCouplingController, PdfReportController, ConfigurationController,
          MachineListController, TolerancePanel})
        build(owner);
    InitializeTransitions(Root);
}

// Runs again on each flip with the other root and replaces every field named in the table, so a
// transition copied out earlier still belongs to the old tree.
void GUIController::InitializeTransitions(const QString& root) {
    // Copies typed as ScenePtr, because the fields have derived types and an entry needs the
    // address of a ScenePtr. The entries are valid just within this call.
    const ScenePtr review = ReviewScene, softfoot = SoftfootScene, measurement = MeasurementScene,
                   sample = SampleScene, result = ResultScene, shims = ShimsScene,
                   feetlockShims = FeetlockShimsScene, targetFeet = TargetValuesFeetScene,
                   configuration = ConfigurationScene;
    struct Entry {
        const char* path;
        // Several fields may share one transition. Review2TargetValuesFeet shares with
        // Review2Measurement and is bound to the measurement scene here; change() binds it to the
        // scene really entered.
        std::vector<TransitionPtr*> fields;
        const ScenePtr* scene;
    };
    const Entry entries[] = {
        {"/Null2Review", {&Null2Review}, &review},
        {"/Review2Softfoot", {&Review2Softfoot}, &softfoot},
        {"/Review2Measurements",
         {&Review2Measurement, &Review2TargetValuesFeet, &Config2Measurement},
         &measurement},
        {"/Review2Sample", {&Review2Sample}, &sample},
        {"/TargetValuesFeet2Review", {&TargetValuesFeet2Review}, &review},
        {"/TargetValuesFeet2Result", {&TargetValuesFeet2Result}, &result},
        {"/TargetValuesFeet2MeasurementFs2Fs", {&TargetValuesFeet2MeasurementFs2Fs}, &measurement},
        {"/TargetValuesFeet2MeasurementFs2F", {&TargetValuesFeet2MeasurementFs2F}, &measurement},
        {"/Config2MeasurementFs2F", {&Configuration2MeasurementFs2F}, &measurement},
        {"/Review2Config", {&Review2Config}, &configuration},
        {"/Config2Review", {&Config2Review}, &review},
        {"/Result2Config", {&Result2Config}, &configuration},
        {"/Config2Result", {&Config2Result}, &result},
        {"/Shims2Config", {&Shims2Config}, &configuration},
        {"/Config2Shims", {&Config2Shims}, &shims},
        {"/Softfoot2Review", {&Softfoot2Review}, &review},
        {"/Measurements2Review", {&Measurements2Review}, &review},
        {"/Measurement2TargetValuesFeet", {&Measurement2TargetValuesFeet}, &targetFeet},
        {"/MeasurementFs2F2FeetLockShims", {&Measurement2FeetLockShims}, &feetlockShims},
        {"/Measurements2Config", {&Measurements2Config}, &configuration},
        {"/Measurement2TargetValuesFeetX", {&Measurements2TargetValuesFeet}, &targetFeet},
        {"/Sample2Review", {&Sample2Review}, &review},
        {"/Sample2Shims", {&Sample2Shims}, &shims},
        {"/Shims2Review", {&Shims2Review}, &review},
        {"/Shims2Measurement", {&Shims2Measurement}, &measurement},
        {"/Shims2FeetlockShims", {&Shims2FeetlockShims}, &feetlockShims},
        {"/FeetlockShims2Shims", {&FeetlockShims2Shims}, &shims},
    };
    for (const Entry& e : entries) {
        const TransitionPtr t =
            SceneObjects::TransitionOf(SceneObjects::Find(root + QLatin1String(e.path)));
        for (TransitionPtr* field : e.fields)
            *field = t;
        if (t && *e.scene)
            BindTransitionTo(*t, *e.scene);
    }
    // Set anew after each fill, because the field may then hold another object. Other moves that
    // use it, such as result to review, run with zero duration too.
    if (Null2Review)
        Null2Review->Duration = 0.0;
    // The flip transitions are not in the table: they stay the same objects whichever root is in
    // use.
    if (FlipScreen && review)
        BindTransitionTo(*FlipScreen, review);
    if (FlipConfiguration && configuration)
        BindTransitionTo(*FlipConfiguration, configuration);
}

// scene must not be null, which HandleTransition() checks first. A null transition is allowed and
// is handed on to EnterScene().
void GUIController::change(const ScenePtr& scene, const TransitionPtr& transition,
                           bool exitPrevious) {
    if (exitPrevious && PreviousScene)
        PreviousScene->ExitScene();
    // A move reports to the scene it enters, whichever scene it was bound to before.
    if (transition)
        BindTransitionTo(*transition, scene);
    // PreviousScene still names the scene being left when this call begins.
    scene->EnterScene(transition);
    PreviousScene = scene;
}

void GUIController::changeAfterExit(const ScenePtr& scene,
                                    const std::function<TransitionPtr()>& choose) {
    if (PreviousScene)
        PreviousScene->ExitScene();
    // choose() runs after the exit, so it reads the perspective the exit leaves behind. The false
    // keeps change() from exiting the old scene twice.
    change(scene, choose(), false);
}

// For a pairing without a rule: the record moves on, but no scene is exited or entered here.
void GUIController::logAndRecord(const ScenePtr& scene) {
    NoKnownPreviousScene();
    PreviousScene = scene;
}

void GUIController::HandleTransition(QObject*, ScenePtr scene) {
    EnsureStarted();
    if (!scene) {
        // A null scene forgets the previous one without exiting it, so the next scene is treated
        // as having no predecessor.
        PreviousScene = nullptr;
        return;
    }
    const ScenePtr prev = PreviousScene;
    const auto record = [&] { PreviousScene = scene; };
    // Returns a chooser rather than a transition, so that the perspective is read when the chooser
    // is called. Without a measurement scene, or in another perspective, it gives null.
    const auto byMeasurementPerspective = [this](TransitionPtr fs2f, TransitionPtr fs2fs,
                                                 TransitionPtr mainDistances) {
        return [=, this]() -> TransitionPtr {
            const PerspectivePtr p =
                MeasurementScene ? MeasurementScene->GetCurrentPerspective() : nullptr;
            if (!p || !MeasurementScene)
                return nullptr;
            if (p == MeasurementScene->FootStationaryToFoot)
                return fs2f;
            if (p == MeasurementScene->FootStationaryToFootStationary)
                return fs2fs;
            if (p == MeasurementScene->StationaryToMovable ||
                p == MeasurementScene->CenterToMovable)
                return mainDistances;
            return nullptr;
        };
    };

    // The outer tests go by the scene entered, the inner ones by the scene left, and the first
    // match returns. As derived types match too, the order matters wherever one scene type derives
    // from another.
    if (is<::SoftfootScene>(scene)) {
        if (is<::ReviewScene>(prev))
            return change(scene, Review2Softfoot);
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        return logAndRecord(scene);
    }
    if (is<::ReviewScene>(scene)) {
        if (is<::SoftfootScene>(prev))
            return change(scene, Softfoot2Review);
        if (is<::MeasurementScene>(prev))
            return change(scene, Measurements2Review);
        // The empty scene is not exited. This is the second half of the start-up begun at the end
        // of this method.
        if (is<NullScene>(prev))
            return change(scene, Null2Review, false);
        if (is<::SampleScene>(prev))
            return change(scene, Sample2Review);
        if (is<::ZEV::ShimsScene>(prev))
            return change(scene, Shims2Review);
        // These scenes borrow the zero-length start-up transition, but unlike at start-up the old
        // scene is exited.
        if (is<::FeetLockShimsScene>(prev) || is<::TargetValuesFeetScene>(prev) ||
            is<::FeetLockAlignmentScene>(prev) || is<::ResultScene>(prev))
            return change(scene, Null2Review);
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        if (is<::ReviewScene>(prev))
            return change(scene, FlipScreen);
        if (is<::ConfigurationScene>(prev))
            return change(scene, Config2Review);
        if (is<::MachineListScene>(prev))
            return change(scene, nullptr);
        return logAndRecord(scene);
    }
    if (is<::MeasurementScene>(scene)) {
        if (is<::ReviewScene>(prev))
            return change(scene, Review2Measurement);
        // The perspective decides: FootStationaryToFoot takes the Fs2F move,
        // FootStationaryToFootStationary the Fs2Fs one, and the main distances get no transition.
        if (is<::TargetValuesFeetScene>(prev))
            return changeAfterExit(
                scene, byMeasurementPerspective(TargetValuesFeet2MeasurementFs2F,
                                                TargetValuesFeet2MeasurementFs2Fs, nullptr));
        if (is<::TargetValuesCouplingScene>(prev))
            return change(scene, nullptr);
        if (is<::FeetLockAlignmentScene>(prev))
            return change(scene, TargetValuesFeet2MeasurementFs2Fs);
        if (is<::FeetLockShimsScene>(prev))
            return change(scene, Shims2Measurement);
        // Already measuring: the scene is not exited and entered again.
        if (is<::MeasurementScene>(prev))
            return record();
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        // The same choice with a third outcome: StationaryToMovable or CenterToMovable takes
        // Config2Measurement.
        if (is<::ConfigurationScene>(prev))
            return changeAfterExit(
                scene,
                byMeasurementPerspective(Configuration2MeasurementFs2F,
                                         TargetValuesFeet2MeasurementFs2Fs, Config2Measurement));
        if (is<::ZEV::AlignmentScene>(prev) || is<::ZEV::ShimsScene>(prev))
            return change(scene, Config2Measurement);
        return logAndRecord(scene);
    }
    if (is<::ToleranceScene>(scene))
        return change(scene, nullptr);
    if (is<::SampleScene>(scene)) {
        if (is<::ReviewScene>(prev))
            return change(scene, Review2Sample);
        return logAndRecord(scene);
    }
    if (is<::ResultScene>(scene)) {
        if (is<::SampleScene>(prev) || is<::TargetValuesFeetScene>(prev) ||
            is<::TargetValuesCouplingScene>(prev))
            return change(scene, nullptr);
        // Reuses a transition that the table binds to the measurement scene; change() binds it to
        // the result scene instead.
        if (is<::FeetLockShimsScene>(prev))
            return change(scene, TargetValuesFeet2MeasurementFs2Fs);
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        if (is<::ConfigurationScene>(prev))
            return change(scene, Config2Result);
        return logAndRecord(scene);
    }
    if (is<::FeetLockAlignmentScene>(scene)) {
        if (is<::ZEV::AlignmentScene>(prev) || is<::FeetLockShimsScene>(prev) ||
            is<::MeasurementScene>(prev) || is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        return logAndRecord(scene);
    }
    if (is<::ZEV::ShimsScene>(scene)) {
        if (!prev)
            return record();
        if (is<::ResultScene>(prev))
            return change(scene, Sample2Shims);
        if (is<::FeetLockShimsScene>(prev))
            return change(scene, FeetlockShims2Shims);
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        if (is<::ConfigurationScene>(prev))
            return change(scene, Config2Shims);
        if (is<::MeasurementScene>(prev))
            return change(scene, nullptr);
        return record();
    }
    if (is<::ZEV::AlignmentScene>(scene)) {
        if (!prev)
            return record();
        // Alignment borrows review's transitions, which change() binds to the alignment scene.
        if (is<::ZEV::ShimsScene>(prev))
            return change(scene, Shims2Review);
        if (is<::ConfigurationScene>(prev))
            return change(scene, Config2Review);
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        return record();
    }
    if (is<::FeetLockShimsScene>(scene)) {
        if (is<::FeetLockShimsScene>(prev))
            return change(scene, nullptr);
        if (is<::ZEV::ShimsScene>(prev))
            return change(scene, Shims2FeetlockShims);
        if (is<::MeasurementScene>(prev))
            return change(scene, Measurement2FeetLockShims);
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        return logAndRecord(scene);
    }
    if (is<::TargetValuesFeetScene>(scene)) {
        if (is<::ReviewScene>(prev))
            return change(scene, Review2TargetValuesFeet);
        if (is<::ResultScene>(prev))
            return change(scene, nullptr);
        if (is<::MeasurementScene>(prev))
            return change(scene, Measurements2TargetValuesFeet);
        if (is<::PdfReportScene>(prev) || is<::ConfigurationScene>(prev))
            return change(scene, nullptr);
        return logAndRecord(scene);
    }
    if (is<::TargetValuesCouplingScene>(scene)) {
        if (is<::ReviewScene>(prev) || is<::ResultScene>(prev) || is<::MeasurementScene>(prev) ||
            is<::PdfReportScene>(prev) || is<::ConfigurationScene>(prev))
            return change(scene, nullptr);
        return logAndRecord(scene);
    }
    if (is<::PdfReportScene>(scene))
        return change(scene, nullptr);
    if (is<::ConfigurationScene>(scene)) {
        if (is<::MeasurementScene>(prev))
            return change(scene, Measurements2Config);
        if (is<::ToleranceScene>(prev))
            return change(scene, nullptr);
        if (is<::ReviewScene>(prev))
            return change(scene, Review2Config);
        if (is<::ResultScene>(prev))
            return change(scene, Result2Config);
        if (is<::ZEV::ShimsScene>(prev))
            return change(scene, Shims2Config);
        if (is<::ZEV::AlignmentScene>(prev))
            return change(scene, Review2Config);
        // The remaining predecessors, and none at all, enter without a transition instead of just
        // being recorded.
        return change(scene, nullptr);
    }
    if (is<::MachineListScene>(scene))
        return change(scene, nullptr);
    if (is<NullScene>(scene) && !prev) {
        // Start-up: the empty scene hands over to the review scene.
        PreviousScene = scene;
        // The empty scene is recorded before the action, so the review change finds it as
        // predecessor and takes Null2Review. The return matters as well: record() after an action
        // handled at once would put the empty scene back over the review scene.
        Context::DoAction(Actions::ID::GoToScene, QVariant::fromValue<ScenePtr>(ReviewScene));
        return;
    }
    // Other scenes, among them an empty one that follows a real scene, are noted without exit or
    // enter.
    record();
}

namespace {

// One kind of scene the command handlers ask for: its instance and its type test.
struct SceneKind {
    IGUIScenes::Scene kind;
    ScenePtr (*instance)(const GUIController&);
    bool (*isOf)(const IScene&);
};

// Ties a scene type to the member that holds it, so the instance and the type test of a row cannot
// disagree. The lambdas capture nothing, which lets them convert to function pointers.
template <class T, std::shared_ptr<T> GUIController::*Property>
constexpr SceneKind sceneKind(IGUIScenes::Scene kind) {
    return {kind, [](const GUIController& gui) -> ScenePtr { return gui.*Property; },
            [](const IScene& scene) { return is<T>(&scene); }};
}

using K = IGUIScenes::Scene;
// A kind without a row here gives null from GetScene() and false from IsSceneOf().
const SceneKind kSceneKinds[] = {
    sceneKind<::ReviewScene, &GUIController::ReviewScene>(K::Review),
    sceneKind<::SoftfootScene, &GUIController::SoftfootScene>(K::Softfoot),
    sceneKind<::MeasurementScene, &GUIController::MeasurementScene>(K::Measurement),
    sceneKind<::SampleScene, &GUIController::SampleScene>(K::Sample),
    sceneKind<::FeetLockAlignmentScene, &GUIController::FeetLockAlignmentScene>(
        K::FeetLockAlignment),
    sceneKind<::FeetLockShimsScene, &GUIController::FeetlockShimsScene>(K::FeetlockShims),
    sceneKind<::ZEV::ShimsScene, &GUIController::ShimsScene>(K::Shims),
    sceneKind<::ZEV::AlignmentScene, &GUIController::AlignmentScene>(K::Alignment),
    sceneKind<::ResultScene, &GUIController::ResultScene>(K::Result),
    sceneKind<::TargetValuesFeetScene, &GUIController::TargetValuesFeetScene>(K::TargetValuesFeet),
    sceneKind<::TargetValuesCouplingScene, &GUIController::TargetValuesCouplingScene>(
        K::TargetValuesCoupling),
    sceneKind<::PdfReportScene, &GUIController::PdfReportScene>(K::PdfReport),
    sceneKind<::ConfigurationScene, &GUIController::ConfigurationScene>(K::Configuration),
    sceneKind<::MachineListScene, &GUIController::MachineListScene>(K::MachineList),
};

const SceneKind* findKind(IGUIScenes::Scene kind) {
    for (const SceneKind& k : kSceneKinds) {
        if (k.kind == kind)
            return &k;
    }
    return nullptr;
}

}  // namespace

ScenePtr GUIController::GetScene(Scene scene) const {
    const SceneKind* k = findKind(scene);
    return k ? k->instance(*this) : nullptr;
}

// The perspectives are read from their scenes, so the answer is null while the scene is absent.
PerspectivePtr GUIController::GetPerspective(Viewpoint viewpoint) const {
    switch (viewpoint) {
        case Viewpoint::FootStationaryToFoot:
            return MeasurementScene ? MeasurementScene->FootStationaryToFoot : nullptr;
        case Viewpoint::FootStationaryToFootStationary:
            return MeasurementScene ? MeasurementScene->FootStationaryToFootStationary : nullptr;
        case Viewpoint::SoftfootOverView:
            return SoftfootScene ? SoftfootScene->SoftfootOverView : nullptr;
    }
    return nullptr;
}

// Tests the type, not the identity: another instance of the kind, or a derived one, passes too.
bool GUIController::IsSceneOf(const IScene& scene, Scene kind) const {
    const SceneKind* k = findKind(kind);
    return k && k->isOf(scene);
}

// reversed is true for the unturned screen. After a turn it is false, so FlippedRoot is loaded and
// the flips are not reversed; turning back loads Root and marks them reversed. Flips change by
// flag, the table's transitions by tree.
void GUIController::rebuild(bool reversed) {
    for (const TransitionPtr& t : {FlipScreen, FlipShims, FlipConfiguration}) {
        if (t)
            t->ReverseTransition = reversed;
    }
    InitializeTransitions(reversed ? Root : FlippedRoot);
    if (MeasurementScene)
        MeasurementScene->InitializeTransitions(reversed ? QStringLiteral("Measurement")
                                                         : QStringLiteral("Measurement_Flipped"));
}

// Expects ScreenFlipped to hold the new state already. The current scene is exited and can be
// entered again with a flip; PreviousScene is not reassigned, as the scene itself stays the same.
void GUIController::FLipScreen() {
    const AppModel* model = Context::GetModel();
    if (!model)
        return;
    rebuild(!model->ScreenFlipped);
    const ScenePtr scene = PreviousScene;
    if (!scene)
        return;
    const TransitionPtr move = is<::ZEV::ShimsScene>(scene)      ? FlipShims
                               : is<::ConfigurationScene>(scene) ? FlipConfiguration
                                                                 : FlipScreen;
    scene->ExitScene();
    // The rebuild may have bound FlipScreen to the review scene, while the scene being flipped can
    // be another.
    if (move)
        BindTransitionTo(*move, scene);
    const float fraction = model->specialFlipScreenStartTime;
    const bool flipped = model->ScreenFlipped;
    // The fraction is passed on as the start time. On a turned screen 0.5 passes the test and the
    // move starts there; on one turned back the limit is 0.6, so 0.3 passes. Exactly 0 takes the
    // ordinary entry.
    if (flipped && fraction > 0.4f)
        scene->EnterSceneSpecialStartTimeAndDuration(move, fraction, kFlipSwipeDuration);
    else if (fraction == 0.0f)
        scene->EnterScene(move);
    else if (!flipped && fraction < 0.6f)
        scene->EnterSceneSpecialStartTimeAndDuration(move, fraction, kFlipSwipeDuration);
}

// Swaps the transitions without exiting or entering the scene, so later moves fit the turned
// screen and no flip is played now.
void GUIController::FlipScreenLimited() {
    if (const AppModel* model = Context::GetModel())
        rebuild(!model->ScreenFlipped);
}

// Aims at the origin after each wait of 0.02 seconds for about one second, so roughly 50 times at
// most. The coroutine reads members after each wait, so the controller must outlive it.
platform::Routine GUIController::LookAtCoupling() {
    platform::FrameLoop& loop = platform::FrameLoop::instance();
    const double start = loop.time();
    while (loop.time() - start < 1.0) {
        co_await platform::seconds(0.02);
        if (transform)
            transform->lookAt({0, 0, 0});
    }
}

}  // namespace ViewControllers::ZEV
