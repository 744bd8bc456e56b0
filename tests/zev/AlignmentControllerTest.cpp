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
#include "storage/MachineListController.h"
#include "tests/core/LiveFixture.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/ClockCase.h"
#include "view/ScreenGeometry.h"
#include "view/effects/EngineSwitcherScript.h"
#include "zev/AlignmentController.h"
#include "zev/ConfigurationController.h"
#include "zev/MotorAnimationHandlerScript.h"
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
    ConfigurationController configuration(&scene.model, &dims);
    ZevWorkflowScreens handlers(screen, configuration, machineList);
    handlers.ShowMachineModel(5);
    EXPECT_TRUE(machines.shown(5));
    EXPECT_FALSE(machines.shown(3));
    handlers.ShowMachineModel(3);
    EXPECT_TRUE(machines.shown(3));
    EXPECT_FALSE(machines.shown(5));
}
