// The vertical registry's descriptors and lookups, and the orchestrator's scene changes:
// which scenes it enters, the order of exit and entry, and the report left on the way back.
#include <gtest/gtest.h>

#include "core/dispatch/NullScene.h"
#include "diz/GUIController.h"
#include "report/PdfReportController.h"
#include "tests/diz/DizFixture.h"

namespace {

using V = AppModel::ViewId;
using S = SceneState;

TEST(DizRegistry, HoldsTheThirteenViewsAndNothingElse) {
    testsupport::DizRig rig;
    rig.Start();
    // The count equals the number of rows below, so once every row has been found there is no
    // place left for another descriptor.
    EXPECT_EQ(rig.views.Count(), 13);
    struct Case {
        V view;
        const char* type;
    };
    const Case cases[] = {
        {V::START, "MenuScreen"},
        {V::REVIEW, "MenuScreen"},
        {V::TOLERANCE, "MenuScreen"},
        {V::S2_M, "DistanceInputScreen"},
        {V::C2_M, "DistanceInputScreen"},
        {V::MOTOR_DIAMETER, "DistanceInputScreen"},
        {V::BOLTS, "BoltInputScreen"},
        {V::DIALS9_OCLOCK, "DialGuideScreen"},
        {V::DIALS12_OCLOCK, "DialGuideScreen"},
        {V::DIALS3_OCLOCK, "DialGuideScreen"},
        {V::RESULT, "ResultScreen"},
        {V::SHIMS, "ResultScreen"},
        {V::ALIGNMENT, "ResultScreen"},
    };
    for (const Case& c : cases) {
        AppScreen* screen = rig.views.GetScreen(c.view);
        // The pointer is dereferenced next, so a missing descriptor has to end the test here.
        ASSERT_NE(screen, nullptr) << int(c.view);
        EXPECT_EQ(screen->TypeName(), QLatin1String(c.type));
        // The descriptor's own id is compared as well, which catches one filed under another
        // view's key.
        EXPECT_EQ(screen->id, c.view);
    }
    // The horizontal workflow's views have no descriptor here.
    for (V view : {V::CONFIGURATION, V::M2_F, V::SOFTFOOT})
        EXPECT_EQ(rig.views.GetScreen(view), nullptr) << int(view);
}

TEST(DizRegistry, LookupsFollowTheModelAndGiveNullOffTheWorkflow) {
    testsupport::DizRig rig;
    rig.Start();
    ASSERT_EQ(rig.model().activeView(), V::START);
    EXPECT_EQ(rig.views.GetActive(), rig.views.GetScreen(V::START));
    // The previous view stays on the workflow while the active one leaves it, so the lookups are
    // told apart: the active one gives null and the previous one still finds its screen. Further
    // down the previous view leaves as well.
    rig.model().SetPreviousView(V::START);
    rig.model().SetActiveView(V::CONFIGURATION);
    EXPECT_EQ(rig.views.GetActive(), nullptr);
    EXPECT_EQ(rig.views.GetActiveInputScreen(), nullptr);
    EXPECT_EQ(rig.views.GetPrevious(), rig.views.GetScreen(V::START));
    rig.model().SetPreviousView(V::CONFIGURATION);
    EXPECT_EQ(rig.views.GetPrevious(), nullptr);
}

TEST(DizRegistry, TheBoltCountTakesWholeNumbersFromThreeToNinetyNineWithoutUnit) {
    testsupport::DizRig rig;
    rig.Start();
    // The keypad lookup takes no view but follows the model, so the view has to be set before each
    // call.
    rig.model().SetActiveView(V::BOLTS);
    const auto bolts = rig.views.ActiveNumpadScreen();
    ASSERT_TRUE(bolts);
    EXPECT_FALSE(bolts->allowNegative);
    EXPECT_FALSE(bolts->allowDecimals);
    // QString treats a null and an empty string as equal, so this holds for either.
    EXPECT_EQ(bolts->customUnit, QString());
    EXPECT_EQ(bolts->MinValue, 3);
    EXPECT_EQ(bolts->MaxValue, 99);
    EXPECT_FALSE(bolts->distanceInput);
    rig.model().SetActiveView(V::S2_M);
    const auto s2m = rig.views.ActiveNumpadScreen();
    ASSERT_TRUE(s2m);
    EXPECT_FALSE(s2m->allowNegative);
    EXPECT_EQ(s2m->MinValue, 10);
    EXPECT_TRUE(s2m->distanceInput);
    rig.model().SetActiveView(V::C2_M);
    EXPECT_TRUE(rig.views.ActiveNumpadScreen()->allowNegative);
}

// The shims and live-alignment screens, recording their scenes' states as they change.
struct Journal {
    QStringList lines;
};

// Overriding UpdateUI puts a journal line with the scene's state in place of the screen's own
// update. The journal pointer is dereferenced unchecked, so it must be set before the scene first
// changes state.
struct Recorder : DIZ::ShimsController {
    Recorder() : DIZ::ShimsController(nullptr, nullptr, {}) {}
    Journal* journal = nullptr;
    void UpdateUI() override {
        journal->lines << QStringLiteral("shims %1").arg(int(GetScene()->GetSceneState()));
    }
};

struct AlignmentRecorder : DIZ::AlignmentController {
    AlignmentRecorder() : DIZ::AlignmentController(nullptr, nullptr) {}
    Journal* journal = nullptr;
    void UpdateUI() override {
        journal->lines << QStringLiteral("alignment %1").arg(int(GetScene()->GetSceneState()));
    }
};

struct Orchestrator : ::testing::Test {
    // The journal is handed to the recorders before anything can enter their scenes, and the rows
    // are added and the orchestrator given to the context before the scene starts. After that the
    // tests expect the orchestrator to be created.
    Orchestrator() {
        Navigators::RegisterAll();
        shims.journal = &journal;
        alignment.journal = &journal;
        gui.Screens().Add(measurementRow());
        gui.Screens().Add(shims.Row(QStringLiteral("Shims"), IGUIScenes::Scene::Shims));
        gui.Screens().Add(alignment.Row(QStringLiteral("Alignment"), IGUIScenes::Scene::Alignment));
        report.Register(gui.Screens());
        scene.context.SetGUIController(&gui);
        scene.context.SetGUIScenes(&gui);
        scene.Start();
    }
    static ViewControllers::ScreenRow measurementRow() {
        return ViewControllers::ScreenRow::Of<::MeasurementScene>(
            QStringLiteral("Measurement"), IGUIScenes::Scene::Measurement, [] {
                return std::make_shared<::MeasurementScene>(platform::AnimationCurve(), nullptr);
            });
    }
    // Scene changes are made on the model, so what is tested is the orchestrator's own response to
    // them, not a direct call.
    void go(const ScenePtr& s) { scene.model.SetActiveScene(s); }
    // This must build the same text as the recorders do, a name, a space and the state's number,
    // or the comparisons with the journal fail.
    QString state(const char* name, S s) { return QStringLiteral("%1 %2").arg(name).arg(int(s)); }

