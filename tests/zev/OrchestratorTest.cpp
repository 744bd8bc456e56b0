/*
 * Drives the orchestrator of the horizontal workflow on the loaded scene tree and checks how it
 * gets from one scene to another. The input is a change of the model's active scene or a flip; the
 * orchestrator compares the new scene with its PreviousScene, leaves the one, enters the other and
 * may start a named camera move. The tests read the outcome from scene states, from the moves'
 * tweens and from the log. Time advances only through run(), which ticks the frame loop by hand.
 * Each test begins with start(), which brings the app to the review scene.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>
#include <memory>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/ActionResult.h"
#include "core/dispatch/AppScene.h"
#include "core/dispatch/ContextConfiguration.h"
#include "core/dispatch/Transition.h"
#include "core/navigators/INavigator.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "report/PdfReportController.h"
#include "storage/MachineListController.h"
#include "view/SceneMirror.h"
#include "view/SceneObjects.h"
#include "view/ViewComposition.h"
#include "view/entry/NumpadController.h"
#include "zev/GUIController.h"
#include "zev/ZevScreens.h"

using ViewControllers::ZEV::GUIController;
using S = SceneState;

namespace {

// The one command the orchestrator sends: go to a scene.
class SceneNavigator : public INavigator {
public:
    // The table holds a single entry. Its handler takes the ScenePtr out of the command's data and
    // makes it the active scene of the context's model, and that change is what the orchestrator
    // reacts to.
    CommandTable GetNavigator() override {
        CommandTable table;
        table[Actions::ID::GoToScene] =
            Actions{[](const QVariant& data) {
                        Context::GetModel()->SetActiveScene(data.value<ScenePtr>());
                        return ActionResult::VOID;
                    },
                    nullptr};
        return table;
    }
    void SetMachineDimensions(MachineDimensionsModel*) override {}
};

// Compares just the start of the line, because the rest names the two scenes and differs from pair
// to pair.
bool logged(const platform::LogCapture& log) {
    for (const QString& line : log.lines()) {
        if (line.startsWith(u"No known previous scene"))
            return true;
    }
    return false;
}

// The keypad's measurement scene, as the composition makes it.
struct MeasurementSceneData : ViewControllers::NumpadController::SceneData {
    // Builds the real measurement scene, so its viewpoints and moves come from the loaded tree.
    std::shared_ptr<IMeasurementScene> MakeMeasurementScene(
        const platform::AnimationCurve& curve, std::function<void()> onStateChange) const override {
        return MeasurementScene::Make(curve, std::move(onStateChange));
    }
};

// The keypad's scene without the keypad's own view logic.
class SceneOnlyNumpad : public ViewControllers::NumpadController {
public:
    using ViewControllers::NumpadController::NumpadController;
    // Both view hooks are empty: a change of view does nothing here, so the keypad's view logic
    // cannot move the camera next to the orchestrator.
    void EvalActiveView(QObject*, AppModel::ViewId) override {}

protected:
    void OnActiveViewChanged(AppModel::ViewId) override {}
};

// Plays the given time in steps of 1/60 s, so 0.1 s makes six ticks. The small margin keeps the
// rounding error of the summed steps from adding one more.
void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
        platform::FrameLoop::instance().tick(1.0 / 60);
}

// The horizontal scene as the app composes it, started.
class Orchestrator : public ::testing::Test {
protected:
    // The order follows the dependencies. The navigator is registered before the app scene exists,
    // the tree is loaded before the view is composed on it, and the orchestrator must exist before
    // the screen controllers can register their scenes with it.
    void SetUp() override {
        ContextConfiguration::RegisterGlobalNavigator(
            [] { return std::make_shared<SceneNavigator>(); });
        root = platform::SceneLoader::load(QStringLiteral("vy_zev"));
        app = std::make_unique<AppScene>(QStringLiteral("vy_zev"));
        view.Compose(*app, root.get(), mirror);
        guiOwner = std::make_unique<GUIController>();
        gui = guiOwner.get();
        // The context gets the same object in two roles, as the GUI controller and as the source
        // of scenes for the command handlers.
        app->context.SetGUIController(gui);
        app->context.SetGUIScenes(gui);
        // Built before the screens register, because Register() takes the keypad as well.
        numpad = std::make_unique<SceneOnlyNumpad>(&app->model, &numpadScenes);
        ZevScreens::Parts parts;
        parts.model = &app->model;
        parts.dimensions = &dimensions;
        screens = std::make_unique<ZevScreens>(parts);
        screens->Register(gui->Screens(), numpad.get());
        machineList = std::make_unique<MachineListController>(
            MachineListController::Parts{&app->model, &dimensions});
        machineList->Register(gui->Screens());
        pdfReport = std::make_unique<PdfReportController>(&app->model, nullptr);
        pdfReport->Register(gui->Screens());
    }
    // SceneObjects looks nodes up from static state that outlives the test. The root is reset
    // here, while the tree still exists, so no later lookup can start from a destroyed node.
    void TearDown() override { SceneObjects::SetRoot(nullptr); }

    // Six frames are enough to arrive on the review scene, as its first move has a duration of
    // zero.
    void start() {
        app->Start();
        run(0.1);
    }

    // Each scene of the orchestrator by its type's name.
    std::map<std::string, ScenePtr> scenes() const {
        // The "Null" entry is a new object on each call. A test that compares scenes by pointer
        // must therefore take this map once and keep it.
        return {{"Review", gui->ReviewScene()},
                {"Softfoot", gui->SoftfootScene()},
                {"Measurement", gui->MeasurementScene()},
                {"Tolerance", gui->ToleranceScene()},
                {"Sample", gui->SampleScene()},
                {"Result", gui->ResultScene()},
                {"FeetLockAlignment", gui->FeetLockAlignmentScene()},
                {"Shims", gui->ShimsScene()},
                {"Alignment", gui->AlignmentScene()},
                {"FeetLockShims", gui->FeetlockShimsScene()},
                {"TargetValuesFeet", gui->TargetValuesFeetScene()},
                {"TargetValuesCoupling", gui->TargetValuesCouplingScene()},
                {"PdfReport", gui->PdfReportScene()},
                {"Configuration", gui->ConfigurationScene()},
                {"MachineList", gui->MachineListScene()},
                {"Null", std::make_shared<NullScene>()}};
    }

    std::map<std::string, TransitionPtr> transitions() const {
        // Looked up anew on each call, because a flip changes which transition a name leads to.
        std::map<std::string, TransitionPtr> moves;
        for (const char* name : {"Null2Review",
                                 "Review2Softfoot",
                                 "Review2Measurement",
                                 "Review2Sample",
                                 "TargetValuesFeet2MeasurementFs2Fs",
                                 "TargetValuesFeet2MeasurementFs2F",
                                 "Configuration2MeasurementFs2F",
                                 "Review2Config",
                                 "Config2Review",
                                 "Result2Config",
                                 "Config2Result",
                                 "Shims2Config",
                                 "Config2Shims",
                                 "Softfoot2Review",
                                 "Measurements2Review",
                                 "Measurement2FeetLockShims",
                                 "Measurements2Config",
                                 "Measurements2TargetValuesFeet",
                                 "Sample2Review",
                                 "Sample2Shims",
                                 "Shims2Review",
                                 "Shims2Measurement",
                                 "Shims2FeetlockShims",
                                 "FeetlockShims2Shims",
                                 "FlipScreen"})
            moves[name] = gui->GetTransition(QString::fromLatin1(name));
        return moves;
    }

    // The move that started last: the one whose tween is new.
    std::string movedWith(const std::map<std::string, platform::Tween::Ptr>& before) const {
        // Starting a move gives its transition a new tween, so a tween that differs from the
        // snapshot marks the move as started since then. Take the snapshot with tweens() right
        // before the action.
        for (const auto& [name, t] : transitions()) {
            if (t && t->anchorTween() && t->anchorTween() != before.at(name))
                return name;
        }
        // The empty name stands for "no move", which the table test compares with directly.
        return "";
    }

    std::map<std::string, platform::Tween::Ptr> tweens() const {
        std::map<std::string, platform::Tween::Ptr> m;
        // A name without a transition still gets an entry, with a null tween, so that movedWith()
        // can look up each name without a check.
        for (const auto& [name, t] : transitions())
            m[name] = t ? t->anchorTween() : nullptr;
        return m;
    }

    // Members are destroyed in reverse order: the screen controllers go first, then the
    // orchestrator, then the app with its model, and the node tree last. Keep users of an object
    // below it when adding members.
    std::unique_ptr<platform::Node> root;
    std::unique_ptr<AppScene> app;
    SceneMirror mirror;
    ViewComposition view;
    std::unique_ptr<GUIController> guiOwner;
    ZevMachineDimensionsModel dimensions;
    std::unique_ptr<ZevScreens> screens;
    std::unique_ptr<MachineListController> machineList;
    std::unique_ptr<PdfReportController> pdfReport;
    MeasurementSceneData numpadScenes;
    std::unique_ptr<ViewControllers::NumpadController> numpad;
    // A plain pointer to the object that guiOwner owns, kept for short access in the tests.
    GUIController* gui = nullptr;
};

// Start-up runs through the same path as later scene changes, but with a move of zero duration, so
// the scene is Active without playing an animation.
TEST_F(Orchestrator, StartUpEntersTheReviewSceneThroughNullToReview) {
    start();
    ASSERT_TRUE(gui->ReviewScene());
    EXPECT_EQ(app->model.activeScene(), gui->ReviewScene());
    EXPECT_EQ(gui->PreviousScene, gui->ReviewScene());
    EXPECT_EQ(gui->ReviewScene()->GetSceneState(), S::Active);
    EXPECT_EQ(gui->GetTransition(u"Null2Review")->Duration, 0.0);
    EXPECT_EQ(gui->ReviewScene()->GetCurrentPerspective(), gui->ReviewScene()->Main);
    // The camera stands at the start viewpoint, turned to its target.
    const platform::Node* anchor = view.cameras()->MainCameraAnchor;
    const platform::Node* start = SceneObjects::Find(u"start");
    // Checked against the node named "start" in the tree rather than against fixed coordinates, so
    // the viewpoint can be moved there without touching the test.
    EXPECT_LT((anchor->position() - start->position()).length(), 1e-4f);
    const QVector3D toTarget =
        (gui->ReviewScene()->Main->CameraTarget->position() - anchor->position()).normalized();
    // The dot product of two unit vectors is the cosine of the angle between them; above 0.999
    // means less than about 2.6 degrees apart.
    EXPECT_GT(QVector3D::dotProduct(anchor->forward(), toTarget), 0.999f);
}

// Covers both ways to a scene: the accessors the controllers fill by registering, and the lookup
// by kind that the command handlers use.
TEST_F(Orchestrator, EveryScreenControllerHandsItsSceneToTheOrchestrator) {
    start();
    for (const auto& [name, scene] : scenes())
        EXPECT_TRUE(scene) << name;
    // The scene must be the very object the controller holds, not an equal one, or the states set
    // by one side would not reach the other.
    EXPECT_EQ(gui->MeasurementScene().get(), numpad->GetScene());
    EXPECT_EQ(gui->ShimsScene(), screens->shims.GetScene());
    EXPECT_EQ(gui->MachineListScene(), machineList->GetScene());

    // The command handlers find them by kind.
    using K = IGUIScenes::Scene;
    const std::pair<K, std::string> kinds[] = {{K::Review, "Review"},
                                               {K::Softfoot, "Softfoot"},
                                               {K::Measurement, "Measurement"},
                                               {K::Sample, "Sample"},
                                               {K::FeetLockAlignment, "FeetLockAlignment"},
                                               {K::FeetlockShims, "FeetLockShims"},
                                               {K::Shims, "Shims"},
                                               {K::Alignment, "Alignment"},
                                               {K::Result, "Result"},
                                               {K::TargetValuesFeet, "TargetValuesFeet"},
                                               {K::TargetValuesCoupling, "TargetValuesCoupling"},
                                               {K::PdfReport, "PdfReport"},
                                               {K::Configuration, "Configuration"},
                                               {K::MachineList, "MachineList"}};
    // Taken once, so that the loop compares against one fixed set of scenes.
    const auto all = scenes();
    for (const auto& [kind, name] : kinds) {
        EXPECT_EQ(gui->GetScene(kind), all.at(name)) << name;
        EXPECT_TRUE(gui->IsSceneOf(*all.at(name), kind)) << name;
        // A bare NullScene belongs to no kind, not even to Alignment, which is itself a null-scene
        // kind.
        EXPECT_FALSE(gui->IsSceneOf(NullScene(), kind)) << name;
    }
    // A freshly made alignment scene counts although the orchestrator does not hold it: the kind
    // is judged by type, not by identity.
    EXPECT_TRUE(gui->IsSceneOf(ZEV::AlignmentScene(), K::Alignment));
    EXPECT_FALSE(gui->IsSceneOf(*gui->ReviewScene(), K::Sample));
    // A viewpoint is asked for without naming its scene: the first belongs to the measurement
    // scene, the second to the softfoot scene.
    EXPECT_EQ(gui->GetPerspective(IGUIScenes::Viewpoint::FootStationaryToFoot),
              gui->MeasurementScene()->FootStationaryToFoot);
    EXPECT_EQ(gui->GetPerspective(IGUIScenes::Viewpoint::SoftfootOverView),
              gui->SoftfootScene()->SoftfootOverView);
}

// The expected outcomes for entering one scene, by the scene that came before. Scene names are the
// keys of scenes(), so a misspelt one makes the lookup throw or silently falls back to the
// default.
struct Row {
    const char* scene;
    // Previous scene name -> outcome; previous scenes not listed take the default.
    std::map<std::string, std::string> entries;
    // Also applies to the scene itself as its own predecessor, unless entries lists it.
    std::string otherwise;
    std::string none;  // no previous scene
};

// Outcomes: "log" and "record" (nothing exited or entered), "none" (entered without a
// move), "keep:<move>" (entered, the previous scene not exited), or the move's name.
const Row kTable[] = {
    {"Softfoot", {{"Review", "Review2Softfoot"}, {"PdfReport", "none"}}, "log", "log"},
    {"Review",
     {{"Softfoot", "Softfoot2Review"},
      {"Measurement", "Measurements2Review"},
      {"Null", "keep:Null2Review"},
      {"Alignment", "keep:Null2Review"},
      {"TargetValuesCoupling", "keep:Null2Review"},
      {"Sample", "Sample2Review"},
      {"Shims", "Shims2Review"},
      {"FeetLockShims", "Null2Review"},
      {"TargetValuesFeet", "Null2Review"},
      {"FeetLockAlignment", "Null2Review"},
      {"Result", "Null2Review"},
      {"PdfReport", "none"},
      {"Review", "FlipScreen"},
      {"Configuration", "Config2Review"},
      {"MachineList", "none"}},
     "log",
     "log"},
    {"Measurement",
     {{"Review", "Review2Measurement"},
      {"TargetValuesFeet", "none"},
      {"TargetValuesCoupling", "none"},
      {"FeetLockAlignment", "TargetValuesFeet2MeasurementFs2Fs"},
      {"FeetLockShims", "Shims2Measurement"},
      {"Measurement", "record"},
      {"PdfReport", "none"},
      {"Configuration", "Review2Measurement"},
      {"Alignment", "Review2Measurement"},
      {"Shims", "Review2Measurement"}},
     "log",
     "log"},
    {"Tolerance", {}, "none", "none"},
    {"Sample", {{"Review", "Review2Sample"}}, "log", "log"},
    {"Result",
     {{"Sample", "none"},
      {"TargetValuesFeet", "none"},
      {"TargetValuesCoupling", "none"},
      {"FeetLockShims", "TargetValuesFeet2MeasurementFs2Fs"},
      {"PdfReport", "none"},
      {"Configuration", "Config2Result"}},
     "log",
     "log"},
    {"FeetLockAlignment",
     {{"Alignment", "none"},
      {"FeetLockShims", "none"},
      {"Measurement", "none"},
      {"PdfReport", "none"}},
     "log",
     "log"},
    {"Shims",
     {{"Result", "Sample2Shims"},
      {"FeetLockShims", "FeetlockShims2Shims"},
      {"PdfReport", "none"},
      {"Configuration", "Config2Shims"},
      {"Measurement", "none"}},
     "record",
     "record"},
    // Entering a null-scene kind moves nothing: only the exit and the record show.
    {"Alignment",
     {{"Shims", "none"}, {"Configuration", "none"}, {"PdfReport", "none"}},
     "record",
     "record"},
    {"FeetLockShims",
     {{"FeetLockShims", "none"},
      {"Shims", "Shims2FeetlockShims"},
      {"Measurement", "Measurement2FeetLockShims"},
      {"PdfReport", "none"}},
     "log",
     "log"},
    {"TargetValuesFeet",
     {{"Review", "Review2Measurement"},
      {"Result", "none"},
      {"Measurement", "Measurements2TargetValuesFeet"},
      {"PdfReport", "none"},
      {"Configuration", "none"}},
     "log",
     "log"},
    {"TargetValuesCoupling",
     {{"Review", "none"},
      {"Result", "none"},
      {"Measurement", "none"},
      {"PdfReport", "none"},
      {"Configuration", "none"}},
     "log",
     "log"},
    {"PdfReport", {}, "none", "none"},
    {"Configuration",
     {{"Measurement", "Measurements2Config"},
      {"Tolerance", "none"},
      {"Review", "Review2Config"},
      {"Result", "Result2Config"},
      {"Shims", "Shims2Config"},
      {"Alignment", "Review2Config"}},
     "none",
     "none"},
    {"MachineList", {}, "none", "none"},
    {"Null", {}, "record", ""},
};

// Tries each target scene after each of the 16 scenes and after none. Only Null after none is left
// out, which makes 16 * 17 - 1 = 271 pairs. The states are set by hand before each pair, so the
// order of the pairs does not matter for the expectations.
TEST_F(Orchestrator, EverySceneChangeTakesItsRowOfTheTable) {
    start();
    // One map for the whole test, so that "Null" as the previous scene and "Null" as the next are
    // the same object.
    const auto all = scenes();
    // The empty name at the front stands for having no previous scene.
    std::vector<std::string> previous{""};
    for (const auto& [name, scene] : all)
        previous.push_back(name);

    for (const Row& row : kTable) {
        const ScenePtr next = all.at(row.scene);
        for (const std::string& prevName : previous) {
            if (std::string(row.scene) == "Null" && prevName.empty())
                continue;  // start-up, tested on its own
            const auto e = row.entries.find(prevName);
            // No predecessor takes the row's none field, a listed one its entry, the others the
            // default. Sample after Review gives "Review2Sample"; Sample after Shims is not listed
            // and gives "log".
            const std::string expected = prevName.empty()         ? row.none
                                         : e != row.entries.end() ? e->second
                                                                  : row.otherwise;
            SCOPED_TRACE(std::string(row.scene) + " after " +
                         (prevName.empty() ? "none" : prevName) + ": " + expected);
            const ScenePtr prev = prevName.empty() ? nullptr : all.at(prevName);
            // Written directly, because many of these pairs cannot be reached by ordinary scene
            // changes.
            gui->PreviousScene = prev;
            if (prev)
                prev->SetSceneState(S::Active);
            // Skipped when a scene follows itself: it has just been set Active as the previous
            // scene, and that must stand.
            if (next != prev)
                next->SetSceneState(S::Inactive);
            // The move into the measurement scene also depends on its current viewpoint, so it is
            // put back to the same one for each pair.
            gui->MeasurementScene()->SetCurrentPerspective(
                gui->MeasurementScene()->StationaryToMovable);
            // The snapshot and the log capture begin after the preparation, so they show only what
            // the scene change itself causes.
            const auto before = tweens();
            platform::LogCapture log;

            // From the second pair of a row on, the model already holds this scene. The test
            // relies on the orchestrator being told again even though the value is the same.
            app->model.SetActiveScene(next);

            const bool wasLogged = logged(log);
            // State checks make sense only for scenes derived from Scene; null-scene kinds such as
            // Alignment fail the cast and are judged by the record and the log.
            const bool isPlain = dynamic_cast<Scene*>(next.get()) != nullptr;
            const bool prevPlain = prev && dynamic_cast<Scene*>(prev.get());
            // Holds for each outcome: a refused pair is recorded as well, so the next change is
            // compared with the refused scene.
            EXPECT_EQ(gui->PreviousScene, next);
            EXPECT_EQ(wasLogged, expected == "log");
            if (expected == "log" || expected == "record") {
                if (isPlain && next != prev) {
                    EXPECT_EQ(next->GetSceneState(), S::Inactive);
                }
                // A refused or merely recorded change must leave both scenes untouched, so the old
                // one is still Active.
                if (prevPlain && next != prev) {
                    EXPECT_EQ(prev->GetSceneState(), S::Active);
                }
                EXPECT_EQ(movedWith(before), "");
                continue;
            }
            // Searching backwards from position 0 can match only at the start of the string. From
            // "keep:Null2Review" the five characters "keep:" are cut off, which leaves the move
            // "Null2Review".
            const bool keep = expected.rfind("keep:", 0) == 0;
            const std::string move = keep ? expected.substr(5) : expected == "none" ? "" : expected;
            if (prevPlain && next != prev) {
                // A scene that was left is Idle, not Inactive; with "keep:" it was not left and is
                // still Active.
                EXPECT_EQ(prev->GetSceneState(), keep ? S::Active : S::Idle);
            }
            if (isPlain) {
                // The state right after entering depends on the move: the scene may still be on
                // its way or have arrived already, so only Inactive is ruled out here.
                EXPECT_NE(next->GetSceneState(), S::Inactive);
                EXPECT_EQ(movedWith(before), move);
                // Every entered scene arrives, whichever scene its move was bound to first.
                run(1.6);
                EXPECT_EQ(next->GetSceneState(), S::Active);
            }
        }
    }
}

// The previous scene alone does not decide the move: the viewpoint the measurement scene stands at
// counts too. After TargetValuesFeet, FootStationaryToFoot takes the Fs2F move and
// FootStationaryToFootStationary the Fs2Fs one. Configuration has an Fs2F move of its own but
// shares the Fs2Fs one.
TEST_F(Orchestrator, MeasurementSceneIsEnteredByTheDistanceOnScreen) {
    start();
    const auto all = scenes();
    auto& m = *gui->MeasurementScene();
    const struct {
        const char* previous;
        PerspectivePtr current;
        TransitionPtr expected;
    } cases[] = {
        {"TargetValuesFeet", m.FootStationaryToFoot,
         gui->GetTransition(u"TargetValuesFeet2MeasurementFs2F")},
        {"TargetValuesFeet", m.FootStationaryToFootStationary,
         gui->GetTransition(u"TargetValuesFeet2MeasurementFs2Fs")},
        {"Configuration", m.FootStationaryToFoot,
         gui->GetTransition(u"Configuration2MeasurementFs2F")},
        {"Configuration", m.FootStationaryToFootStationary,
         gui->GetTransition(u"TargetValuesFeet2MeasurementFs2Fs")},
        {"Configuration", m.CenterToMovable, gui->GetTransition(u"Config2Measurement")},
        {"Configuration", m.FootToFoot, nullptr},
    };
    for (const auto& c : cases) {
        gui->PreviousScene = all.at(c.previous);
        // Set before the scene becomes active, since the orchestrator reads it while choosing the
        // move.
        m.SetCurrentPerspective(c.current);
        const auto before = tweens();
        app->model.SetActiveScene(gui->MeasurementScene());
        const std::string used = movedWith(before);
        // The name is turned back into its transition for the comparison; no name means that
        // nothing moved, which is expected as nullptr.
        EXPECT_EQ(used.empty() ? nullptr : transitions().at(used), c.expected);
        // Lets the move finish, so that its tween does not run on into the next case.
        run(1.6);
    }
}

// The feet-lock trips ask for the stationary feet when the last distance entered was F-F.
TEST_F(Orchestrator, TheFeetLockQuestionsMoveTheCameraFromTheLastDistance) {
    start();
    auto& m = *gui->MeasurementScene();
    // Both sides are tried because the turned machine uses a separate set of measurement moves,
    // and the trip has to exist in each.
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        app->model.ScreenFlipped = flipped;
        // Switches the named moves to the set that matches the flag set just above.
        gui->FlipScreenLimited();
        m.SetCurrentPerspective(m.FootToFoot);
        platform::LogCapture log;
        m.GoToPerspective(m.FootStationaryToFootStationary);
        // The scene logs this line when it has no move between the two viewpoints, so its absence
        // shows that the pair is known.
        EXPECT_FALSE(log.contains(QStringLiteral("Transition from f2f to fs2fs not found.")))
            << log.lines().join(u'\n').toStdString();
        // The expected transition is fetched by its node path, independently of the scene's own
        // choice, so a move from the wrong side would fail here.
        const TransitionPtr move = SceneObjects::TransitionOf(
            SceneObjects::Find(flipped ? u"Transitions/Measurement_Flipped/F2F_FS2FS"
                                       : u"Transitions/Measurement/F2F_FS2FS"));
        ASSERT_TRUE(move);
        // Checked before time advances, while the move must still be under way.
        EXPECT_TRUE(move->anchorTween() && move->anchorTween()->isRunning());
        run(1.6);
    }
}

// The names in the log are part of the expectation, including the prefix in "ZEV.ShimsScene" that
// the other two scenes here do not have.
TEST_F(Orchestrator, AnUnknownPairIsLoggedWithBothScenes) {
    start();
    gui->PreviousScene = gui->ResultScene();
    platform::LogCapture log;
    app->model.SetActiveScene(gui->SampleScene());
    EXPECT_TRUE(log.contains(
        QStringLiteral("No known previous scene. Prev: ResultScene, Active SampleScene")))
        << log.lines().join(u'\n').toStdString();
    // The refused change has recorded the sample scene as the previous one, so the next pair has
    // to be set by hand again.
    gui->PreviousScene = gui->ShimsScene();
    app->model.SetActiveScene(gui->SampleScene());
    EXPECT_TRUE(log.contains(
        QStringLiteral("No known previous scene. Prev: ZEV.ShimsScene, Active SampleScene")));
}

// Walks real paths one after another, with the states and the camera carried over from step to
// step, unlike the table test, which prepares each pair.
TEST_F(Orchestrator, ScreensLeaveAndReturnAlongTheirNamedMoves) {
    start();
    app->model.SetActiveScene(gui->MeasurementScene());
    EXPECT_EQ(gui->ReviewScene()->GetSceneState(), S::Idle);
    run(1.5);
    EXPECT_EQ(gui->MeasurementScene()->GetSceneState(), S::Active);
    EXPECT_EQ(gui->MeasurementScene()->GetCurrentPerspective(),
              gui->MeasurementScene()->StationaryToMovable);

    app->model.SetActiveScene(gui->ReviewScene());
    EXPECT_EQ(gui->MeasurementScene()->GetSceneState(), S::Idle);
    // Leaving does not reset the viewpoint; the scene keeps the one it had.
    EXPECT_EQ(gui->MeasurementScene()->GetCurrentPerspective(),
              gui->MeasurementScene()->StationaryToMovable);
    run(1.5);
    EXPECT_EQ(gui->ReviewScene()->GetSceneState(), S::Active);
    // The return move must end at the start viewpoint. The tolerance is wider than at start-up,
    // since here the camera has travelled there over many frames.
    EXPECT_LT(
        (view.cameras()->MainCameraAnchor->position() - SceneObjects::Find(u"start")->position())
            .length(),
        1e-3f);

    // Sample and back; the result screen may not open the sampling scene.
    app->model.SetActiveScene(gui->SampleScene());
    run(1.5);
    app->model.SetActiveScene(gui->ResultScene());
    // Active at once, without running any time, because this entry plays no move.
    EXPECT_EQ(gui->ResultScene()->GetSceneState(), S::Active);
    platform::LogCapture log;
    app->model.SetActiveScene(gui->SampleScene());
    EXPECT_TRUE(logged(log));
    // The refused change did not take the result scene away.
    EXPECT_EQ(gui->ResultScene()->GetSceneState(), S::Active);
}

// The fraction of the turn already swiped decides how the move plays. At 0 it is the whole flip,
// from 0 to 1 in 1.5 s. Otherwise it goes on from the fraction in 0.65 s: 0.55 runs on to 1 on the
// turned side, and 0.3 runs back to 0 when the flag stayed false.
TEST_F(Orchestrator, FlipsPlayTheFlipMoveFullyOrOnFromTheSwipe) {
    start();
    const struct {
        const char* name;
        bool flippedTo;
        float fraction;
        double from, to, duration;
    } cases[] = {
        {"button", true, 0.0f, 0, 1, 1.5},
        {"swipe to the turned side", true, 0.55f, 0.55, 1, 0.65},
        {"swipe back", false, 0.3f, 0.3, 0, 0.65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Flag and fraction are both set before the call, because FLipScreen() takes the direction
        // and the starting point from them.
        app->model.ScreenFlipped = c.flippedTo;
        app->model.specialFlipScreenStartTime = c.fraction;
        gui->FLipScreen();
        // The scene on screen is entered again by the flip, so it leaves Active for the length of
        // the move.
        EXPECT_EQ(gui->ReviewScene()->GetSceneState(), S::Entering);
        // Compared with a tolerance because the fraction is stored as a float, and 0.55f is not
        // exactly 0.55.
        EXPECT_NEAR(gui->GetTransition(u"FlipScreen")->StartPercentage, c.from, 1e-6);
        EXPECT_EQ(gui->GetTransition(u"FlipScreen")->EndPercentage, c.to);
        EXPECT_NEAR(gui->GetTransition(u"FlipScreen")->anchorTween()->duration(), c.duration, 1e-6);
        run(1.6);
        EXPECT_EQ(gui->ReviewScene()->GetSceneState(), S::Active);
    }
    // The moves now come from the turned sets.
    app->model.ScreenFlipped = true;
    gui->FlipScreenLimited();
    EXPECT_EQ(gui->GetTransition(u"Review2Sample"),
              SceneObjects::TransitionOf(SceneObjects::Find(u"Scene2Scene_Flipped/Review2Sample")));
    // The measurement scene keeps its own list of moves, which must be exchanged together with the
    // named ones; its first entry serves as the sample.
    EXPECT_EQ(
        gui->MeasurementScene()->GetTransitions().front(),
        SceneObjects::TransitionOf(SceneObjects::Find(u"Transitions/Measurement_Flipped/S2M_C2M")));
    EXPECT_FALSE(gui->GetTransition(u"FlipScreen")->ReverseTransition);
}

// One press gives one signal, and the flag is turned before the signal goes out, so listeners can
// read the new side from the model.
TEST_F(Orchestrator, TheFlipButtonTurnsTheFlagTellsOnceAndPlaysTheFlip) {
    start();
    int told = 0;
    bool flaggedWhenTold = false;
    // The flag is copied inside the slot, as a check after the call could not show the order.
    QObject::connect(gui, &ViewControllers::ZEV::GUIController::OnScreenFlip, gui, [&] {
        ++told;
        flaggedWhenTold = app->model.ScreenFlipped;
    });
    app->model.specialFlipScreenStartTime = 0.0f;
    // No time has run since the press, so the Entering state below shows that the button itself
    // starts the flip.
    gui->FlipScreenButton();
    EXPECT_TRUE(app->model.ScreenFlipped);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(flaggedWhenTold);
    EXPECT_EQ(gui->ReviewScene()->GetSceneState(), S::Entering);
    run(1.6);
    // A second press turns back to the first side and signals once more.
    gui->FlipScreenButton();
    EXPECT_FALSE(app->model.ScreenFlipped);
    EXPECT_EQ(told, 2);
}

// Guards the difference between the two callers: the swipe keeps specialFlipScreenStartTime as its
// starting point, while the button resets it.
TEST_F(Orchestrator, AButtonPlaysTheWholeFlipASwipeGoesOnFromItsFraction) {
    start();
    const TransitionPtr flip = gui->GetTransition(u"FlipScreen");
    // A swipe that reached its length hands on its fraction.
    app->model.specialFlipScreenStartTime = 0.625f;
    gui->FlipScreenFromSwipe();
    EXPECT_TRUE(app->model.ScreenFlipped);
    // Also shows that the fraction reaches the transition unchanged, without scaling.
    EXPECT_FLOAT_EQ(float(flip->StartPercentage), 0.625f);
    EXPECT_NEAR(flip->anchorTween()->duration(), 0.65, 1e-6);
    run(1.6);
    // A swipe springing back when the button is pressed: the button's flip still enters
    // the screen again, with the whole move.
    app->model.specialFlipScreenStartTime = 0.3f;
    // Without the reset to 0, the leftover 0.3 would make this a short 0.65 s move instead of the
    // full 1.5 s one.
    gui->FlipScreenButton();
    EXPECT_FALSE(app->model.ScreenFlipped);
    EXPECT_EQ(app->model.specialFlipScreenStartTime, 0.0f);
    EXPECT_EQ(gui->ReviewScene()->GetSceneState(), S::Entering);
    EXPECT_NEAR(flip->anchorTween()->duration(), 1.5, 1e-6);
    run(1.6);
    EXPECT_EQ(gui->ReviewScene()->GetSceneState(), S::Active);
}

// The flip must also finish on a scene other than review: the scene bound to it at the moment of
// flipping is the one that becomes Active.
TEST_F(Orchestrator, TheShimsFlipArrivesOnTheShimsScene) {
    start();
    app->model.SetActiveScene(gui->ShimsScene());  // recorded from review: not entered
    // The flip plays on the scene recorded as previous, so this line states plainly which one is
    // meant.
    gui->PreviousScene = gui->ShimsScene();
    app->model.ScreenFlipped = true;
    gui->FLipScreen();
    run(1.6);
    EXPECT_EQ(gui->ShimsScene()->GetSceneState(), S::Active);
}

// LookAtCoupling() is a routine the frame loop carries on from tick to tick: it waits first, then
// turns the transform, and ends by itself after about a second.
TEST_F(Orchestrator, LookAtCouplingTurnsTowardsTheOriginForOneSecond) {
    start();
    ASSERT_TRUE(gui->transform);
    // From here the origin lies straight along the negative z axis, which is the direction
    // expected below.
    gui->transform->setPosition({0, 0, 10});
    auto handle = platform::FrameLoop::instance().start(gui->LookAtCoupling(), gui);
    EXPECT_EQ(gui->transform->rotation(), QQuaternion());  // the first turn comes after the wait
    // Three frames, enough to get past the wait and make the first turn.
    run(0.05);
    EXPECT_GT(QVector3D::dotProduct(gui->transform->forward(), {0, 0, -1}), 0.999f);
    // Together with the three frames before, 1.05 s have passed, just beyond the routine's one
    // second.
    run(1.0);
    EXPECT_FALSE(handle.isRunning());
}

}  // namespace
