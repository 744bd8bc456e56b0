/*
 * Drives the live value boxes, stop signs, logos and hit panel through the shared model and checks
 * the texts and visibility they end up with. A reading goes in by way of the static ScreenFilter
 * queues and the laser flags, and a SensorData signal then makes the widgets take it up, so the
 * queues have to be filled before the signal is raised. The queues outlive a single test. Scene
 * and view are set on the model in the same manner, with small tables listing the combinations
 * that show or hide a widget.
 */
#include "view/widgets/StopSigns.h"
#include "zev/widgets/SensorHitDisplayController.h"
#include "zev/widgets/ValueSigns.h"
#include "zev/widgets/ZevLogo.h"
#include "zev/widgets/ZevWidgetScenes.h"

#include <cmath>

#include "calc/Measurement.h"
#include "core/dispatch/NullScene.h"
#include "core/live/ScreenFilter.h"
#include "core/model/SensorData.h"
#include "core/sensors/SensorImpl.h"
#include "tests/view/ViewFixture.h"
#include "units/SensorList.h"
#include "view/scenes/ReviewScene.h"
#include "view/scenes/SampleScene.h"
#include "zev/scenes/SoftfootScene.h"
#include "zev/scenes/ZevScenes.h"

using Calculators::ScreenFilter;
using ViewControllers::Widgets::StopSigns;
using ViewId = AppModel::ViewId;

namespace {

// Builds a scene of any of the types used here and puts it in the Active state, or leaves it
// Entering for tests of a scene that is not ready yet.
template <class S>
std::shared_ptr<S> readyScene(bool ready = true) {
    std::shared_ptr<S> scene;
    // The choice is made at compile time because the branch not taken would not compile for the
    // type: some scenes have no default constructor and want a curve and a callback.
    if constexpr (std::is_default_constructible_v<S>)
        scene = std::make_shared<S>();
    else
        scene = std::make_shared<S>(platform::AnimationCurve{}, [] {});
    scene->SetSceneState(ready ? SceneState::Active : SceneState::Entering);
    return scene;
}

std::shared_ptr<SampleScene> readySampleScene() {
    return readyScene<SampleScene>();
}

class LiveValues : public viewtest::RecordedScene {
protected:
    void SetUp() override {
        // The base has to be set up first, as the model and the methods come from it. Method and
        // units are in place before the signs start.
        RecordedScene::SetUp();
        model().SetMeasurementMethod(methods.get(QStringLiteral("TriPoint")));
        connectUnits(QStringLiteral("QX-M7-10007"));
        signs = std::make_unique<ZEV::Widgets::ValueSigns>(&model());
        signs->Start();
    }

    // M comes first in the list, so first() is the M unit in the disconnect tests. Its name
    // matters: in the vibration test the name decides whether samples are averaged.
    void connectUnits(const QString& mName) {
        const SensorStatus on = SensorStatus::SELECTED | SensorStatus::CONNECTED;
        model().SetDiscoveredSensors(
            {std::make_shared<SensorImpl>(mName, 2, DeviceType::M, on),
             std::make_shared<SensorImpl>(QStringLiteral("QX-S7-11007"), 1, DeviceType::S, on)});
    }

    // Fills every queue with one value per unit and axis and announces the readings.
    void read(float my, float mx, float sy, float sx, float r = 10) {
        // Ten equal samples make the shown value the same however many of them the filter takes
        // and whether it averages them or not.
        ScreenFilter::myFilterQueue() = QList<float>(10, my);
        ScreenFilter::mxFilterQueue() = QList<float>(10, mx);
        ScreenFilter::syFilterQueue() = QList<float>(10, sy);
        ScreenFilter::sxFilterQueue() = QList<float>(10, sx);
        ScreenFilter::mrFilterQueue() = QList<float>(10, r);
        ScreenFilter::srFilterQueue() = QList<float>(10, r);
        // A miss turns the positions into dashes, so both hits are set on every reading. This also
        // undoes a miss left by an earlier step.
        model().SetLaserHitM(true);
        model().SetLaserHitS(true);
        // The signals carry 0, yet the boxes show the queue's values: the signal says that there
        // is something new, not what it is.
        for (SensorData* d : {model().SensorDataM(), model().SensorDataS()}) {
            d->SetCurrentR(r);
            emit d->OnYChanged(0);
            emit d->OnXChanged(0);
        }
    }

    std::unique_ptr<ZEV::Widgets::ValueSigns> signs;
};

}  // namespace

