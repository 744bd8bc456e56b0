/*
 * Chooses and plays the move between two scenes. The constructor looks up the flip moves, Create
 * builds the scenes and then fills moves_ with the named moves of the normal root, and a flip
 * refills it from the other root. HandleTransition picks a branch by the types of the new and the
 * previous scene; change then exits the old scene, binds the move to the new one, enters it and
 * records it in PreviousScene. That field links the paths: it decides the next branch and is the
 * scene that a flip plays on.
 */
#include "zev/GUIController.h"

#include "core/dispatch/Context.h"
#include "core/dispatch/Transition.h"
#include "core/model/AppModel.h"
#include "platform/FrameLoop.h"
#include "view/SceneObjects.h"

namespace ViewControllers::ZEV {

namespace {

// The cast of a null scene gives false, so a missing previous scene matches none of the type tests
// and falls to the last line of its branch.
template <class T>
bool is(const IScene* scene) {
    return dynamic_cast<const T*>(scene) != nullptr;
}

template <class T>
bool is(const ScenePtr& scene) {
    return is<T>(scene.get());
}

constexpr float kFlipSwipeDuration = 0.65f;

// The named moves: each one's object under the root (the normal or the turned set), the
// scene it leaves and the scene whose callbacks it is bound to. Looked up in this order;
// "/Review2Measurements" serves three moves, all bound to the measurement scene.
struct MoveRow {
    const char* name;
    // In kMoves this is appended to the root and so begins with a slash; in kFlips it is the whole
    // path.
    const char* path;
    const char* from;
    const char* to;
};
// Names differing by one letter are separate entries: Measurement2TargetValuesFeet and
// Measurements2TargetValuesFeet have different objects, and HandleTransition plays the second.
const MoveRow kMoves[] = {
    {"Null2Review", "/Null2Review", "Null", "Review"},
    {"Review2Softfoot", "/Review2Softfoot", "Review", "Softfoot"},
    {"Review2Measurement", "/Review2Measurements", "Review", "Measurement"},
    {"Review2TargetValuesFeet", "/Review2Measurements", "Review", "Measurement"},
    {"Config2Measurement", "/Review2Measurements", "Configuration", "Measurement"},
    {"Review2Sample", "/Review2Sample", "Review", "Sample"},
    {"TargetValuesFeet2Review", "/TargetValuesFeet2Review", "TargetValuesFeet", "Review"},
    {"TargetValuesFeet2Result", "/TargetValuesFeet2Result", "TargetValuesFeet", "Result"},
    {"TargetValuesFeet2MeasurementFs2Fs", "/TargetValuesFeet2MeasurementFs2Fs", "TargetValuesFeet",
     "Measurement"},
    {"TargetValuesFeet2MeasurementFs2F", "/TargetValuesFeet2MeasurementFs2F", "TargetValuesFeet",
     "Measurement"},
    {"Configuration2MeasurementFs2F", "/Config2MeasurementFs2F", "Configuration", "Measurement"},
    {"Review2Config", "/Review2Config", "Review", "Configuration"},
    {"Config2Review", "/Config2Review", "Configuration", "Review"},
    {"Result2Config", "/Result2Config", "Result", "Configuration"},
    {"Config2Result", "/Config2Result", "Configuration", "Result"},
    {"Shims2Config", "/Shims2Config", "Shims", "Configuration"},
    {"Config2Shims", "/Config2Shims", "Configuration", "Shims"},
    {"Softfoot2Review", "/Softfoot2Review", "Softfoot", "Review"},
    {"Measurements2Review", "/Measurements2Review", "Measurement", "Review"},
    {"Measurement2TargetValuesFeet", "/Measurement2TargetValuesFeet", "Measurement",
     "TargetValuesFeet"},
    {"Measurement2FeetLockShims", "/MeasurementFs2F2FeetLockShims", "Measurement", "FeetlockShims"},
    {"Measurements2Config", "/Measurements2Config", "Measurement", "Configuration"},
    {"Measurements2TargetValuesFeet", "/Measurement2TargetValuesFeetX", "Measurement",
     "TargetValuesFeet"},
    {"Sample2Review", "/Sample2Review", "Sample", "Review"},
    {"Sample2Shims", "/Sample2Shims", "Sample", "Shims"},
    {"Shims2Review", "/Shims2Review", "Shims", "Review"},
    {"Shims2Measurement", "/Shims2Measurement", "Shims", "Measurement"},
    {"Shims2FeetlockShims", "/Shims2FeetlockShims", "Shims", "FeetlockShims"},
    {"FeetlockShims2Shims", "/FeetlockShims2Shims", "FeetlockShims", "Shims"},
};

// The flip moves play on the scene on screen. They are set once from the scene data and
// keep their objects when the screen turns; the shims flip is bound when it plays.
const MoveRow kFlips[] = {
    {"FlipScreen", "Flips/FlipScreen", "Review", "Review"},
    {"FlipShims", "Flips/FlipShims", "Shims", nullptr},
    {"FlipConfiguration", "Flips/FlipConfiguration", "Configuration", "Configuration"},
};

}  // namespace

GUIController::GUIController(QObject* parent) : ViewControllers::GUIController(parent) {
    // The object the orchestrator turns with the screen: its own in the scene data.
    transform = SceneObjects::Find(u"GUIController");
    // These must be in moves_ before Create, because InitializeTransitions fetches them through
    // move, which asserts that the name is known.
    for (const MoveRow& flip : kFlips)
        moves_.insert(
            QString::fromLatin1(flip.name),
            SceneObjects::TransitionOf(SceneObjects::Find(QString::fromLatin1(flip.path))));
}

TransitionPtr GUIController::GetTransition(QStringView name) const {
    return moves_.value(name.toString());
}

TransitionPtr GUIController::move(QStringView name) const {
    // This catches a misspelt name in debug builds; a known name with a null transition passes,
    // and change then enters the scene without a move.
    Q_ASSERT(moves_.contains(name.toString()));
    return GetTransition(name);
}

void GUIController::Create() {
    ViewControllers::GUIController::Create();
    // The scenes must exist before the moves are bound, since each row's target is fetched from
    // screens_ by name.
    screens_.Build();
    InitializeTransitions(Root);
}

void GUIController::InitializeTransitions(const QString& root) {
    for (const MoveRow& row : kMoves) {
        const TransitionPtr t =
            SceneObjects::TransitionOf(SceneObjects::Find(root + QLatin1String(row.path)));
        // Inserting under the same name replaces the entry from the other root, so later lookups
        // give the move of the root loaded last.
        moves_.insert(QString::fromLatin1(row.name), t);
        const ScenePtr to = screens_.SceneNamed(QString::fromLatin1(row.to));
        if (t && to)
            BindTransitionTo(*t, to);
    }
    // Each root has its own path to this move, so the zero duration is set again on each call.
    // Without it the start-up move, also used from the feet-lock, target-value and result scenes,
    // would run for its own length.
    if (const TransitionPtr null2Review = move(u"Null2Review"))
        null2Review->Duration = 0.0;
    // The flip objects stay the same across roots; only their binding is renewed, for a flip
    // played earlier may have been bound to another scene.
    for (const MoveRow& flip : kFlips) {
        const TransitionPtr t = move(QString::fromLatin1(flip.name));
        const ScenePtr to = flip.to ? screens_.SceneNamed(QString::fromLatin1(flip.to)) : nullptr;
        if (t && to)
            BindTransitionTo(*t, to);
    }
}

void GUIController::change(const ScenePtr& scene, const TransitionPtr& transition,
                           bool exitPrevious) {
    // The old scene leaves before the new one enters; callers pass false when it has already left
    // or, for the empty start scene, is not to be exited.
    if (exitPrevious && PreviousScene)
        PreviousScene->ExitScene();
    // A move reports to the scene it enters, whichever scene it was bound to before.
    if (transition)
        BindTransitionTo(*transition, scene);
    scene->EnterScene(transition);
    PreviousScene = scene;
}

// The move is chosen only after the old scene has exited, so choose reads the perspective as it
// stands then; passing false keeps change from exiting a second time.
void GUIController::changeAfterExit(const ScenePtr& scene,
                                    const std::function<TransitionPtr()>& choose) {
    if (PreviousScene)
        PreviousScene->ExitScene();
    change(scene, choose(), false);
}

// The scene is recorded without being entered, and the previous one is not exited.
void GUIController::logAndRecord(const ScenePtr& scene) {
    NoKnownPreviousScene();
    PreviousScene = scene;
}

void GUIController::HandleTransition(QObject*, ScenePtr scene) {
    EnsureStarted();
    if (!scene) {
        PreviousScene = nullptr;
        return;
    }
    const ScenePtr prev = PreviousScene;
    // Unlike logAndRecord, this takes over the scene without calling NoKnownPreviousScene.
    const auto record = [&] { PreviousScene = scene; };
    const auto byMeasurementPerspective = [this](TransitionPtr fs2f, TransitionPtr fs2fs,
                                                 TransitionPtr mainDistances) {
        // The inner lambda copies the three moves because it is called after this one has
        // returned, when references to its parameters would dangle.
        return [=, this]() -> TransitionPtr {
            const auto measurement = MeasurementScene();
            const PerspectivePtr p = measurement ? measurement->GetCurrentPerspective() : nullptr;
            if (!p)
                return nullptr;
            // Perspectives are compared with the scene's own members; a main-distance one such as
            // CenterToMovable gives the third move, and one not listed gives none.
            if (p == measurement->FootStationaryToFoot)
                return fs2f;
            if (p == measurement->FootStationaryToFootStationary)
                return fs2fs;
            if (p == measurement->StationaryToMovable || p == measurement->CenterToMovable)
                return mainDistances;
            return nullptr;
        };
    };

    if (is<::SoftfootScene>(scene)) {
        if (is<::ReviewScene>(prev))
            return change(scene, move(u"Review2Softfoot"));
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        return logAndRecord(scene);
    }
    if (is<::ReviewScene>(scene)) {
        if (is<::SoftfootScene>(prev))
            return change(scene, move(u"Softfoot2Review"));
        if (is<::MeasurementScene>(prev))
            return change(scene, move(u"Measurements2Review"));
        if (is<NullScene>(prev))
            return change(scene, move(u"Null2Review"), false);
        if (is<::SampleScene>(prev))
            return change(scene, move(u"Sample2Review"));
        if (is<::ZEV::ShimsScene>(prev))
            return change(scene, move(u"Shims2Review"));
        // These share the start-up move, whose zero duration makes the change a cut.
        if (is<::FeetLockShimsScene>(prev) || is<::TargetValuesFeetScene>(prev) ||
            is<::FeetLockAlignmentScene>(prev) || is<::ResultScene>(prev))
            return change(scene, move(u"Null2Review"));
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        if (is<::ReviewScene>(prev))
            return change(scene, move(u"FlipScreen"));
        if (is<::ConfigurationScene>(prev))
            return change(scene, move(u"Config2Review"));
        if (is<::MachineListScene>(prev))
            return change(scene, nullptr);
        return logAndRecord(scene);
    }
    if (is<::MeasurementScene>(scene)) {
        if (is<::ReviewScene>(prev))
            return change(scene, move(u"Review2Measurement"));
        // The two foot perspectives have moves from here; the main distances pass null and are
        // entered without one.
        if (is<::TargetValuesFeetScene>(prev))
            return changeAfterExit(scene, byMeasurementPerspective(
                                              move(u"TargetValuesFeet2MeasurementFs2F"),
                                              move(u"TargetValuesFeet2MeasurementFs2Fs"), nullptr));
        if (is<::TargetValuesCouplingScene>(prev))
            return change(scene, nullptr);
        if (is<::FeetLockAlignmentScene>(prev))
            return change(scene, move(u"TargetValuesFeet2MeasurementFs2Fs"));
        if (is<::FeetLockShimsScene>(prev))
            return change(scene, move(u"Shims2Measurement"));
        // Measurement after measurement is only recorded, so the scene is neither exited nor
        // entered again.
        if (is<::MeasurementScene>(prev))
            return record();
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        if (is<::ConfigurationScene>(prev))
            return changeAfterExit(
                scene, byMeasurementPerspective(move(u"Configuration2MeasurementFs2F"),
                                                move(u"TargetValuesFeet2MeasurementFs2Fs"),
                                                move(u"Config2Measurement")));
        if (is<::ZEV::AlignmentScene>(prev) || is<::ZEV::ShimsScene>(prev))
            return change(scene, move(u"Config2Measurement"));
        return logAndRecord(scene);
    }
    if (is<::ToleranceScene>(scene))
        return change(scene, nullptr);
    if (is<::SampleScene>(scene)) {
        if (is<::ReviewScene>(prev))
            return change(scene, move(u"Review2Sample"));
        return logAndRecord(scene);
    }
    if (is<::ResultScene>(scene)) {
        if (is<::SampleScene>(prev) || is<::TargetValuesFeetScene>(prev) ||
            is<::TargetValuesCouplingScene>(prev))
            return change(scene, nullptr);
        // This move was bound to the measurement scene when it was loaded; change binds it to the
        // result scene first, so the callbacks reach the scene being entered.
        if (is<::FeetLockShimsScene>(prev))
            return change(scene, move(u"TargetValuesFeet2MeasurementFs2Fs"));
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        if (is<::ConfigurationScene>(prev))
            return change(scene, move(u"Config2Result"));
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
            return change(scene, move(u"Sample2Shims"));
        if (is<::FeetLockShimsScene>(prev))
            return change(scene, move(u"FeetlockShims2Shims"));
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        if (is<::ConfigurationScene>(prev))
            return change(scene, move(u"Config2Shims"));
        if (is<::MeasurementScene>(prev))
            return change(scene, nullptr);
        return record();
    }
    if (is<::ZEV::AlignmentScene>(scene)) {
        if (!prev)
            return record();
        // The alignment scene has no rows of its own and borrows the review scene's moves, here
        // and when the configuration scene follows it.
        if (is<::ZEV::ShimsScene>(prev))
            return change(scene, move(u"Shims2Review"));
        if (is<::ConfigurationScene>(prev))
            return change(scene, move(u"Config2Review"));
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        return record();
    }
    if (is<::FeetLockShimsScene>(scene)) {
        // Unlike measurement after measurement, the same kind of scene is entered again here,
        // without a move.
        if (is<::FeetLockShimsScene>(prev))
            return change(scene, nullptr);
        if (is<::ZEV::ShimsScene>(prev))
            return change(scene, move(u"Shims2FeetlockShims"));
        if (is<::MeasurementScene>(prev))
            return change(scene, move(u"Measurement2FeetLockShims"));
        if (is<::PdfReportScene>(prev))
            return change(scene, nullptr);
        return logAndRecord(scene);
    }
    if (is<::TargetValuesFeetScene>(scene)) {
        if (is<::ReviewScene>(prev))
            return change(scene, move(u"Review2TargetValuesFeet"));
        if (is<::ResultScene>(prev))
            return change(scene, nullptr);
        if (is<::MeasurementScene>(prev))
            return change(scene, move(u"Measurements2TargetValuesFeet"));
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
            return change(scene, move(u"Measurements2Config"));
        if (is<::ToleranceScene>(prev))
            return change(scene, nullptr);
        if (is<::ReviewScene>(prev))
            return change(scene, move(u"Review2Config"));
        if (is<::ResultScene>(prev))
            return change(scene, move(u"Result2Config"));
        if (is<::ZEV::ShimsScene>(prev))
            return change(scene, move(u"Shims2Config"));
        if (is<::ZEV::AlignmentScene>(prev))
            return change(scene, move(u"Review2Config"));
        // The configuration scene is entered from any other previous scene, or from none, instead
        // of only being recorded.
        return change(scene, nullptr);
    }
    if (is<::MachineListScene>(scene))
        return change(scene, nullptr);
    if (is<NullScene>(scene) && !prev) {
        // Start-up: the empty scene hands over to the review scene.
        PreviousScene = scene;
        // PreviousScene is already the empty scene at this point, so a review scene arriving next
        // finds it and plays Null2Review.
        Context::DoAction(Actions::ID::GoToScene, QVariant::fromValue<ScenePtr>(ReviewScene()));
        return;
    }
    record();
}

ScenePtr GUIController::GetScene(Scene scene) const {
    return screens_.SceneOf(scene);
}

PerspectivePtr GUIController::GetPerspective(Viewpoint viewpoint) const {
    // A perspective belongs to its scene, so without that scene the result is null, as it is for a
    // viewpoint not listed.
    switch (viewpoint) {
        case Viewpoint::FootStationaryToFoot:
            if (const auto measurement = MeasurementScene())
                return measurement->FootStationaryToFoot;
            return nullptr;
        case Viewpoint::FootStationaryToFootStationary:
            if (const auto measurement = MeasurementScene())
                return measurement->FootStationaryToFootStationary;
            return nullptr;
        case Viewpoint::SoftfootOverView:
            if (const auto softfoot = SoftfootScene())
                return softfoot->SoftfootOverView;
            return nullptr;
    }
    return nullptr;
}

bool GUIController::IsSceneOf(const IScene& scene, Scene kind) const {
    return screens_.IsSceneOf(scene, kind);
}

// The flag is true for the normal screen position: ScreenFlipped false gives reversed true, which
// loads Root and sets the flip moves to reverse, and ScreenFlipped true gives FlippedRoot and the
// forward flip.
void GUIController::rebuild(bool reversed) {
    for (const MoveRow& flip : kFlips) {
        if (const TransitionPtr t = move(QString::fromLatin1(flip.name)))
            t->ReverseTransition = reversed;
    }
    InitializeTransitions(reversed ? Root : FlippedRoot);
    if (const auto measurement = MeasurementScene())
        measurement->InitializeTransitions(reversed ? QStringLiteral("Measurement")
                                                    : QStringLiteral("Measurement_Flipped"));
}

void GUIController::FLipScreen() {
    const AppModel* model = Context::GetModel();
    if (!model)
        return;
    // ScreenFlipped must already hold the new position. The rebuild comes before the binding
    // below, because it would otherwise tie FlipScreen to the review scene again.
    rebuild(!model->ScreenFlipped);
    const ScenePtr scene = PreviousScene;
    if (!scene)
        return;
    // Scenes other than shims and configuration share FlipScreen, which is why it is bound again
    // to the scene on screen before it is played.
    const TransitionPtr flip = is<::ZEV::ShimsScene>(scene)      ? move(u"FlipShims")
                               : is<::ConfigurationScene>(scene) ? move(u"FlipConfiguration")
                                                                 : move(u"FlipScreen");
    scene->ExitScene();
    if (flip)
        BindTransitionTo(*flip, scene);
    const float fraction = model->specialFlipScreenStartTime;
    const bool flipped = model->ScreenFlipped;
    // The fraction picks the entry: 0.7 towards the turned position starts the move there, 0
    // enters the ordinary way, and 0.3 on the way back starts at 0.3. The bounds 0.4 and 0.6
    // mirror each other, as the way back uses the reversed move.
    if (flipped && fraction > 0.4f)
        scene->EnterSceneSpecialStartTimeAndDuration(flip, fraction, kFlipSwipeDuration);
    else if (fraction == 0.0f)
        scene->EnterScene(flip);
    else if (!flipped && fraction < 0.6f)
        scene->EnterSceneSpecialStartTimeAndDuration(flip, fraction, kFlipSwipeDuration);
}

void GUIController::FlipScreenButton() {
    // A fraction left by a swipe would make the flip leave the screen without entering it.
    if (AppModel* model = Context::GetModel())
        model->specialFlipScreenStartTime = 0.0f;
    FlipScreenFromSwipe();
}

void GUIController::FlipScreenFromSwipe() {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    // The model turns first, since FLipScreen reads ScreenFlipped to choose the root; directly
    // connected listeners of OnScreenFlip run while moves_ still holds the old root's moves.
    model->FlipScreen();
    emit OnScreenFlip();
    FLipScreen();
}

void GUIController::FlipScreenLimited() {
    // Only the moves are swapped to match the model's present position; the scene is not exited or
    // entered, and OnScreenFlip is not emitted.
    if (const AppModel* model = Context::GetModel())
        rebuild(!model->ScreenFlipped);
}

platform::Routine GUIController::LookAtCoupling() {
    platform::FrameLoop& loop = platform::FrameLoop::instance();
    const double start = loop.time();
    while (loop.time() - start < 1.0) {
        // Each turn waits first and then aims, so with 0.02 a step there are at most about fifty
        // turns. The routine uses this object after each wait, so the controller must outlive it.
        co_await platform::seconds(0.02);
        if (transform)
            transform->lookAt({0, 0, 0});
    }
}

}  // namespace ViewControllers::ZEV