    // The recorders keep a pointer to the journal, so it is declared ahead of them and destroyed
    // after them.
    Journal journal;
    Recorder shims;
    AlignmentRecorder alignment;
    DizMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_diz"), &dims};
    PdfReportController report{&scene.model, nullptr};
    DIZ::GUIController gui;
};

TEST_F(Orchestrator, BuildsItsScenesInTableOrderAndStartsFromTheEmptyScene) {
    ASSERT_TRUE(gui.IsCreated());
    EXPECT_NE(gui.MeasurementScene(), nullptr);
    EXPECT_EQ(gui.ShimsScene(), shims.GetScene());
    EXPECT_EQ(gui.AlignmentScene(), alignment.GetScene());
    EXPECT_EQ(gui.PdfReportScene(), report.GetScene());
    // The orchestrator starts from an empty scene object, not from a null pointer. A null would
    // fail here too, since casting it gives null.
    EXPECT_NE(dynamic_cast<NullScene*>(gui.PreviousScene.get()), nullptr);
    // No row was added for Review, so its lookup gives null while the four scenes with rows are
    // found.
    EXPECT_EQ(gui.GetScene(IGUIScenes::Scene::Review), nullptr);
    EXPECT_EQ(gui.GetPerspective(IGUIScenes::Viewpoint::SoftfootOverView), nullptr);
}

TEST_F(Orchestrator, ShimsExitBeforeLiveAlignmentEntersAndReMeasuringLeavesIt) {
    go(gui.ShimsScene());
    EXPECT_EQ(shims.GetScene()->GetSceneState(), S::Active);
    // Clearing drops the lines written while the shims were entered, so the journal starts with
    // the change to live alignment.
    journal.lines.clear();
    go(gui.AlignmentScene());
    const QStringList order = {state("shims", S::Exiting), state("shims", S::Idle)};
    // Two lines for the shims and at least one for the alignment are needed, and the order below
    // is compared only if they are there.
    ASSERT_GE(journal.lines.size(), 3);
    // The first two lines must both be the shims', Exiting and then Idle, so no line of the
    // alignment can come before the shims have finished leaving.
    EXPECT_EQ(journal.lines.mid(0, 2), order);
    EXPECT_TRUE(journal.lines.mid(2).contains(state("alignment", S::Entering)));
    EXPECT_EQ(alignment.GetScene()->GetSceneState(), S::Active);
    // Re-measuring goes to a new empty scene: live alignment is left.
    go(std::make_shared<NullScene>());
    EXPECT_EQ(alignment.GetScene()->GetSceneState(), S::Idle);
    // Idle must also be the last state reported, so the screen has been updated after its scene
    // was left and does not stay with an earlier state.
    EXPECT_EQ(journal.lines.last(), state("alignment", S::Idle));
}

TEST_F(Orchestrator, TheMeasurementSceneIsOnlyRememberedAndTheReportIsLeftOnTheWayBack) {
    go(gui.MeasurementScene());
    EXPECT_EQ(gui.PreviousScene, gui.MeasurementScene());
    // The scene is now the remembered one but was not made active by the orchestrator. Remembering
    // it is what the way back from the report relies on.
    EXPECT_NE(gui.MeasurementScene()->GetSceneState(), S::Active);
    // The report opened from there, then the way back to the remembered scene.
    Context::DoAction(Actions::ID::NavigateToPdfCreator);
    EXPECT_EQ(report.GetScene()->GetSceneState(), S::Active);
    Context::DoAction(Actions::ID::NavigateFromPdfCreator);
    EXPECT_EQ(scene.model.activeScene(), gui.MeasurementScene());
    EXPECT_EQ(report.GetScene()->GetSceneState(), S::Idle);
    // The trip to the report leaves the remembered scene as it was, so the report itself does not
    // take its place.
    EXPECT_EQ(gui.PreviousScene, gui.MeasurementScene());
}

TEST_F(Orchestrator, NoSceneForgetsThePreviousOne) {
    go(gui.ShimsScene());
    // This is called directly with two nulls, past the model. It clears the remembered scene but
    // does not exit the shims, which are still active afterwards.
    gui.HandleTransition(nullptr, nullptr);
    EXPECT_EQ(gui.PreviousScene, nullptr);
    EXPECT_EQ(shims.GetScene()->GetSceneState(), S::Active);
}

}  // namespace