TEST_F(LiveValues, BoxesDashWithoutAReadingAndAMissDashesOnlyThatUnitsPositions) {
    // No reading has been made yet, so the boxes hold dashes and not a zero that could pass for a
    // measurement.
    EXPECT_EQ(signs->valueMY(), "---");
    EXPECT_EQ(signs->angleS(), "---");
    read(0.12f, -0.3f, 1.21f, 0.05f);
    EXPECT_EQ(signs->valueMY(), "+0.12");
    EXPECT_EQ(signs->valueMX(), "-0.30");
    EXPECT_EQ(signs->angleM(), "+10.0°");

    // No signal follows: the change of the flag alone must dash M's two positions, while S keeps
    // its own.
    model().SetLaserHitM(false);
    EXPECT_EQ(signs->valueMY(), "---");
    EXPECT_EQ(signs->valueMX(), "---");
    EXPECT_EQ(signs->valueSY(), "+1.21");
    EXPECT_EQ(signs->valueSX(), "+0.05");
}

TEST_F(LiveValues, TheSamplingSceneReadsRelativeToTheFirstPoint) {
    // The point holds MY 0.4, SY 1.0, the angle -90, then MX 0.2 and SX 0.0. The readings below
    // repeat these values, so each difference is 0.
    SetMeasurementPoint(0, {0.4f, 1.0f, -90.0f, 0.2f, 0.0f});
    read(0.4f, 0.2f, 1.0f, 0.0f);
    EXPECT_EQ(signs->valueMY(), "+0.40");  // not yet on the sampling scene

    // It takes the sampling scene together with a current point to make readings relative. The
    // same reading showed +0.40 before, and 0.4 - 0.4 now gives 0.00, written without a sign.
    model().SetActiveScene(readySampleScene());
    model().SetCurrentMeasurementPointIndex(0);
    read(0.4f, 0.2f, 1.0f, 0.0f);
    EXPECT_EQ(signs->valueMY(), "0.00");
    EXPECT_EQ(signs->valueMX(), "0.00");
    EXPECT_EQ(signs->valueSY(), "0.00");
}

TEST_F(LiveValues, VibrationModeOnANinthGenerationUnitAveragesEightSamples) {
    // The first eight average (4 x 0.1 + 4 x 0.5) / 8 = 0.30. The two nines are there to be left
    // out: with them the mean of ten would be 2.04. Without averaging the result is 0.10, with no
    // trace of the 0.5 samples.
    QList<float> samples = {0.1f, 0.1f, 0.1f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 9, 9};
    const auto readMY = [&] {
        ScreenFilter::myFilterQueue() = samples;
        model().SetLaserHitM(true);
        emit model().SensorDataM()->OnYChanged(0);
        return signs->valueMY();
    };
    // Both conditions are needed: each of the last two rows drops one of them, the mode or the
    // unit, and falls back to +0.10.
    const struct {
        const char* unit;
        bool vibration;
        const char* shown;
    } cases[] = {
        {"QX-M9-10009", true, "+0.30"},
        {"QX-M9-10009", false, "+0.10"},
        {"QX-M7-10007", true, "+0.10"},
    };
    for (const auto& c : cases) {
        connectUnits(QString::fromLatin1(c.unit));
        model().VibrationMode = c.vibration;
        EXPECT_EQ(readMY(), c.shown) << c.unit << " vibration " << c.vibration;
    }
}

TEST_F(LiveValues, ADisconnectOrTheInclinometerSwitchedOffDashes) {
    read(0.12f, -0.3f, 1.21f, 0.05f);
    // M is the unit that goes, but all six texts turn to dashes, S's included. A laser miss, in
    // contrast, leaves the other unit alone.
    emit SensorList::events().OnSensorDisconnected(model().DiscoveredSensors().first());
    for (const QString& text : {signs->valueMY(), signs->valueMX(), signs->valueSY(),
                                signs->valueSX(), signs->angleM(), signs->angleS()})
        EXPECT_EQ(text, "---");

    read(0.12f, -0.3f, 1.21f, 0.05f);
    model().SetUseInclinometer(false);
    EXPECT_EQ(signs->angleM(), "---");
    EXPECT_EQ(signs->angleS(), "---");
    // A rotation signal that still comes in must not bring the angle back while the inclinometer
    // is off. The positions do not depend on it and stay.
    emit model().SensorDataM()->OnRChanged(10);
    EXPECT_EQ(signs->angleM(), "---");
    EXPECT_EQ(signs->valueMY(), "+0.12");
}

