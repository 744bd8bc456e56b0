// The multiple-feet overlay of the live screen: the group for the pair count, plane and
// orientation, each pair's text and arrow from scripted live values, the menu, the
// spacings' round trip through the real commands, and closing back to the live screen.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/dispatch/CommandData.h"
#include "core/sensors/SensorImpl.h"
#include "platform/FrameLoop.h"
#include "platform/SceneLoader.h"
#include "storage/MachineListController.h"
#include "tests/support/AllNavigators.h"
#include "view/Cameras.h"
#include "view/SceneObjects.h"
#include "view/ViewComposition.h"
#include "view/components/ResultErrorBox.h"
#include "view/settings/SettingsButtonRequests.h"
#include "zev/AlignmentController.h"
#include "zev/ConfigurationController.h"
#include "zev/FlipScreenButtonController.h"
#include "zev/MotorAnimationHandlerScript.h"
#include "zev/MultipleFeetAlignementHandlerScript.h"
#include "zev/ReviewController.h"
#include "zev/SampleViewController.h"
#include "zev/ViewController.h"
#include "zev/ZevWorkflowScreens.h"

namespace {

using ZEV::AlignmentController;
using Overlay = ZEV::MultipleFeetAlignementHandlerScript;
using V = AppModel::ViewId;
using ID = Actions::ID;

// Stands in for the owner of the settings button and keeps one entry for each requester that wants
// it hidden. The button counts as hidden until the last of them takes its request back.
struct Settings : SettingsButtonRequests {
    void HideSettingsButton(const void* requester, bool hide) override {
        // The requester's old entry goes first, whichever way the call asks. Two hide calls in a
        // row from one requester therefore leave one entry, and a single show call clears it.
        std::erase(by, requester);
        if (hide)
            by.push_back(requester);
    }
    bool hidden() const { return !by.empty(); }
    std::vector<const void*> by;
};

// Runs the live screen with its real controllers and scripted readings. The members refer to one
// another, so their declaration order matters: scene needs dims, live needs scene, motor, values
// and feet, and screens needs live, sample, configuration and machineList. The constructor body
// runs once they all exist, which is why it can already hand screens to the context.
struct MultipleFeet : ::testing::Test {
    MultipleFeet() {
        Navigators::RegisterAll();
        scene.context.SetViews(&views);
        scene.context.SetWorkflowScreens(&screens);
        scene.Start();
        views.Start();
        model().SetUnitSystem(UnitSystem::METRIC);
        // Without a laser hit the overlay shows dashes in place of values, so the tests start with
        // one and the dashed case switches it off itself.
        model().SetLaserHit(true);
        // The plane shown is the user's: no inclinometer picks it.
        model().SetUseInclinometerWithoutNotify(false, true);
        live.SetSettingsButton(&settings);
        live.InitializeScene();
        live.Start();
    }
    // The live screen's own readings: default values and a fixed rotation. The rotation equals the
    // one in Feet, so the screen and its overlay agree on how the unit stands.
    struct Values : AlignmentController::Live {
        AlignmentController::Values Read(AppModel*, bool) const override { return {}; }
        float Rotation() const override { return -90; }
    };
    // The overlay's readings as the test sets them.
    struct Feet : Overlay::Live {
        // The index runs from 0 to the pair count less one, and at() throws beyond the end. A test
        // that replaces the list must give at least as many values as the pairs it opens.
        float Foot(int k) const override { return feet.at(size_t(k)); }
        // Returns a level for both planes at once: x is used on the horizontal plane and y on the
        // vertical one. The second argument makes no difference here.
        Vector2Int Arrow(bool rear, bool) const override { return rear ? rearArrow : frontArrow; }
        float Rotation() const override { return -90; }
        std::vector<float> feet{0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
        Vector2Int frontArrow{0, 0}, rearArrow{0, 0};
    };
    AppModel& model() { return scene.model; }
    Overlay& overlay() { return live.multiFeetHandler(); }
    // The previous view is set first, so that anything reacting to the view change already finds
    // the shims as the screen it came from.
    void onAlignment() {
        model().SetPreviousView(V::SHIMS);
        model().SetActiveView(V::ALIGNMENT);
    }
    // Shows the result for a pair count on the live screen.
    void open(int pairs) {
        onAlignment();
        // The count has to be in place before the opening call, which picks the group and the
        // number of rows from it.
        model().MultiFeetAmount = pairs;
        overlay().OpenMultipleFeetResult();
    }
    QStringList texts() {
        QStringList all;
        for (const auto& foot : overlay().feet()->Feet())
            all << foot.text;
        return all;
    }
    // One arrow index per pair, in the same order as texts(). An index of -1 means that the pair
    // has no arrow.
    std::vector<int> arrows() {
        std::vector<int> all;
        for (const auto& foot : overlay().feet()->Feet())
            all.push_back(foot.arrow);
        return all;
    }

    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    ZEV::ViewController views{&dims, {}};
    MotorAnimationHandlerScript motor{&scene.model, nullptr};
    Values values;
    Feet feet;
    Settings settings;
    // Takes two sources of readings: values for the screen itself and, as the last argument, feet
    // for the overlay.
    AlignmentController live{&scene.model, &motor,  values,  nullptr,
                             nullptr,      nullptr, nullptr, feet};
    MachineListController machineList{MachineListController::Parts{&scene.model, &dims}};
    SampleViewController sample{&scene.model};
    ConfigurationController configuration{&scene.model, &dims};
    ZevWorkflowScreens screens{sample, live, configuration, machineList};
};

}  // namespace

TEST_F(MultipleFeet, TheGroupFollowsTheCountThePlaneAndTheOrientation) {
    struct Case {
        int pairs;
        bool flipped, vertical;
        const char* group;
    };
    // The name is built from three choices. "Flipped" appears on the turned screen, "Horizontal"
    // only when that turned screen also shows the horizontal plane, and the pair count ends it: 4,
    // flipped, not vertical gives MultipleFeetResultFlippedArrowsHorizontal4. Unflipped, the plane
    // leaves no trace in the name. Two pairs have no group.
    const Case cases[] = {
        {3, false, false, "MultipleFeetResultArrows3"},
        {4, false, true, "MultipleFeetResultArrows4"},
        {5, false, false, "MultipleFeetResultArrows5"},
        {3, true, true, "MultipleFeetResultFlippedArrows3"},
        {5, true, true, "MultipleFeetResultFlippedArrows5"},
        {4, true, false, "MultipleFeetResultFlippedArrowsHorizontal4"},
        {3, true, false, "MultipleFeetResultFlippedArrowsHorizontal3"},
        {2, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        onAlignment();
        model().ScreenFlipped = c.flipped;
        model().isVertical = c.vertical;
        model().MultiFeetAmount = c.pairs;
        // The overlay is not closed between cases, so this also checks that opening it again
        // replaces the group of the case before.
        overlay().OpenMultipleFeetResult();
        EXPECT_EQ(overlay().group(), QLatin1String(c.group));
        // For the empty name the first character is the terminating zero, so two pairs expect no
        // rows, although the overlay still counts as showing.
        EXPECT_EQ(overlay().feet()->rowCount(), c.group[0] ? c.pairs : 0);
        EXPECT_TRUE(overlay().ShowingMultipleFeetResult());
        EXPECT_FALSE(live.isShown(QStringLiteral("RegularUIHolder")));
        // The overlay's boxes of the plane and orientation shown, and no others.
        for (const QString& name : Overlay::BoxNames()) {
            // A box must pass all three tests. HorizontalOffsetMultiFoot, for example, is wanted
            // only in the unflipped horizontal cases, while a name with "SS" is wanted in none.
            const bool want = !name.contains(QLatin1String("SS")) &&
                              name.startsWith(QLatin1String("Vertical")) == c.vertical &&
                              name.contains(QLatin1String("Flipped")) == c.flipped;
            EXPECT_EQ(overlay().box(name)->shown(), want) << name.toStdString();
        }
    }
}

// Front level for the first two pairs, the rear one beyond; a level points the way its
// pair's own value does, so a zero value turns it round; a spacing not entered gives "?".
TEST_F(MultipleFeet, EachPairShowsItsValueAndAnArrowOfItsOwnSign) {
    // Levels 1, 2, 3 give the arrow indices 0, 1, 2, and -1, -2 give 3, 4. The first pair has
    // level 2 and a positive value, so index 1; the second has the same level and a negative
    // value, so -2 and index 4.
    feet.frontArrow = {2, -1};
    feet.rearArrow = {-3, 1};
    feet.feet = {0.5f, -0.2f, 0.3f, 0.0f, NAN};
    open(5);
    // A value other than zero carries its sign, plus included, while zero has none.
    EXPECT_EQ(texts(), (QStringList{"+0.50", "-0.20", "+0.30", "0.00", "?"}));
    // +2, -2, +3, +3 (zero negates -3), none.
    EXPECT_EQ(arrows(), (std::vector<int>{1, 4, 2, 2, -1}));
    EXPECT_EQ(overlay().fontSize(), 35);

    // The vertical plane takes the levels' y components.
    model().isVertical = true;
    overlay().OpenMultipleFeetResult();
    // Front level -1 and rear level 1 now count. The values 0.5 and -0.2 turn the front one into
    // +1 and -1, indices 0 and 3; 0.3 keeps the rear one at +1, index 0, and zero negates it to
    // -1, index 3.
    EXPECT_EQ(arrows(), (std::vector<int>{0, 3, 0, 3, -1}));

    // A text of six characters makes every text smaller.
    feet.feet = {10.0f, 0.1f, 0.2f, 0.3f, 0.4f};
    // The scripted readings changed without any signal, so the overlay has to be told to read them
    // again.
    overlay().Refresh();
    EXPECT_EQ(texts().first(), "+10.00");
    EXPECT_EQ(overlay().fontSize(), 29);
}

TEST_F(MultipleFeet, WithoutALaserHitEveryTextIsDashedAtFullSize) {
    // Levels and values are chosen to show up if they leaked through: level 3 would give an arrow,
    // and 100 would give a text long enough to shrink the font.
    feet.frontArrow = {3, 3};
    feet.rearArrow = {3, 3};
    feet.feet = {100.0f, 200.0f, 300.0f, 0, 0};
    model().SetLaserHit(false);
    open(3);
    EXPECT_EQ(texts(), QStringList(3, Overlay::dashes));
    EXPECT_EQ(arrows(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(overlay().fontSize(), 35);
}

TEST_F(MultipleFeet, TheValuesFollowTheReadings) {
    open(4);
    EXPECT_EQ(texts().at(3), "+0.80");
    feet.feet[3] = -1.25f;
    // Changing the scripted value alone tells nobody. The sensor's change makes the overlay read
    // again; the 0.3 itself never reaches the texts, since Feet answers from its own list.
    model().SensorDataM()->SetCurrentY(0.3f);
    EXPECT_EQ(texts().at(3), "-1.25");
}

TEST_F(MultipleFeet, TheMenuPicksThePairsAndGoesToTheFirstSpacing) {
    struct Case {
        std::vector<int> on;
        int pairs;
    };
    // Toggle i stands for i + 3 pairs. With none on the count is 2, and with the second and third
    // both on the second decides, giving 4.
    const Case cases[] = {{{}, 2}, {{0}, 3}, {{1}, 4}, {{2}, 5}, {{1, 2}, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        onAlignment();
        live.OpenMultipleFeet();
        EXPECT_TRUE(live.isShown(QStringLiteral("multipleFeetMenu")));
        EXPECT_TRUE(settings.hidden());
        // Every toggle is set, off as well as on, so that one left on by the previous case cannot
        // decide this one.
        for (int i = 0; i < 3; ++i)
            overlay().SetToggle(i, std::find(c.on.begin(), c.on.end(), i) != c.on.end());
        overlay().CloseMultipleFeet();
        EXPECT_EQ(model().MultiFeetAmount, c.pairs);
        EXPECT_EQ(model().activeView(), V::MultiFeet1);
        EXPECT_EQ(model().previousView(), V::M2_F);
        EXPECT_TRUE(model().returnToAlignementFromNumpad);
        EXPECT_FALSE(live.isShown(QStringLiteral("multipleFeetMenu")));
        EXPECT_FALSE(settings.hidden());
    }
    // The machine numbers do not rise with the pair count, so they cannot be worked out from it by
    // adding an offset.
    EXPECT_EQ(Overlay::MachineFor(2), 3);
    EXPECT_EQ(Overlay::MachineFor(3), 5);
    EXPECT_EQ(Overlay::MachineFor(4), 6);
    EXPECT_EQ(Overlay::MachineFor(5), 1);
}

// Four pairs ask three spacings; the last one opens the result over the live screen.
TEST_F(MultipleFeet, TheSpacingsLeadBackToTheResult) {
    onAlignment();
    live.OpenMultipleFeet();
    overlay().SetToggle(1, true);
    overlay().CloseMultipleFeet();
    // The result must stay closed before each entry, so only the third confirmation may open it.
    // The spacings are stored in the order typed, which puts 400 in the third.
    for (const char* spacing : {"300", "250", "400"}) {
        ASSERT_FALSE(overlay().ShowingMultipleFeetResult());
        model().SetCurrentNumpadInput(QString::fromLatin1(spacing));
        Context::DoAction(ID::ConfirmNumpad);
    }
    EXPECT_EQ(model().activeView(), V::ALIGNMENT);
    EXPECT_EQ(dims.MultiFeet3(), 400.0f);
    EXPECT_TRUE(overlay().ShowingMultipleFeetResult());
    EXPECT_EQ(overlay().group(), "MultipleFeetResultArrows4");
    // The menu took back its request when it closed, so the button is hidden here on behalf of the
    // result.
    EXPECT_TRUE(settings.hidden());
}

TEST_F(MultipleFeet, FromShimsWithThreePairsTheLiveScreenOpensTheResult) {
    model().MultiFeetAmount = 3;
    model().SetActiveView(V::SHIMS);
    // Nothing opens the overlay by hand here: arriving on the live screen with more than two pairs
    // is enough.
    Context::DoAction(ID::NextView, QString());
    EXPECT_EQ(model().activeView(), V::ALIGNMENT);
    EXPECT_TRUE(overlay().ShowingMultipleFeetResult());
    EXPECT_EQ(overlay().group(), "MultipleFeetResultArrows3");
}

TEST_F(MultipleFeet, ClosingGivesTheLiveScreenBackWithItsDualView) {
    // Two-axis values: a unit that streams X, a method that calculates with the
    // inclinometers, the unit where it stood at the last point.
    model().SetDiscoveredSensors(
        {std::make_shared<SensorImpl>(QStringLiteral("QX-M9-10009"), 1, DeviceType::M,
                                      SensorStatus::SELECTED | SensorStatus::CONNECTED)});
    auto method = std::make_shared<MeasurementMethod>();
    method->Type = MeasurementMethod::MethodType::TRIPOINT;
    method->UseInclinometersForCalculations = true;
    model().SetMeasurementMethod(method);
    auto last = std::make_shared<Measurement>();
    last->MR = -90;
    model().SetMeasurementPoints(
        {std::make_shared<Measurement>(), std::make_shared<Measurement>(), last});
    model().SensorDataM()->SetCurrentR(-90);
    onAlignment();
    live.OnDualViewButtonPressed();
    ASSERT_TRUE(live.isDualViewActive());
    // Opening the menu switches the dual view off but remembers that it was on. Closing the
    // result, or going back from the menu, restores it from that.
    live.OpenMultipleFeet();
    EXPECT_FALSE(live.isDualViewActive());
    overlay().SetToggle(0, true);
    overlay().CloseMultipleFeet();
    // Opens the result directly instead of typing the spacings; the remembered dual view has to
    // survive this.
    open(3);
    overlay().CloseMultipleFeetResult();
    EXPECT_TRUE(live.isDualViewActive());
    EXPECT_FALSE(overlay().ShowingMultipleFeetResult());
    EXPECT_TRUE(live.isShown(QStringLiteral("RegularUIHolder")));
    EXPECT_FALSE(overlay().isShown(QStringLiteral("MultipleFeetResult")));
    EXPECT_EQ(model().MultiFeetAmount, 2);
    EXPECT_FALSE(settings.hidden());

    // Back from the menu: on again only if it was on when the menu opened.
    live.OpenMultipleFeet();
    live.OnMultiFeetBackButtonPressed();
    EXPECT_TRUE(live.isDualViewActive());
    // Switched off by the user before the menu opens, the dual view must stay off after it, even
    // though the round before had restored it.
    live.OnDualViewButtonPressed();
    ASSERT_FALSE(live.isDualViewActive());
    live.OpenMultipleFeet();
    live.OnMultiFeetBackButtonPressed();
    EXPECT_FALSE(live.isDualViewActive());
    EXPECT_FALSE(settings.hidden());
}

TEST_F(MultipleFeet, TheOverlaysBoxesShowTheLiveScreensValues) {
    open(3);
    ResultErrorBox from;
    from.SetText(QStringLiteral("0.12"));
    from.Eval(2);
    // The overlay's box is found from the live box's name and the flipped flag, and the endings
    // differ: HorizontalOffset becomes HorizontalOffsetMultiFoot, VerticalAngle1SS flipped becomes
    // VerticalAngle1SSFlippedMultiFeet. The second is filled although the screen is not flipped.
    overlay().Mirror(QStringLiteral("HorizontalOffset"), false, from);
    overlay().Mirror(QStringLiteral("VerticalAngle1SS"), true, from);
    EXPECT_EQ(overlay().box(QStringLiteral("HorizontalOffsetMultiFoot"))->text(), "0.12");
    EXPECT_EQ(overlay().box(QStringLiteral("HorizontalOffsetMultiFoot"))->band(), "OneTol");
    EXPECT_EQ(overlay().box(QStringLiteral("VerticalAngle1SSFlippedMultiFeet"))->text(), "0.12");
    // Dashing the live screen must reach the overlay too and clear the band, or an old tolerance
    // colour would stay behind the dashes.
    live.SetAllDashed();
    EXPECT_EQ(overlay().box(QStringLiteral("HorizontalOffsetMultiFoot"))->text(), Overlay::dashes);
    EXPECT_TRUE(overlay().box(QStringLiteral("HorizontalOffsetMultiFoot"))->band().isEmpty());
}

// The flip button waits for the menu: a popup closing behind it brings it back only
// once the menu is gone.
TEST_F(MultipleFeet, TheFlipButtonStaysAwayWhileTheMenuIsOpen) {
    ReviewController review{&scene.model, &dims};
    review.Start();
    ZEV::FlipScreenButtonController flip{&scene.model, review, live, nullptr, nullptr};
    onAlignment();
    Q_EMIT model().OnActivePopupsChanged(false);
    ASSERT_TRUE(flip.flipScreenButton());
    live.OpenMultipleFeet();
    Q_EMIT model().OnActivePopupsChanged(false);
    // The live screen's own flag for the button stays on; it is the flip controller that holds the
    // button back while the menu is open.
    EXPECT_TRUE(live.isShown(QStringLiteral("FlipScreenButton")));
    EXPECT_FALSE(flip.flipScreenButton());
    live.OnMultiFeetBackButtonPressed();
    Q_EMIT model().OnActivePopupsChanged(false);
    EXPECT_TRUE(flip.flipScreenButton());
}

namespace {

// The overlay seen through the packaged scene's alignment camera, on the fixed-step clock.
struct MultipleFeetCamera : MultipleFeet {
    MultipleFeetCamera() {
        root = platform::SceneLoader::load(QStringLiteral("vy_zev"));
        SceneObjects::SetRoot(root.get());
        ViewComposition::BindCameras(rig, root.get());
        live.SetCameras(&rig);
        live.SetCameraPaths(AlignmentController::CameraPaths::FromScene(root.get()));
        points = Overlay::CameraPoints::FromScene(root.get());
        overlay().SetCameraPoints(points);
    }
    // This body runs before the members are destroyed, so the global root is cleared while the
    // node tree still exists and never points to a freed one.
    ~MultipleFeetCamera() override { SceneObjects::SetRoot(nullptr); }
    void step(int count) {
        for (int i = 0; i < count; ++i)
            platform::FrameLoop::instance().tick(platform::FrameLoop::kFixedDeltaTime);
    }
    QVector3D eye() { return rig.AlignmentTweenCameraPerspective->position(); }
    std::unique_ptr<platform::Node> root;
    Cameras rig;
    Overlay::CameraPoints points;
};

// Positions come from float arithmetic along a path, so they are compared within a thousandth of a
// unit.
bool near(const QVector3D& a, const QVector3D& b) {
    return (a - b).length() < 1e-3f;
}

}  // namespace

// At rest over the longer machine; the other plane in half a second along the overlay's
// own path; a flip in two seconds round it with the overlay hidden until it ends.
TEST_F(MultipleFeetCamera, TheCameraMovesOnTheOverlaysOwnPaths) {
    // The overlay must be open before the start position is set, or the camera would rest at the
    // live screen's own place.
    open(4);
    live.SetAlignmentCameraStartPos();
    EXPECT_TRUE(near(eye(), points.MultipleFeetResultCameraPos));

    live.OnFlipViewButtonPressed();
    ASSERT_TRUE(live.TweenInProgress());
    // Half a second ends between the 24th and the 26th tick, so the move is caught just before and
    // just after its end.
    step(24);
    EXPECT_TRUE(live.TweenInProgress());
    step(2);
    EXPECT_FALSE(live.TweenInProgress());
    EXPECT_TRUE(
        near(eye(), points.AlignementTopToSideMultiFootResultTransitionSpline.positionAt(1)));
    EXPECT_TRUE(overlay().isShown(QStringLiteral("MultipleFeetResult")));
    EXPECT_EQ(overlay().group(), "MultipleFeetResultArrows4");

    model().ScreenFlipped = true;
    live.ScreenFlip();
    ASSERT_TRUE(live.FlippedTransitionTriggered());
    // About halfway through the two seconds. The further 52 ticks make 102 in all, just past the
    // end.
    step(50);
    EXPECT_FALSE(overlay().isShown(QStringLiteral("MultipleFeetResult")));
    EXPECT_FALSE(near(eye(), points.MultipleFeetResultVerticalCameraPos));
    step(52);
    EXPECT_FALSE(live.TweenInProgress());
    EXPECT_TRUE(overlay().isShown(QStringLiteral("MultipleFeetResult")));
    EXPECT_TRUE(near(
        eye(),
        points.AlignementSideToSideFlippedFlippedMultiFootResultTransitionSpline.positionAt(1)));
    // The name lacks "Horizontal", which shows that the flip kept the vertical plane chosen by the
    // move before it.
    EXPECT_EQ(overlay().group(), "MultipleFeetResultFlippedArrows4");

    // Closed, the camera rests on the live screen's own place again.
    overlay().CloseMultipleFeetResult();
    EXPECT_FALSE(near(
        eye(),
        points.AlignementSideToSideFlippedFlippedMultiFootResultTransitionSpline.positionAt(1)));
}
