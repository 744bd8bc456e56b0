/*
 * Checks the two packaged workflow scenes, vy_zev and vy_diz, against the object paths that the
 * presentation looks up, then checks the scene classes built over vy_zev. The path builders at the
 * top compose the expected lists, and a parameterized test loads each scene and resolves every
 * listed path through SceneObjects. The fixture tests after it construct scene objects over a
 * loaded tree and a plain AppModel. Both kinds share the global root in SceneObjects, so it must
 * be set before a lookup or a scene construction and cleared before the tree is freed.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "core/dispatch/Context.h"
#include "core/dispatch/Transition.h"
#include "core/model/AppModel.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "view/Cameras.h"
#include "view/OffAxisProjection.h"
#include "view/SceneObjects.h"
#include "view/ViewComposition.h"
#include "view/scenes/MeasurementScene.h"
#include "view/scenes/ReviewScene.h"
#include "zev/scenes/FeetLockShimsScene.h"
#include "zev/scenes/SoftfootScene.h"
#include "zev/scenes/TargetValuesFeetScene.h"

namespace {

// Every object the scenes, the orchestrator and the camera rig look up by path.
QStringList measurementPaths() {
    QStringList paths;
    for (const char* p :
         {"s2m", "c2m", "m2f", "f2f", "fs2f", "fs2fs", "MultipleFeet/Feet1", "MultipleFeet/Feet2",
          "MultipleFeet/Feet3", "MultipleFeet/Feet4", "MultipleFeet/Feet5", "MultipleFeet/Feet1B",
          "MultipleFeet/Feet2B", "MultipleFeet/Feet3B"})
        paths << QStringLiteral("MainDistTargets/") + QLatin1String(p);
    return paths;
}

// Both root groups must hold the same 14 moves, so the result has 28 paths, such as
// Transitions/Measurement_Flipped/Config_C2M. The root name matters later too: the word Flipped in
// a path switches off the end-position check.
QStringList measurementTransitions() {
    QStringList paths;
    for (const char* root : {"Measurement", "Measurement_Flipped"}) {
        for (const char* p :
             {"S2M_C2M", "C2M_M2F", "M2F_F2F", "FS2FS_FS2F", "MultipleFeet/MultipleFeet0ToFeet1",
              "MultipleFeet/MultipleFeet1ToFeet2", "MultipleFeet/MultipleFeet2ToFeet3",
              "MultipleFeet/MultipleFeet3ToFeet4", "MultipleFeet/MultipleFeet4ToFeet5",
              "MultipleFeet/MultipleFeet0ToFeet1B", "MultipleFeet/MultipleFeet1ToFeet2B",
              "MultipleFeet/MultipleFeet2ToFeet3B", "Config_C2M", "Config_M2F"})
            paths << QStringLiteral("Transitions/%1/%2").arg(QLatin1String(root), QLatin1String(p));
    }
    return paths;
}

// Extends the 14 measurement viewpoints with four single ones and five soft-foot ones, 23 in all.
// Because it starts from measurementPaths(), a path added there is required of both scenes.
QStringList horizontalPerspectives() {
    QStringList paths = measurementPaths();
    paths << QStringLiteral("start") << QStringLiteral("SampleTargets/Main")
          << QStringLiteral("ShimsTargets/Main") << QStringLiteral("ShimsTargets/Feetlock");
    for (const char* p : {"F1", "F2", "F3", "F4", "OV"})
        paths << QStringLiteral("SoftFootTargets/") + QLatin1String(p);
    return paths;
}

// Gives 96 paths: 28 measurement moves, 11 soft-foot moves, 27 scene changes under each of two
// roots, and 3 flips. A name added to the scene-change list must therefore exist under both
// Scene2Scene and Scene2Scene_Flipped.
QStringList horizontalTransitions() {
    QStringList paths = measurementTransitions();
    for (const char* p :
         {"F1F2", "F2F3", "F3F4", "F1OV", "F2OV", "F3OV", "F4OV", "OVF1", "OVF2", "OVF3", "OVF4"})
        paths << QStringLiteral("Transitions/Softfoot/") + QLatin1String(p);
    for (const char* root : {"Scene2Scene", "Scene2Scene_Flipped"}) {
        for (const char* p : {"Null2Review",
                              "Review2Softfoot",
                              "Review2Measurements",
                              "Review2Sample",
                              "TargetValuesFeet2Review",
                              "TargetValuesFeet2Result",
                              "TargetValuesFeet2MeasurementFs2Fs",
                              "TargetValuesFeet2MeasurementFs2F",
                              "Config2MeasurementFs2F",
                              "Review2Config",
                              "Config2Review",
                              "Result2Config",
                              "Config2Result",
                              "Shims2Config",
                              "Config2Shims",
                              "Softfoot2Review",
                              "Measurements2Review",
                              "Measurement2TargetValuesFeet",
                              "MeasurementFs2F2FeetLockShims",
                              "Measurements2Config",
                              "Measurement2TargetValuesFeetX",
                              "Sample2Review",
                              "Sample2Shims",
                              "Shims2Review",
                              "Shims2Measurement",
                              "Shims2FeetlockShims",
                              "FeetlockShims2Shims"})
            paths << QStringLiteral("%1/%2").arg(QLatin1String(root), QLatin1String(p));
    }
    for (const char* p : {"FlipScreen", "FlipShims", "FlipConfiguration"})
        paths << QStringLiteral("Flips/") + QLatin1String(p);
    return paths;
}

struct SceneData {
    const char* scene;
    QStringList perspectives;
    QStringList transitions;
    bool alignmentCameras;
};

class SceneDescriptions : public ::testing::TestWithParam<SceneData> {};

TEST_P(SceneDescriptions, HoldEveryObjectThePresentationLooksUp) {
    // Capturing starts before the load so that messages from the loader itself are caught; a
    // single logged entry fails the test.
    platform::LogCapture log;
    const std::unique_ptr<platform::Node> root = platform::SceneLoader::load(GetParam().scene);
    ASSERT_TRUE(root);
    EXPECT_TRUE(log.entries().empty()) << log.lines().join(u'\n').toStdString();
    SceneObjects::SetRoot(root.get());

    for (const QString& path : GetParam().perspectives) {
        // The null check must be an ASSERT, because the line after it dereferences the pointer.
        const PerspectivePtr p = SceneObjects::PerspectiveOf(SceneObjects::Find(path));
        ASSERT_TRUE(p) << path.toStdString();
        EXPECT_TRUE(p->CameraTarget) << path.toStdString();
    }
    for (const QString& path : GetParam().transitions) {
        const TransitionPtr t = SceneObjects::TransitionOf(SceneObjects::Find(path));
        ASSERT_TRUE(t) << path.toStdString();
        EXPECT_TRUE(t->FromPerspective && t->ToPerspective && t->TransitionPath)
            << path.toStdString();
        // A move carries the look-at point to the destination's own place.
        if (t->TargetTransitionPath && t->ToPerspective) {
            // The end of the path, at parameter 1.0, may miss the target by less than 1e-4, which
            // leaves room for float rounding. A move without a target path skips this.
            // ToPerspective is tested again because a failed EXPECT above does not stop the loop.
            EXPECT_LT((t->TargetTransitionPath->positionAt(1.0) -
                       t->ToPerspective->CameraTarget->position())
                          .length(),
                      1e-4f)
                << path.toStdString();
        }
        // Unturned moves arrive where the destination's viewpoint stands.
        const bool turned = path.contains(u"Flipped") || path.startsWith(u"Flips/");
        // Scene2Scene_Flipped/Null2Review and Flips/FlipShims count as turned and skip this check,
        // while Scene2Scene/Null2Review is held to it. The viewpoint's place is read from its
        // scene node.
        if (!turned && t->ToPerspective) {
            EXPECT_LT((t->TransitionPath->positionAt(1.0) -
                       SceneObjects::ObjectOf(t->ToPerspective.get())->position())
                          .length(),
                      1e-4f)
                << path.toStdString();
        }
    }

    Cameras rig;
    ViewComposition::BindCameras(rig, root.get());
    EXPECT_TRUE(rig.MainCameraAnchor && rig.MainCamera && rig.Floor);
    EXPECT_TRUE(SceneObjects::OffAxisProjectionOf(rig.MainCamera)->_projectionScreen);
    // The six lookups are folded into one bool. For vy_zev all six must be found; for vy_diz one
    // missing object already gives the expected false.
    EXPECT_EQ(
        bool(rig.TopAlignmentCamera && rig.SideAlignmentCameraFlipped &&
             rig.AlignmentTweenCameraPerspective && rig.DualViewTopPerspectiveDestPosFlipped &&
             rig.SideAlignmentTextureFlippedLowRes && rig.sweepGuideCamera),
        GetParam().alignmentCameras);
    // Drops the global pointer while the tree still exists, since root frees the nodes when the
    // function returns.
    SceneObjects::SetRoot(nullptr);
}

// The scene name becomes the suffix of the test name, so it must differ between rows and hold only
// letters, digits and underscores. vy_diz is held to the measurement lists alone.
INSTANTIATE_TEST_SUITE_P(
    BothWorkflows, SceneDescriptions,
    ::testing::Values(SceneData{"vy_zev", horizontalPerspectives(), horizontalTransitions(), true},
                      SceneData{"vy_diz", measurementPaths(), measurementTransitions(), false}),
    [](const auto& info) { return std::string(info.param.scene); });

// The scenes built over the packaged horizontal scene.
class HorizontalScenes : public ::testing::Test {
protected:
    // Runs before each test body, so scenes built there find the root, model and context in place.
    // Each test gets a new fixture, which is why one may destroy a node or set ScreenFlipped
    // without affecting the next.
    void SetUp() override {
        root = platform::SceneLoader::load(QStringLiteral("vy_zev"));
        SceneObjects::SetRoot(root.get());
        context.Model = &model;
        Context::instance = &context;
    }
    // The fixture's members are destroyed only after TearDown, so the root is cleared while its
    // tree still exists.
    void TearDown() override { SceneObjects::SetRoot(nullptr); }

    std::unique_ptr<platform::Node> root;
    AppModel model;
    Context context;
};

TEST_F(HorizontalScenes, MeasurementSceneListsEveryDistanceWithTheSpacerShaftRepeats) {
    MeasurementScene scene({}, {});
    EXPECT_EQ(scene.GetPerspectives().size(), 16);
    // Indexes 6 and 7 hold the same objects as the named S-M and C-M members, so an index leads to
    // one viewpoint but a viewpoint can have several indexes.
    EXPECT_EQ(scene.GetPerspectiveAtIndex(6), scene.StationaryToMovable);
    EXPECT_EQ(scene.GetPerspectiveAtIndex(7), scene.CenterToMovable);
    EXPECT_EQ(scene.GetTransitions().size(), 15u);
    // Moving on from C-M goes to M-F (the later places of C-M are never current).
    scene.SetCurrentPerspective(scene.CenterToMovable);
    EXPECT_EQ(scene.GetNextPerspective(), scene.MovableToFoot);
    EXPECT_EQ(scene.FindTransition(scene.StationaryToMovable, scene.CenterToMovable),
              scene.GetTransitions().front());
}

TEST_F(HorizontalScenes, TheKeypadMovesTheMeasurementSceneByViewpointNames) {
    const std::shared_ptr<IMeasurementScene> made = MeasurementScene::Make({}, {});
    // The cast reaches the concrete scene, so that names set through the interface can be compared
    // with the objects the scene holds.
    auto* scene = dynamic_cast<MeasurementScene*>(made->Scene().get());
    ASSERT_TRUE(scene);
    EXPECT_EQ(made->CurrentPerspectiveName(), QStringLiteral("StationaryToMovable"));
    made->GoToPerspective(QStringLiteral("CenterToMovable"));
    EXPECT_EQ(scene->GetCurrentPerspective(), scene->CenterToMovable);
    // The spacer-shaft viewpoints answer to the S-M and C-M names.
    made->SetCurrentPerspective(QStringLiteral("SpacerShaft"));
    EXPECT_EQ(made->CurrentPerspectiveName(), QStringLiteral("StationaryToMovable"));
    // An unknown name is expected to leave no current viewpoint: the name reads back empty instead
    // of staying at StationaryToMovable.
    made->SetCurrentPerspective(QStringLiteral("NoSuchView"));
    EXPECT_EQ(made->CurrentPerspectiveName(), QString());
}

TEST_F(HorizontalScenes, MeasurementSceneRebuildsItsMovesForTheTurnedScreen) {
    // Removing one unturned move before construction shows that a missing node is logged and left
    // out, giving 14 moves instead of 15.
    SceneObjects::Find(u"Transitions/Measurement/Config_C2M")->destroy();
    platform::LogCapture log;
    MeasurementScene scene({}, {});
    EXPECT_TRUE(log.contains(QStringLiteral("Config_C2M is null")));
    EXPECT_EQ(scene.GetTransitions().size(), 14u);

    // The turned group is intact, so the rebuild gives 15. Had the new moves been appended to the
    // old ones, the count would be 29.
    scene.InitializeTransitions(QStringLiteral("Measurement_Flipped"));
    ASSERT_EQ(scene.GetTransitions().size(), 15u);
    for (const TransitionPtr& t : scene.GetTransitions()) {
        // Objects are compared, not names, because both groups use the same names. The search is
        // recursive, so it also reaches the moves nested under MultipleFeet.
        bool underFlipped = false;
        for (platform::Node* n : SceneObjects::Find(u"Transitions/Measurement_Flipped")
                                     ->findChildren<platform::Node*>())
            underFlipped = underFlipped || SceneObjects::TransitionOf(n) == t;
        EXPECT_TRUE(underFlipped);
    }
    // Built on a turned screen, it starts with the turned moves.
    model.ScreenFlipped = true;
    // ScreenFlipped has to be set before this line, because the constructor chooses the group.
    // Equal lists mean the same transitions in the same order as the explicit rebuild gave.
    MeasurementScene turned({}, {});
    EXPECT_EQ(turned.GetTransitions(), scene.GetTransitions());
}

TEST_F(HorizontalScenes, SoftfootSceneTellsFeetFromTheOverview) {
    SoftfootScene scene({}, {});
    EXPECT_EQ(scene.GetTransitions().size(), 11u);
    EXPECT_TRUE(scene.IsFeetPerspective());
    scene.GoToPerspective(WorkflowScene::PerspectiveAt(u"SoftFootTargets/OV"));
    EXPECT_TRUE(scene.IsOverviewPerspective());
    EXPECT_FALSE(scene.IsFeetPerspective());
}

TEST_F(HorizontalScenes, SharedObjectsGiveSharedPerspectives) {
    MeasurementScene measurement({}, {});
    TargetValuesFeetScene feet({}, {});
    // Compares pointers: both scenes must receive the very same object, and a second one with
    // equal contents would fail.
    EXPECT_EQ(feet.Main, measurement.FootStationaryToFoot);

    FeetLockShimsScene shims({}, {});
    ASSERT_TRUE(shims.Overview);
    EXPECT_EQ(SceneObjects::NameOf(shims.Overview.get()), QStringLiteral("Overview"));
}

TEST_F(HorizontalScenes, ReviewSceneStartsAtItsOwnViewpointAndReportsEveryArrival) {
    ReviewScene scene({}, {});
    ASSERT_EQ(scene.GetPerspectives().size(), 2);
    EXPECT_EQ(scene.GetCurrentPerspective(), scene.ProgramStart);
    EXPECT_EQ(SceneObjects::NameOf(scene.ProgramStart.get()), QStringLiteral("ProgramStart"));
    // Unlike the packaged viewpoints checked above, this one has no look-at target, so code that
    // reads CameraTarget must allow for null.
    EXPECT_EQ(scene.ProgramStart->CameraTarget, nullptr);

    // A spy records only signals sent after its construction, so it comes before EnterScene.
    // Entering gives the first arrival and the direct call the second.
    QSignalSpy arrived(&model, &AppModel::OnTransitionComplete);
    scene.EnterScene(nullptr);
    scene.OnTransitionComplete();  // already Active: still reported
    ASSERT_EQ(arrived.count(), 2);
    EXPECT_EQ(arrived.first().first().value<IScene*>(), &scene);
}

}  // namespace