TEST_F(LiveValues, AngleNeedsAConnectedUnitAndGuidingOnThePlainViews) {
    read(0, 0, 0, 0, 10);
    // With this method the same 10 degrees are dashed on the review view and shown on the start
    // view, so the method's guiding counts on some views only.
    model().SetMeasurementMethod(methods.get(QStringLiteral("ClockBasic")));
    model().SetActiveView(ViewId::REVIEW);
    emit model().SensorDataM()->OnRChanged(10);
    EXPECT_EQ(signs->angleM(), "---");
    model().SetActiveView(ViewId::START);
    emit model().SensorDataM()->OnRChanged(10);
    EXPECT_EQ(signs->angleM(), "+10.0°");

    // The filter queue still holds 10 degrees; without a unit in the list they must not be shown.
    model().SetDiscoveredSensors({});
    emit model().SensorDataM()->OnRChanged(10);
    EXPECT_EQ(signs->angleM(), "---");
}

TEST_F(LiveValues, ATurnedScreenShowsSUnderTheLeftLabelWhateverTheCalls) {
    read(0.12f, 0, 1.21f, 0);
    model().ScreenFlipped = true;
    // Twice: the side follows the flag, a second call never turns it back.
    signs->OnScreenFlip();
    signs->OnScreenFlip();
    EXPECT_EQ(signs->labelM(), "S");
    EXPECT_EQ(signs->labelS(), "M");
    // valueMY is the box on the left, not unit M: after the flip it holds S's 1.21. The reading
    // that follows must land on the changed sides as well.
    EXPECT_EQ(signs->valueMY(), "+1.21");
    EXPECT_EQ(signs->valueSY(), "+0.12");
    read(0.2f, 0, 1.3f, 0);
    EXPECT_EQ(signs->valueMY(), "+1.30");
}

TEST_F(LiveValues, TheBoxesShowOnTheirViewsOutsideTheMachineList) {
    const struct {
        ViewId view;
        bool machineList;
        bool shown;
    } cases[] = {
        {ViewId::START, false, true},
        {ViewId::REVIEW, false, true},
        {ViewId::DIALS12_OCLOCK, false, true},
        {ViewId::ALIGNMENT, false, true},
        {ViewId::FEET_LOCK_ADJUST, false, true},
        {ViewId::RESULT, false, false},
        {ViewId::S2_M, false, false},
        {ViewId::START, true, false},
    };
    for (const auto& c : cases) {
        // Both branches are converted to ScenePtr because the conditional operator needs one
        // common type, and the two calls return pointers to different scenes.
        model().SetActiveScene(c.machineList ? ScenePtr(readyScene<MachineListScene>())
                                             : ScenePtr(readyScene<ReviewScene>()));
        model().SetActiveView(c.view);
        EXPECT_EQ(signs->boxesVisible(), c.shown) << int(c.view) << " " << c.machineList;
    }
}

TEST_F(LiveValues, StopSignsFollowSceneViewAndLaser) {
    // Declared before the signs, which are handed its address and so must be destroyed first.
    const ZEV::Widgets::ZevWidgetScenes scenes;
    StopSigns stops(&model(), &scenes);
    stops.Start();
    // On the sampling scene with a dial view the laser decides: a hit hides the panel, a miss
    // shows it. The review scene shows it in spite of a hit, but not on the tolerance view or
    // while the scene is still entering.
    const struct {
        ScenePtr scene;
        ViewId view;
        bool hit;
        bool shown;
    } cases[] = {
        {nullptr, ViewId::START, false, false},
        {readyScene<ReviewScene>(), ViewId::REVIEW, true, true},
        {readyScene<ReviewScene>(), ViewId::TOLERANCE, false, false},
        {readyScene<ReviewScene>(false), ViewId::REVIEW, false, false},
        {readyScene<NullScene>(), ViewId::START, true, true},
        {readyScene<ZEV::AlignmentScene>(), ViewId::REVIEW, true, true},
        {readySampleScene(), ViewId::DIALS9_OCLOCK, true, false},
        {readySampleScene(), ViewId::DIALS9_OCLOCK, false, true},
        {readyScene<SoftfootScene>(), ViewId::SOFTFOOT, false, false},
        {readyScene<NullScene>(), ViewId::DIALS3_OCLOCK, false, true},
        {readyScene<ResultScene>(), ViewId::RESULT, false, false},
    };
    for (const auto& c : cases) {
        model().SetLaserHit(c.hit);
        model().SetActiveScene(c.scene);
        model().SetActiveView(c.view);
        EXPECT_EQ(stops.panelVisible(), c.shown) << int(c.view) << " hit " << c.hit;
    }
    model().SetLaserHitM(false);
    model().SetLaserHitS(true);
    EXPECT_FALSE(stops.greenM());
    EXPECT_TRUE(stops.greenS());
    // Only M missed. The green sign belongs to a side of the screen, so turning the screen swaps
    // the two.
    model().ScreenFlipped = true;
    stops.OnScreenFlip();
    EXPECT_TRUE(stops.greenM());
    EXPECT_FALSE(stops.greenS());
}

