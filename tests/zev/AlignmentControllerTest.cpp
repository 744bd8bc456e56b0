// The live alignment screen: boxes, foot texts, arrows and check mark from scripted live
// values at each M reading (missing values and a lost laser included), the plane
// decision, entry, the inclinometer switch and the two-axis warning.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/Feet.h"
#include "calc/SpacerShaft.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/live/Alignment.h"
#include "core/sensors/SensorImpl.h"
#include "platform/FrameLoop.h"
#include "platform/SceneLoader.h"
#include "storage/MachineListController.h"
#include "tests/core/LiveFixture.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/ClockCase.h"
#include "tests/zev/RecordingMotorPictures.h"
#include "view/Cameras.h"
#include "view/SceneObjects.h"
#include "view/ScreenGeometry.h"
#include "view/ViewComposition.h"
#include "view/effects/EngineSwitcherScript.h"
#include "zev/AlignmentController.h"
#include "zev/ConfigurationController.h"
#include "zev/MotorAnimationHandlerScript.h"
#include "zev/SampleViewController.h"
#include "zev/ShimsController.h"
#include "zev/ZevWorkflowScreens.h"

namespace {

using ZEV::AlignmentController;
using V = AppModel::ViewId;
using PopupState = AppModel::PopupState;
using T = MeasurementMethod::MethodType;

MethodPtr method(T type, bool guiding, bool calculations) {
    auto m = std::make_shared<MeasurementMethod>();
    m->Type = type;
    m->UseInclinometersForGuiding = guiding;
    m->UseInclinometersForCalculations = calculations;
    return m;
}

struct Live : ::testing::Test {
    Live() {
        Navigators::RegisterAll();
        scene.Start();
        scene.model.SetUnitSystem(UnitSystem::METRIC);
        scene.model.SetToleranceLevel(1);
        scene.model.SetMeasurementMethod(method(T::TRIPOINT, true, true));
        scene.model.SetUseInclinometerWithoutNotify(false, true);
        scene.model.SetLaserHit(true);
        // A unit that streams X, as two-axis values need.
        scene.model.SetDiscoveredSensors(
            {std::make_shared<SensorImpl>(QStringLiteral("QX-M9-10009"), 1, DeviceType::M,
                                          SensorStatus::SELECTED | SensorStatus::CONNECTED)});
        live.InitializeScene();
        live.Start();
    }
    // The live values as the test sets them.
    using Fixture = Live;
    struct Values : AlignmentController::Live {
        explicit Values(const Fixture* test) : test(test) {}
        AlignmentController::Values Read(AppModel*, bool) const override {
            return {test->angle, test->offset, test->a1,    test->a2,
                    test->f1,    test->f2,     test->front, test->rear};
        }
        float Rotation() const override { return test->rotation; }
        const Fixture* test;
    };
    AppModel& model() { return scene.model; }
    void enter(V from = V::SHIMS) {
        model().SetPreviousView(from);
        model().SetActiveView(V::ALIGNMENT);
    }
    // Lets the camera move that a change of plane started come to its end.
    void settle() {
        for (int i = 0; i < 200 && live.TweenInProgress(); ++i)
            platform::FrameLoop::instance().tick(platform::FrameLoop::kFixedDeltaTime);
    }
    // A reading of the M unit; pairs without X send only Y.
    void readY(float y = 0.1f) { model().SensorDataM()->SetCurrentY(y); }
    QString text(const QString& name) { return live.box(name)->text(); }
    QString band(const QString& name) { return live.box(name)->band(); }