TEST_F(LiveValues, TheLogoGoesByExactSceneTypeOrView) {
    const ZEV::Widgets::ZevWidgetScenes scenes;
    ZevLogo zevLogo(&model(), &scenes);
    zevLogo.Start();
    ViewControllers::Widgets::Logo logo(&model(), &scenes);
    logo.Start();
    // Scene and view both count. The configuration view hides the logos on its own scene but not
    // on the alignment scene, and the two logos differ on the null scene and on the start view of
    // the coupling scene.
    const struct {
        ScenePtr scene;
        ViewId view;
        bool zevShown;
        bool shown;
    } cases[] = {
        {readyScene<ReviewScene>(), ViewId::S2_M, true, true},
        {readyScene<NullScene>(), ViewId::S2_M, false, true},
        // Derived from the null scene, but not the null scene itself.
        {readyScene<TargetValuesCouplingScene>(), ViewId::TV_COUPLING, false, false},
        {readyScene<TargetValuesCouplingScene>(), ViewId::START, true, false},
        {readyScene<ZEV::AlignmentScene>(), ViewId::CONFIGURATION, true, true},
        {readyScene<ConfigurationScene>(), ViewId::CONFIGURATION, false, false},
    };
    for (const auto& c : cases) {
        model().SetActiveScene(c.scene);
        model().SetActiveView(c.view);
        EXPECT_EQ(zevLogo.logoVisible(), c.zevShown) << int(c.view);
        EXPECT_EQ(logo.logoVisible(), c.shown) << int(c.view);
    }
}

TEST_F(LiveValues, TheHitPanelPlacesTheDotOnTheDetectorOnly) {
    ZEV::SensorHitDisplayController panel(&model());
    panel.SetEnabled(true);
    SensorData* m = model().SensorDataM();
    // The limit of 10 is exclusive on both axes and in both directions: 9.99 is on the detector,
    // 10 is not. A missing value hides the dot as well.
    const struct {
        float y, x;
        bool shown;
    } cases[] = {
        {2, 4, true}, {10, 0, false}, {0, -10, false}, {9.99f, -9.99f, true}, {NAN, 0, false}};
    for (const auto& c : cases) {
        m->SetCurrentYraw(c.y);
        m->SetCurrentXraw(c.x);
        emit m->OnXChanged(c.x);
        EXPECT_EQ(panel.dotMVisible(), c.shown) << c.y << " " << c.x;
    }
    m->SetCurrentYraw(2);
    m->SetCurrentXraw(4);
    emit m->OnXChanged(4);
    // Positions are scaled by 20, the full width from -10 to 10: 4 / 20 = 0.2, and 2 / 20 = 0.1
    // with the sign reversed, as y points down here.
    EXPECT_DOUBLE_EQ(panel.dotM().x(), 0.2);
    EXPECT_DOUBLE_EQ(panel.dotM().y(), -0.1);
    // S looks the other way.
    SensorData* s = model().SensorDataS();
    s->SetCurrentYraw(2);
    s->SetCurrentXraw(4);
    emit s->OnXChanged(4);
    EXPECT_DOUBLE_EQ(panel.dotS().x(), -0.2);
    EXPECT_DOUBLE_EQ(panel.dotS().y(), 0.1);

    ScreenFilter::mrFilterQueue() = QList<float>(10, 5);
    emit m->OnXChanged(4);
    EXPECT_EQ(panel.mrText(), "+5.0°");
    model().SetUseInclinometer(false);
    emit m->OnXChanged(4);
    // This panel keeps the degree sign behind the dashes, unlike the angle texts of the value
    // signs.
    EXPECT_EQ(panel.mrText(), "---°");

    m->SetCurrentY(2);
    emit m->OnXChanged(4);  // the panel follows the X readings, which come after Y
    EXPECT_EQ(panel.myText(), "+2.00");
    // Switched off, it no longer follows the units.
    panel.SetEnabled(false);
    // A disconnect reaches the panel no more, so the last text stays as it was.
    emit SensorList::events().OnSensorDisconnected(model().DiscoveredSensors().first());
    EXPECT_EQ(panel.myText(), "+2.00");
}