    Vector2 angle{0, 0}, offset{0, 0}, f1{0, 0}, f2{0, 0}, a1{0, 0}, a2{0, 0};
    Vector2Int front{0, 0}, rear{0, 0};
    float rotation = -90;
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    MotorAnimationHandlerScript motor{&scene.model, nullptr};
    Values values{this};
    AlignmentController live{&scene.model, &motor, values};
};

TEST_F(Live, EveryMReadingFillsThePlaneShown) {
    enter();
    // Until the first reading nothing is known.
    EXPECT_EQ(text(QStringLiteral("HorizontalOffset")), AlignmentController::dashes);
    EXPECT_EQ(text(QStringLiteral("HorizontalFootFront")), AlignmentController::dashes);
    EXPECT_TRUE(live.box(QStringLiteral("HorizontalOffset"))->shown());
    EXPECT_FALSE(live.box(QStringLiteral("VerticalOffset"))->shown());
    EXPECT_FALSE(live.isShown(QStringLiteral("AlignmentFinishedCheckmark")));

    struct Case {
        const char* what;
        bool vertical;
        Vector2 offset, angle;
        const char* offsetText;
        const char* offsetBand;
        const char* angleText;
        const char* angleBand;
        bool check;
    };
    const float nan = NAN;
    const Case cases[] = {
        {"horizontal, one step out",
         false,
         {0.10f, 0.0f},
         {0.0005f, 0},
         "+0.10",
         "OneTol",
         "+0.05",
         "Within",
         false},
        {"horizontal, within",
         false,
         {-0.05f, 0},
         {-0.0005f, 0},
         "-0.05",
         "Within",
         "-0.05",
         "Within",
         true},
        {"vertical, within",
         true,
         {0, -0.05f},
         {0, -0.0005f},
         "-0.05",
         "Within",
         "-0.05",
         "Within",
         true},
        // Both planes count, the one not shown too.
        {"other plane out",
         true,
         {0.5f, -0.05f},
         {0, -0.0005f},
         "-0.05",
         "Within",
         "-0.05",
         "Within",
         false},
        {"vertical, angle out",
         true,
         {0, 0.0f},
         {0, -0.0010f},
         "0.00",
         "Within",
         "-0.10",
         "OneTol",
         false},
        // A missing value is not within: neutral box, dashes, no check mark.
        {"missing offset", false, {nan, 0}, {0.0005f, 0}, "-----", "", "+0.05", "Within", false},
        {"missing angle of the other plane",
         false,
         {0.05f, 0},
         {0.0005f, nan},
         "+0.05",
         "Within",
         "+0.05",
         "Within",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model().isVertical = c.vertical;
        offset = c.offset;
        angle = c.angle;
        f1 = {0.21f, -0.33f};
        f2 = {0.42f, -0.44f};
        readY();
        const QString plane =
            c.vertical ? QStringLiteral("Vertical") : QStringLiteral("Horizontal");
        EXPECT_EQ(text(plane + QStringLiteral("Offset")), QString::fromUtf8(c.offsetText));
        EXPECT_EQ(band(plane + QStringLiteral("Offset")), QString::fromUtf8(c.offsetBand));
        EXPECT_EQ(text(plane + QStringLiteral("Angle")), QString::fromUtf8(c.angleText));
        EXPECT_EQ(band(plane + QStringLiteral("Angle")), QString::fromUtf8(c.angleBand));
        EXPECT_EQ(live.box(plane + QStringLiteral("Angle"))->perDist(), QStringLiteral("/100"));
        // The horizontal holder carries the feet of the plane shown.
        EXPECT_EQ(text(QStringLiteral("HorizontalFootFront")),
                  c.vertical ? QStringLiteral("-0.33") : QStringLiteral("+0.21"));
        EXPECT_EQ(text(QStringLiteral("HorizontalFootRear")),
                  c.vertical ? QStringLiteral("-0.44") : QStringLiteral("+0.42"));
        EXPECT_EQ(live.isShown(QStringLiteral("AlignmentFinishedCheckmark")), c.check);
        EXPECT_EQ(live.isShown(QStringLiteral("RemeasureButtonGuided")), c.check);
        EXPECT_EQ(live.isShown(QStringLiteral("RemeasureButton")), !c.check);
    }
    // The vertical foot texts belong to a dual view, never shown here.
    EXPECT_EQ(text(QStringLiteral("VerticalFootFront")), AlignmentController::dashes);
}

TEST_F(Live, ALostLaserOrASpacerShaftDecideTheCheckMark) {
    enter();
    offset = {0.05f, 0};
    angle = {0.0005f, 0};
    readY();
    EXPECT_TRUE(live.isShown(QStringLiteral("AlignmentFinishedCheckmark")));
    model().SetLaserHit(false);
    readY();
    EXPECT_FALSE(live.isShown(QStringLiteral("AlignmentFinishedCheckmark")));
    EXPECT_FALSE(live.isShown(QStringLiteral("RemeasureButtonGuided")));
    model().SetLaserHit(true);

    // With a spacer shaft the offsets do not count, the two angles do.
    model().SetSpacerShaft(true);
    offset = {0.5f, 0};
    a1 = {0.0005f, 0};
    a2 = {-0.0005f, 0};
    readY();
    EXPECT_TRUE(live.isShown(QStringLiteral("AlignmentFinishedCheckmark")));
    EXPECT_EQ(text(QStringLiteral("HorizontalAngle1SS")), QStringLiteral("+0.05"));
    EXPECT_EQ(text(QStringLiteral("HorizontalAngle2SS")), QStringLiteral("-0.05"));
    a2 = {-0.0010f, 0};
    readY();
    EXPECT_FALSE(live.isShown(QStringLiteral("AlignmentFinishedCheckmark")));
    EXPECT_EQ(band(QStringLiteral("HorizontalAngle2SS")), QStringLiteral("OneTol"));
}

TEST_F(Live, ArrowsShowTheOneOfTheirType) {
    enter();
    struct Case {
        const char* what;
        bool vertical, flipped;
        Vector2Int front;
        const char* set;
        int index;
    };
    const Case cases[] = {
        {"-2 is the fifth arrow", false, false, {-2, 1}, "FootFrontArrowsHolder", 4},
        {"+3 is the third", false, false, {3, 1}, "FootFrontArrowsHolder", 2},
        {"0 shows none", false, false, {0, 3}, "FootFrontArrowsHolder", -1},
        {"vertical plane takes y", true, false, {1, -1}, "FootFrontArrowsHolder", 3},
        {"turned: horizontal mirrored", false, true, {2, 0}, "FootFrontArrowsHolderFlipped", 4},
        {"turned: vertical not mirrored", true, true, {0, 2}, "FootFrontArrowsHolderFlipped", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model().isVertical = c.vertical;
        model().ScreenFlipped = c.flipped;
        front = c.front;
        rear = {1, 1};
        readY();
        EXPECT_EQ(live.arrowOf(QString::fromUtf8(c.set)), c.index);
        // The other orientation's arrows and the dual view's stay hidden.
        const QString other = c.flipped ? QStringLiteral("FootFrontArrowsHolder")
                                        : QStringLiteral("FootFrontArrowsHolderFlipped");
        EXPECT_EQ(live.arrowOf(other), -1);
        EXPECT_EQ(live.arrowOf(QStringLiteral("DualViewFootFrontArrowsHolder")), -1);
    }
    EXPECT_EQ(AlignmentController::ArrowIndex(-3), 5);
    EXPECT_EQ(AlignmentController::ArrowIndex(1), 0);
}

// A foot value the shims screen takes shims away for points the live arrow down, one it
// adds shims for points it up, in the same three sizes.
TEST(LiveArrows, PointAsTheShimsArrowsDo) {
    const QString down = QStringLiteral("\u25BC");
    for (int type : {1, 2, 3, -1, -2, -3}) {
        SCOPED_TRACE(type);
        const int index = AlignmentController::ArrowIndex(type);
        const QString name = AlignmentController::ArrowName(index);
        const QString shim = ZEV::ShimsController::ArrowChild(type);
        const bool remove = shim.startsWith(QLatin1String("Remove"));
        EXPECT_EQ(name.startsWith(QLatin1String("Down")), remove) << qPrintable(name);
        EXPECT_EQ(AlignmentController::arrowGlyphs().value(index) == down, remove);
        // The size words match: "Small", "Medium" or none for the large arrow.
        EXPECT_EQ(name.mid(remove ? 4 : 2), shim.mid(remove ? 6 : 3));
    }
    EXPECT_TRUE(AlignmentController::ArrowName(-1).isEmpty());
}

// Where the scene shows the feet, the texts stand there; without a scene, where the live
// camera draws the motor: right of the coupling, left of it on a turned screen.
TEST_F(Live, FootTextsStandUnderTheFeetShown) {
    struct Feet : AlignmentController::FeetOnScreen {
        std::optional<Places> Under() const override { return places; }
        std::optional<Places> places;
    } feet;
    feet.places = AlignmentController::FeetOnScreen::Places{{1100, 780}, {1500, 800}};
    AlignmentController placed(&scene.model, &motor, values, nullptr, &feet);
    placed.InitializeScene();
    placed.Start();
    enter();
    EXPECT_EQ(placed.frontFootPlace(), QPointF(1100, 780));
    EXPECT_EQ(placed.rearFootPlace(), QPointF(1500, 800));
    // The motor moved with the values: the next reading takes the texts along.
    feet.places = AlignmentController::FeetOnScreen::Places{{1110, 790}, {1520, 820}};
    readY();
    EXPECT_EQ(placed.frontFootPlace(), QPointF(1110, 790));
    EXPECT_EQ(placed.rearFootPlace(), QPointF(1520, 820));

    const double middle = ScreenGeometry::Size().width() / 2;
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        model().ScreenFlipped = turned;
        live.ScreenFlip();
        const double front = live.frontFootPlace().x(), rear = live.rearFootPlace().x();
        EXPECT_EQ(front < rear, !turned);
        EXPECT_EQ(front > middle, !turned);
        EXPECT_EQ(rear > middle, !turned);
    }
}

TEST_F(Live, PositionFollowingPlaneAndClockGuide) {
    // Guided by the inclinometer without two-axis values: the unit's rotation decides.
    model().SetMeasurementMethod(method(T::CLOCK_INCL, true, false));
    model().SetUseInclinometerWithoutNotify(true, true);
    enter();
    struct Case {
        float rotation;
        PopupState guide;
        bool vertical;
    };
    const Case cases[] = {
        {-90, PopupState::INACTIVE, false},
        {45, PopupState::ACTIVE, false},
        {0, PopupState::INACTIVE, true},
        {-30, PopupState::ACTIVE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        rotation = c.rotation;
        model().SensorDataM()->SetCurrentR(c.rotation);
        EXPECT_EQ(model().AngleClockGuidePopup(), c.guide);
        EXPECT_EQ(model().isVertical, c.vertical);
        EXPECT_FALSE(live.isShown(QStringLiteral("FlipViewButton")));
    }
    // Dismissed, the guide stays away.
    model().SetAngleClockGuidePopup(PopupState::DISMISSED);
    rotation = 45;
    model().SensorDataM()->SetCurrentR(45);
    EXPECT_EQ(model().AngleClockGuidePopup(), PopupState::DISMISSED);
}

TEST_F(Live, TheUserChoosesThePlaneOtherwise) {
    enter();
    EXPECT_FALSE(model().isVertical);
    EXPECT_TRUE(live.box(QStringLiteral("HorizontalAngle"))->shown());
    EXPECT_TRUE(live.isShown(QStringLiteral("FlipViewButton")));
    rotation = 0;
    model().SensorDataM()->SetCurrentR(0);
    EXPECT_FALSE(model().isVertical);
    live.OnFlipViewButtonPressed();
    EXPECT_TRUE(model().isVertical);
    settle();
    EXPECT_TRUE(live.box(QStringLiteral("VerticalAngle"))->shown());
    EXPECT_FALSE(live.box(QStringLiteral("HorizontalAngle"))->shown());
    EXPECT_EQ(live.viewPos(), QStringLiteral("SideView"));
}

TEST_F(Live, EntryResetsThePlaneUnlessBackFromFeetLock) {
    for (V from : {V::SHIMS, V::FEET_LOCK_ADJUST}) {
        SCOPED_TRACE(int(from));
        model().SetActiveView(V::SHIMS);
        model().isVertical = true;
        enter(from);
        settle();
        EXPECT_EQ(model().isVertical, from == V::FEET_LOCK_ADJUST);
        EXPECT_EQ(live.box(QStringLiteral("VerticalOffset"))->shown(), from == V::FEET_LOCK_ADJUST);
        EXPECT_TRUE(live.alignmentPanel());
    }
    model().SetActiveView(V::SHIMS);
    EXPECT_FALSE(live.alignmentPanel());
}

TEST_F(Live, TheInclinometerSwitchKeepsAMeasuringMethod) {
    const MethodPtr methods[] = {method(T::TRIPOINT, true, true), method(T::XPRESS, true, true),
                                 method(T::MULTIPOINT, true, true), method(T::SWEEP, true, true)};
    for (const MethodPtr& m : methods) {
        SCOPED_TRACE(int(m->Type));
        model().SetMeasurementMethod(m);
        const bool before = model().UseInclinometer();
        live.ToggleInclinometerState();
        EXPECT_EQ(model().MeasurementMethod(), m);
        EXPECT_NE(model().UseInclinometer(), before);
    }
    // Between the clock methods it switches the method.
    model().SetMeasurementMethod(method(T::CLOCK_NO_INCL, false, false));
    model().SetUseInclinometerWithoutNotify(false, true);
    live.ToggleInclinometerState();
    EXPECT_TRUE(model().UseInclinometer());
    EXPECT_EQ(model().MeasurementMethod()->Type, T::CLOCK_INCL);
}

TEST_F(Live, ADismissedTwoAxisWarningStaysAway) {
    // Two-axis values: the unit stands where the last point was taken.
    auto last = std::make_shared<Measurement>();
    last->MR = -90;
    model().SetMeasurementPoints(
        {std::make_shared<Measurement>(), std::make_shared<Measurement>(), last});
    model().SensorDataM()->SetCurrentR(-90);
    ASSERT_TRUE(model().UseTwoAxisCalculations());
    enter();
    // The unit leans horizontal while the vertical plane is shown.
    rotation = -90;
    live.OnFlipViewButtonPressed();
    ASSERT_TRUE(model().isVertical);
    // It shows once the camera has come to the side.
    settle();
    EXPECT_EQ(live.TwoAxWarningPopup(), PopupState::ACTIVE);
    EXPECT_TRUE(live.isShown(QStringLiteral("TwoAxWarnPopupComponent")));
    EXPECT_TRUE(live.isShown(QStringLiteral("badDirectionWarningSingleVert")));
    live.OnTwoAxWarnPopupDismissed();
    EXPECT_FALSE(live.isShown(QStringLiteral("TwoAxWarnPopupComponent")));
    for (int i = 0; i < 2; ++i) {
        live.OnFlipViewButtonPressed();
        live.OnFlipViewButtonPressed();
        model().SensorDataM()->SetCurrentR(-90.5f);
        EXPECT_EQ(live.TwoAxWarningPopup(), PopupState::DISMISSED);
        EXPECT_FALSE(live.isShown(QStringLiteral("TwoAxWarnPopupComponent")));
    }
}

// The screen's fakes stand in for the live calculations; the calculated port must hand
// each value over in its own field, the spacer angles only with a spacer shaft.
TEST(CalculatedLive, EachValueIsItsOwn) {
    struct Scene : testsupport::LiveScene, testsupport::ClockCase {
        Alignment alignment{&dims};
    } s;
    s.alignment.Start();
    // Tilted so that the two feet need different arrows.
    SetMeasurementPoint(1, {-0.20f, -0.05f, 0.0f});
    s.dims.SetSS(500);
    s.ConnectM();
    s.model.SetLaserHit(true);
    s.Rotation(90.0f);
    s.Readings(0.32f, 0.15f, 0.01f, -0.02f, 6);
    const AlignmentController::Live& live = AlignmentController::Live::Calculated();

    const AlignmentController::Values plain = live.Read(&s.model, true);
    EXPECT_EQ(plain.a1.x, 0) << "no spacer shaft, no spacer angles";
    EXPECT_EQ(plain.a2.y, 0);
    s.model.SetSpacerShaft(true);
    const AlignmentController::Values v = live.Read(&s.model, true);
    const Vector2 angle = Alignment::GetAlignAngleVector2(&s.model, true);
    const Vector2 offset = Alignment::GetAlignOffsetVector2(&s.model, true);
    const Vector2 a1 = SpacerShaft::getAlignmentAngle(offset, angle);
    const std::pair<Vector2, Vector2> values[] = {
        {v.angle, angle},
        {v.offset, offset},
        {v.a1, a1},
        {v.a2, SpacerShaft::getAlignmentAngle2(angle, a1)},
        {v.f1, Alignment::GetAlignF1Vector2(&s.model)},
        {v.f2, Alignment::GetAlignF2Vector2(&s.model)},
    };
    for (std::size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(i);
        const auto& [read, expected] = values[i];
        ASSERT_FALSE(std::isnan(expected.x) || std::isnan(expected.y)) << "values to compare";
        EXPECT_EQ(read.x, expected.x);
        EXPECT_EQ(read.y, expected.y);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(expected.x, values[j].second.x) << "told apart from value " << j;
    }
    const Vector2Int front = Alignment::getAlignmentArrow(Feet::LEFT, true);
    const Vector2Int rear = Alignment::getAlignmentArrow(Feet::RIGHT, true);
    ASSERT_TRUE(front.x != rear.x || front.y != rear.y) << "feet told apart";
    EXPECT_EQ(v.frontArrow.x, front.x);
    EXPECT_EQ(v.frontArrow.y, front.y);
    EXPECT_EQ(v.rearArrow.x, rear.x);
    EXPECT_EQ(v.rearArrow.y, rear.y);
    EXPECT_FLOAT_EQ(live.Rotation(), 90.0f);
}

}  // namespace

namespace {

// Machine models 3 (two foot pairs) and 5, each with its floor.
struct Machines {
    platform::Node root;
    std::unique_ptr<EngineSwitcherScript> switcher = [this] {
        EngineSwitcherScript::Parts p;
        p.Engines.resize(7);
        p.ContreteFloors.resize(7);
        for (int i : {3, 5}) {
            p.Engines[size_t(i)] = root.addChild(QStringLiteral("Engine%1").arg(i));
            p.ContreteFloors[size_t(i)] = root.addChild(QStringLiteral("Floor%1").arg(i));
        }
        platform::Material solid, clear;
        clear.color.setAlphaF(0.35f);
        p.ConcreteMaterials.assign(7, solid);
        p.ConcreteTransparentMaterials.assign(7, clear);
        return std::make_unique<EngineSwitcherScript>(std::move(p));
    }();
    bool shown(int i) { return switcher->parts().Engines[size_t(i)]->active(); }
    float floorOpacity() { return switcher->parts().ContreteFloors[3]->material()->opacity(); }
};

}  // namespace

TEST_F(Live, TheLiveScreenLooksThroughATransparentFloorAndTheMachineModelIsShownThroughIt) {
    Machines machines;
    AlignmentController screen{&scene.model, &motor,  values,
                               nullptr,      nullptr, machines.switcher.get()};
    screen.UpdateGui(true, true);
    EXPECT_NEAR(machines.floorOpacity(), 0.35f, 0.01f);
    screen.UpdateGui(false, true);
    EXPECT_FLOAT_EQ(machines.floorOpacity(), 1.0f);
    MachineListController machineList(MachineListController::Parts{&scene.model, &dims});
    SampleViewController sample(&scene.model);
    ConfigurationController configuration(&scene.model, &dims);
    ZevWorkflowScreens handlers(sample, screen, configuration, machineList);
    handlers.ShowMachineModel(5);
    EXPECT_TRUE(machines.shown(5));
    EXPECT_FALSE(machines.shown(3));
    handlers.ShowMachineModel(3);
    EXPECT_TRUE(machines.shown(3));
    EXPECT_FALSE(machines.shown(5));
}

// The feet-lock screen's pictures of the motor: both orientations' side pictures, each with
// the foundation moved towards its camera, then the top pictures over it in its place.
TEST_F(Live, TheMotorPicturesPlaceTheFoundationAsTheResultPicturesDo) {
    using Pictures = testsupport::RecordingMotorPictures;
    Pictures pictures;
    AlignmentController screen{&scene.model, &motor, values, nullptr, nullptr, nullptr, &pictures};
    screen.CreateMotorImages(2, -1, 100, 50, 1, 0);
    const QStringList expected{
        Pictures::pose('V', 2, -1, 100, 50, 1, 0),
        QStringLiteral("foundation -1.77 0 -0.75"),
        Pictures::of("side", false),
        QStringLiteral("foundation -1.77 0 0.75"),
        Pictures::of("side", true),
        Pictures::pose('V', 0, 0, 0, 0, 0, 0),
        QStringLiteral("foundation -1.77 0 0"),
        Pictures::pose('H', 2, -1, 100, 50, 1, 0),
        Pictures::of("top", false),
        Pictures::of("top", true),
        Pictures::pose('H', 0, 0, 0, 0, 0, 0),
    };
    EXPECT_EQ(pictures.calls, expected);
}

namespace {

// The live screen seen through the packaged scene's alignment camera, on the fixed-step
// clock.
struct LiveCamera : Live {
    LiveCamera() {
        root = platform::SceneLoader::load(QStringLiteral("vy_zev"));
        SceneObjects::SetRoot(root.get());
        ViewComposition::BindCameras(rig, root.get());
        paths = AlignmentController::CameraPaths::FromScene(root.get());
        live.SetCameras(&rig);
        live.SetCameraPaths(paths);
    }
    ~LiveCamera() override { SceneObjects::SetRoot(nullptr); }
    void step(int count = 1) {
        for (int i = 0; i < count; ++i)
            platform::FrameLoop::instance().tick(platform::FrameLoop::kFixedDeltaTime);
    }
    platform::Node& camera() { return *rig.AlignmentTweenCameraPerspective; }
    platform::Node& light() { return *rig.AlignmentTweenCameraLight; }
    bool shown(const char* box) { return live.box(QLatin1String(box))->shown(); }

    std::unique_ptr<platform::Node> root;
    Cameras rig;
    AlignmentController::CameraPaths paths;
};

bool near(const QVector3D& a, const QVector3D& b) {
    return (a - b).length() < 1e-3f;
}

// Same orientation, whatever Euler triple it was given by.
bool sameTurn(const QQuaternion& a, const QVector3D& euler) {
    return std::abs(QQuaternion::dotProduct(a, QQuaternion::fromEulerAngles(euler))) > 0.9999f;
}

const QVector3D sideEye(0.5f, 8.0f, 30.0f), topEye(0.5f, 34.0f, 0.01f);

}  // namespace

TEST_F(LiveCamera, APlaneChangeMovesTheCameraInHalfASecondWithTheValuesHidden) {
    enter();
    // At rest on the top view, pointing down at the coupling.
    EXPECT_FALSE(live.TweenInProgress());
    EXPECT_TRUE(near(camera().position(), topEye));
    EXPECT_NEAR(camera().forward().y(), -1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(light().light()->brightness, 0.8f);
    EXPECT_TRUE(sameTurn(light().localRotation(), {170.0f, 154.177f, 256.737f}));
    EXPECT_TRUE(shown("HorizontalAngle"));

    live.OnFlipViewButtonPressed();
    // The move's first step is taken at once; 24 more end it.
    EXPECT_TRUE(live.TweenInProgress());
    EXPECT_TRUE(live.TweenTriggered());
    EXPECT_TRUE(live.tweenSideTarget());
    for (const char* box : {"HorizontalAngle", "VerticalAngle", "VerticalOffset"})
        EXPECT_FALSE(shown(box)) << box;
    EXPECT_FALSE(live.isShown(QStringLiteral("FlipScreenButton")));
    EXPECT_FALSE(live.isShown(QStringLiteral("FeetInfoHolder_Horizontal")));
    // A reading during the move shows no arrow.
    front = {2, 2};
    readY();
    EXPECT_EQ(live.arrowOf(QStringLiteral("FootFrontArrowsHolder")), -1);

    step(11);  // 0.24 s of 0.5
    const float f = 0.48f;
    EXPECT_NEAR(live.AlignmentTweenProgress(), 0.24f, 1e-4f);
    EXPECT_TRUE(near(camera().position(),
                     paths.AlignementTopToSideTransitionSpline.positionAt(paths.curve(f))));
    // It keeps looking at the coupling, upright.
    const QVector3D toTarget = (paths.TweenLookTarget - camera().position()).normalized();
    EXPECT_NEAR(camera().forward().y(), toTarget.y(), 1e-3f);
    EXPECT_NEAR(camera().forward().x(), 0.0f, 1e-3f);
    EXPECT_NEAR(light().light()->brightness, 0.8f + 0.3f * f, 1e-5f);
    EXPECT_TRUE(sameTurn(light().localRotation(), {170.0f - 33.457993f * f, 154.177f, 256.737f}));

    step(12);
    EXPECT_TRUE(live.TweenTriggered());
    step();  // 0.5 s: at the side
    EXPECT_FALSE(live.TweenTriggered());
    EXPECT_TRUE(near(camera().position(), sideEye));
    EXPECT_NEAR(light().light()->brightness, 1.1f, 1e-5f);
    EXPECT_TRUE(sameTurn(light().localRotation(), {136.542f, 154.177f, 256.737f}));
    step();  // the routine's end brings the values and buttons back
    EXPECT_FALSE(live.TweenInProgress());
    EXPECT_TRUE(shown("VerticalAngle"));
    EXPECT_FALSE(shown("HorizontalAngle"));
    EXPECT_TRUE(live.isShown(QStringLiteral("FlipScreenButton")));
    readY();
    EXPECT_EQ(live.arrowOf(QStringLiteral("FootFrontArrowsHolder")), 1);
}

TEST_F(LiveCamera, APlaneChangeDuringAMoveWaitsForItsEnd) {
    enter();
    live.OnFlipViewButtonPressed();  // to the side
    step(5);
    live.OnFlipViewButtonPressed();  // back to the top, asked mid-way
    EXPECT_FALSE(model().isVertical);
    step(19);
    // The first move reached the side all the same...
    EXPECT_TRUE(near(camera().position(), sideEye));
    step();
    // ...and the second starts as it ends.
    EXPECT_TRUE(live.TweenTriggered());
    EXPECT_FALSE(live.tweenSideTarget());
    EXPECT_FALSE(shown("HorizontalAngle"));
    step(24);
    EXPECT_TRUE(near(camera().position(), topEye));
    step();
    EXPECT_FALSE(live.TweenInProgress());
    EXPECT_TRUE(shown("HorizontalAngle"));
    EXPECT_FALSE(shown("VerticalAngle"));
}

TEST_F(LiveCamera, TheTurnedScreenRestsOnItsOwnOrientations) {
    model().ScreenFlipped = true;
    enter();
    EXPECT_TRUE(near(camera().position(), QVector3D(0.5f, 34.0f, -0.01f)));
    EXPECT_TRUE(sameTurn(camera().rotation(), paths.TopDownCameraRotGoalFlipped));
    EXPECT_TRUE(shown("HorizontalAngleFlipped"));
    live.OnFlipViewButtonPressed();
    step(25);
    EXPECT_TRUE(near(camera().position(), QVector3D(0.5f, 8.0f, -30.0f)));
    EXPECT_TRUE(sameTurn(camera().rotation(), paths.SideCameraRotGoalFlipped));
    // Looking along +z at the coupling.
    EXPECT_GT(camera().forward().z(), 0.99f);
}

TEST_F(LiveCamera, AFlipTakesTheCameraRoundTheTrainInTwoSeconds) {
    enter();
    live.OnFlipViewButtonPressed();  // the side view
    step(25);
    ASSERT_FALSE(live.TweenInProgress());

    // As the flip-screen button does: the model turns, then the screen.
    model().ScreenFlipped = true;
    live.ScreenFlip();
    EXPECT_TRUE(live.FlippedTransitionTriggered());
    EXPECT_FALSE(live.isShown(QStringLiteral("FlipScreenButton")));
    EXPECT_FALSE(shown("VerticalAngle"));
    EXPECT_FALSE(shown("VerticalAngleFlipped"));
    step(49);  // 1 s of 2: beside the train, looking across it
    EXPECT_NEAR(live.flippedTransitionProgress(), 1.0f, 1e-4f);
    EXPECT_TRUE(near(camera().position(),
                     paths.AlignementFlipTransitionSpline.positionAt(paths.curve(0.5))));
    EXPECT_NEAR(camera().forward().x(), -1.0f, 1e-3f);
    step(49);
    EXPECT_TRUE(live.FlippedTransitionTriggered());
    step();
    EXPECT_FALSE(live.FlippedTransitionTriggered());
    EXPECT_TRUE(live.TweenInProgress());
    step(2);
    EXPECT_FALSE(live.TweenInProgress());
    EXPECT_TRUE(near(camera().position(), QVector3D(0.5f, 8.0f, -30.0f)));
    EXPECT_GT(camera().forward().z(), 0.99f);
    // The light came round with it, to light the side now seen.
    EXPECT_TRUE(sameTurn(light().localRotation(), {136.542f, 154.177f + 180.0f, 256.737f}));
    EXPECT_TRUE(shown("VerticalAngleFlipped"));
    EXPECT_FALSE(shown("VerticalAngle"));
    EXPECT_TRUE(live.isShown(QStringLiteral("FlipScreenButton")));

    // From the top the picture turns about the coupling instead.
    live.OnFlipViewButtonPressed();
    step(26);
    model().ScreenFlipped = false;
    live.ScreenFlip();
    step(49);
    const QVector3D& goal = paths.TopDownCameraRotGoal;
    const QVector3D& turned = paths.TopDownCameraRotGoalFlipped;
    EXPECT_TRUE(sameTurn(camera().rotation(), turned + (goal - turned) * float(paths.curve(0.5))));
    step(52);
    EXPECT_FALSE(live.TweenInProgress());
    EXPECT_TRUE(sameTurn(camera().rotation(), goal));
    EXPECT_TRUE(shown("HorizontalAngle"));
}

TEST_F(LiveCamera, ASwipeHoldsTheCameraAndTheFlipGoesOnFromThere) {
    enter();
    live.OnFlipViewButtonPressed();
    step(25);
    const platform::Spline& round = paths.AlignementFlipTransitionSpline;
    // Dragged three tenths of the way, as the swipe hands it on.
    model().specialFlipScreenStartTime = 0.3f;
    live.FlippedTransitionByPercent(0.3f);
    EXPECT_TRUE(near(camera().position(), round.positionAt(paths.curve(0.3))));
    EXPECT_FALSE(live.TweenInProgress());
    // Let go past the middle: the screen turns and the move starts at 0.3 x 2 s.
    model().ScreenFlipped = true;
    live.ScreenFlip();
    EXPECT_NEAR(live.flippedTransitionProgress(), 0.62f, 1e-4f);
    EXPECT_TRUE(near(camera().position(), round.positionAt(paths.curve(0.31))));
    step(68);
    EXPECT_TRUE(live.FlippedTransitionTriggered());
    step();
    EXPECT_FALSE(live.FlippedTransitionTriggered());
    step(2);
    EXPECT_FALSE(live.TweenInProgress());
    EXPECT_TRUE(near(camera().position(), QVector3D(0.5f, 8.0f, -30.0f)));
}

namespace {

// The live screen with two-axis values (a ninth-generation pair, the unit where the last
// point was taken) and the cameras the screen is seen through.
struct DualView : LiveCamera {
    DualView() {
        auto last = std::make_shared<Measurement>();
        last->MR = -90;
        model().SetMeasurementPoints(
            {std::make_shared<Measurement>(), std::make_shared<Measurement>(), last});
        model().SensorDataM()->SetCurrentR(-90);
        QObject::connect(&live, &AlignmentController::ViewCameraChanged, &live,
                         [this](platform::Node* camera) { viewCamera = camera; });
        QObject::connect(&live, &AlignmentController::SecondViewCameraChanged, &live,
                         [this](platform::Node* camera) { secondCamera = camera; });
    }
    bool shownItem(const char* name) { return live.isShown(QLatin1String(name)); }
    platform::Node* viewCamera = nullptr;
    platform::Node* secondCamera = nullptr;
};

}  // namespace

TEST_F(DualView, ShowsBothPlanesThroughTwoCamerasWhileTwoAxisValuesAreUsed) {
    enter();
    ASSERT_TRUE(model().UseTwoAxisCalculations());
    EXPECT_TRUE(shownItem("dualViewButton"));
    EXPECT_EQ(viewCamera, rig.AlignmentTweenCameraPerspective.data());
    live.OnDualViewButtonPressed();
    ASSERT_TRUE(live.isDualViewActive());
    // The side view above through its own camera, the top view beneath through the other.
    EXPECT_EQ(viewCamera, rig.AlignmentCamSidePerspective.data());
    EXPECT_EQ(secondCamera, rig.AlignmentCamTopPerspective.data());
    EXPECT_TRUE(rig.AlignmentCamSidePerspective->active() &&
                rig.AlignmentCamTopPerspective->active());
    EXPECT_FALSE(rig.AlignmentTweenCamera->active());
    EXPECT_FALSE(live.TweenInProgress());
    for (const char* box :
         {"HorizontalAngle", "HorizontalOffset", "VerticalAngle", "VerticalOffset"})
        EXPECT_TRUE(shown(box)) << box;
    for (const char* item :
         {"dividerLine", "FeetInfoHolder_Horizontal", "FeetInfoHolder_Vertical", "dualViewButton"})
        EXPECT_TRUE(shownItem(item)) << item;
    EXPECT_FALSE(shownItem("FeetlockButton"));

    // A reading fills both planes, each foot pair with its own arrows.
    offset = {0.10f, -0.20f};
    f1 = {0.21f, -0.33f};
    front = {1, -2};
    readY();
    EXPECT_EQ(text(QStringLiteral("HorizontalOffset")), QStringLiteral("+0.10"));
    EXPECT_EQ(text(QStringLiteral("VerticalOffset")), QStringLiteral("-0.20"));
    EXPECT_EQ(text(QStringLiteral("HorizontalFootFront")), QStringLiteral("+0.21"));
    EXPECT_EQ(text(QStringLiteral("VerticalFootFront")), QStringLiteral("-0.33"));
    EXPECT_EQ(live.arrowOf(QStringLiteral("FootFrontArrowsHolder")), 0);
    EXPECT_EQ(live.arrowOf(QStringLiteral("DualViewFootFrontArrowsHolder")), 4);

    // The unit turned away from the last point: no two-axis values, no dual view.
    model().SensorDataM()->SetCurrentR(-80);
    EXPECT_FALSE(live.isDualViewActive());
    EXPECT_EQ(viewCamera, rig.AlignmentTweenCameraPerspective.data());
    EXPECT_EQ(secondCamera, nullptr);
    for (const char* item : {"dividerLine", "FeetInfoHolder_Vertical", "dualViewButton"})
        EXPECT_FALSE(shownItem(item)) << item;
    EXPECT_TRUE(shownItem("FeetlockButton"));
    EXPECT_FALSE(shown("VerticalOffset"));
}

TEST_F(DualView, AFlipFadesOutTurnsInOneStepAndFadesIn) {
    enter();
    live.OnDualViewButtonPressed();
    ASSERT_TRUE(shownItem("FlipScreenButton"));
    const float sideZ = rig.AlignmentCamSidePerspective->localPosition().z();

    model().ScreenFlipped = true;
    live.ScreenFlip();
    // The flip buttons wait for the turn from the start of the fade.
    for (const char* button : {"FlipScreenButton", "dualViewButton", "FlipViewButton"})
        EXPECT_FALSE(shownItem(button)) << button;
    EXPECT_TRUE(live.fadeScreenImage());
    step(24);  // half a second of the 1 s fade
    EXPECT_NEAR(live.fadeAlpha(), 0.5f, 1e-4f);
    EXPECT_FALSE(live.TweenInProgress());
    // A reading meanwhile leaves the screen as it was until it turns behind the curtain.
    model().SensorDataM()->SetCurrentR(-90.2f);
    EXPECT_EQ(rig.AlignmentCamSidePerspective->localPosition().z(), sideZ);
    EXPECT_TRUE(shown("HorizontalAngle") && shown("VerticalAngle"));
    EXPECT_FALSE(shown("HorizontalAngleFlipped"));
    step(25);
    EXPECT_NEAR(live.fadeAlpha(), 1.0f, 1e-4f);
    EXPECT_EQ(rig.AlignmentCamSidePerspective->localPosition().z(), sideZ);
    step();  // dark: the turn, in one step
    EXPECT_TRUE(live.TweenInProgress());
    EXPECT_FALSE(live.FlippedTransitionTriggered());
    EXPECT_FLOAT_EQ(live.flippedTransitionProgress(), 2.0f);
    EXPECT_EQ(rig.AlignmentCamSidePerspective->localPosition().z(), -sideZ);
    EXPECT_FALSE(shownItem("FlipScreenButton"));
    step(2);  // the move's end: the buttons back, the curtain lifts over a second
    EXPECT_FALSE(live.TweenInProgress());
    for (const char* button : {"FlipScreenButton", "dualViewButton"})
        EXPECT_TRUE(shownItem(button)) << button;
    EXPECT_TRUE(shown("HorizontalAngleFlipped") && shown("VerticalAngleFlipped"));
    EXPECT_FALSE(shown("HorizontalAngle"));
    EXPECT_TRUE(live.isDualViewActive());
    step(48);
    EXPECT_TRUE(live.fadeScreenImage());
    EXPECT_GT(live.fadeAlpha(), 0.0f);
    step(2);
    EXPECT_FALSE(live.fadeScreenImage());
    EXPECT_FLOAT_EQ(live.fadeAlpha(), 0.0f);
}

TEST_F(LiveCamera, AFlipAskedForDuringAMoveFollowsIt) {
    enter();
    live.OnFlipViewButtonPressed();  // to the side
    step(5);
    model().ScreenFlipped = true;
    live.ScreenFlip();
    EXPECT_TRUE(live.TweenTriggered());
    EXPECT_FALSE(live.FlippedTransitionTriggered());
    step(19);  // the side reached, on the screen as it was
    EXPECT_TRUE(near(camera().position(), sideEye));
    EXPECT_FALSE(live.FlippedTransitionTriggered());
    step();
    EXPECT_TRUE(live.FlippedTransitionTriggered());
    EXPECT_TRUE(live.TweenInProgress());
    for (int i = 0; i < 200 && live.TweenInProgress(); ++i)
        step();
    EXPECT_TRUE(near(camera().position(), QVector3D(0.5f, 8.0f, -30.0f)));
    EXPECT_TRUE(shown("VerticalAngleFlipped"));

    // Turned and turned back during one move: nothing to follow.
    live.OnFlipViewButtonPressed();  // to the top
    step(5);
    model().ScreenFlipped = false;
    live.ScreenFlip();
    model().ScreenFlipped = true;
    live.ScreenFlip();
    step(20);
    EXPECT_FALSE(live.TweenInProgress());
    EXPECT_FALSE(live.FlippedTransitionTriggered());
    EXPECT_TRUE(shown("HorizontalAngleFlipped"));
}
