// The vertical sampling screen on the hand-driven clock: one sample button at a time,
// the angle windows, the icons, the guide markers, the express trigger and the discard.
#include <gtest/gtest.h>

#include "calc/Measurement.h"
#include "core/config/MethodDescriptions.h"
#include "core/live/ScreenFilter.h"
#include "core/model/SensorData.h"
#include "platform/FrameLoop.h"
#include "tests/diz/DizFixture.h"

namespace {

using T = MeasurementMethod::MethodType;
using V = AppModel::ViewId;
using P = MeasurementPoint::PointOrder;

// Builds a method in memory with just the fields these tests depend on; everything else keeps its
// default. The two flags are separate: one lets the inclinometers enter the calculation, the other
// lets them guide the user.
MethodPtr method(T type, bool calculating, bool guiding, QStringList sprites = {}) {
    auto m = std::make_shared<MeasurementMethod>();
    m->Type = type;
    m->UseInclinometersForCalculations = calculating;
    m->UseInclinometersForGuiding = guiding;
    m->MeasureButtonSprites = std::move(sprites);
    return m;
}

struct Sampling : ::testing::Test {
    // The three points must exist before a test calls taken(), which indexes the list with 0 to 2
    // and writes through the pointer found there.
    Sampling() {
        rig.Start();
        model().SetMeasurementPoints({std::make_shared<Measurement>(),
                                      std::make_shared<Measurement>(),
                                      std::make_shared<Measurement>()});
    }
    AppModel& model() { return rig.model(); }
    // Index -1 means that no point has been taken yet. The view is set last, so the screen is
    // entered with the method, the index and the laser already in place.
    void use(const MethodPtr& m, V view = V::DIALS9_OCLOCK, int index = -1) {
        model().SetMeasurementMethod(m);
        model().SetCurrentMeasurementPointIndex(index);
        model().SetLaserHit(true);
        model().SetActiveView(view);
    }
    // Four equal readings in the filter queue leave a filter nothing to smooth, so the angle is
    // exactly the one given. The queue is filled before SetCurrentR, so a reaction to the new
    // reading finds it settled. The queue is static and therefore shared between tests.
    void turn(float degrees) {
        Calculators::ScreenFilter::mrFilterQueue() = QList<float>(4, degrees);
        model().SensorDataM()->SetCurrentR(degrees);
    }
    // Advances the clock in steps of 0.2 s and gives the angle again after each tick. The 1e-9
    // absorbs rounding: ten additions of 0.2 come to slightly less than 2.0, which would otherwise
    // add an eleventh step.
    void hold(float degrees, double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.2) {
            platform::FrameLoop::instance().tick(0.2);
            turn(degrees);
        }
    }
    // Point k taken at the M rotation r with the guide angle g.
    void taken(int k, float r, float g) {
        // The list is a copy but its entries are shared pointers, so the writes reach the model's
        // own measurements. Setting the list afterwards passes the change through the model's
        // setter.
        MeasurementPointList points = model().MeasurementPoints();
        points[k]->MR = r;
        points[k]->MRG = g;
        model().SetMeasurementPoints(points);
    }

    // Hands out the addresses of the fixture's nodes, so the nodes must live as long as the
    // controller that uses them.
    DIZ::SampleViewController::Guides guides() {
        DIZ::SampleViewController::Guides g;
        g.GuideCircleTripoint = &tripoint;
        g.GuideCircleClock = &clock;
        g.GuidePie1 = &pie1;
        g.GuidePie2 = &pie2;
        g.GreenCake9oClock = &cake9;
        g.GreenCake12oClock = &cake12;
        g.NineOClockArrow = &arrow9;
        g.TwelveOClockArrow = &arrow12;
        g.GreenLinesFirstBolt = &firstBoltLines;
        return g;
    }

    // The nodes must stay declared above the rig: its initializer calls guides(), and members are
    // destroyed in reverse order, so the nodes outlive the controller that points to them.
    platform::Node tripoint, clock, pie1, pie2, cake9, cake12, arrow9, arrow12, firstBoltLines;
    testsupport::DizRig rig{guides()};
    DIZ::SampleViewController* sample = &rig.screens.sample;
};

TEST_F(Sampling, OnlyTheButtonDueShowsAndNoneWhileSampling) {
    use(method(T::CLOCK_NO_INCL, false, false, {QStringLiteral("Clock")}));
    EXPECT_TRUE(sample->samplePanel());
    EXPECT_TRUE(sample->sampleButton9Shown());
    EXPECT_FALSE(sample->sampleButton12Shown() || sample->sampleButton3Shown());
    EXPECT_TRUE(clock.active() && !tripoint.active());
    EXPECT_TRUE(cake9.active() && arrow9.active());
    EXPECT_FALSE(cake12.active() || arrow12.active());
    EXPECT_TRUE(firstBoltLines.active());
    // The click starts a sampling of four samples. While it runs the spinner replaces the buttons,
    // and the rotation from input is stopped.
    sample->MeasureButtonOnClick();
    EXPECT_EQ(model().SamplesLeft(), 4);
    EXPECT_FALSE(sample->showAnySampleButton());
    EXPECT_TRUE(sample->activitySpinner());
    EXPECT_FALSE(sample->sampleRemeasureButton());
    EXPECT_TRUE(model().StopGXRotationFromInput);
    // Ends the sampling by hand: -1 means that none is running. With index 0 the first point
    // counts as taken, so the 12 o'clock button is due.
    model().SetSamplesLeft(-1);
    model().SetCurrentMeasurementPointIndex(0);
    EXPECT_TRUE(sample->sampleButton12Shown());
    EXPECT_FALSE(sample->sampleButton9Shown() || firstBoltLines.active());
    EXPECT_TRUE(cake12.active() && !cake9.active());
    model().SetCurrentAngleBusy(true);
    EXPECT_FALSE(sample->showAnySampleButton());
    model().SetActiveView(V::RESULT);
    EXPECT_FALSE(sample->samplePanel() || clock.active());
}

// The first guide angle is -90; each later one lies 90 degrees beyond the one before, counted from
// the first point taken. With that point at -88 they are 2 and 92, so index 0 accepts -1 to 5 and
// index 1 accepts 89 to 95, ends included.
TEST_F(Sampling, AGuideOnlyMethodWantsTheAngleWithinThreeDegreesOfItsGuide) {
    use(method(T::CLOCK_INCL, false, true));
    taken(0, -88, -88);
    struct Case {
        int index;
        float angle;
        bool notOk;
    };
    // A missing angle is accepted for the first point but refused for the second, which is
    // measured relative to a point already taken.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {-1, -93, false}, {-1, -87, false}, {-1, -93.5f, true}, {-1, -86.5f, true},
        {-1, nan, false}, {0, -1, false},   {0, 5, false},      {0, -1.5f, true},
        {0, 5.5f, true},  {0, nan, true},   {1, 89, false},     {1, 95, false},
        {1, 88.5f, true}, {1, 95.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.angle);
        model().SetCurrentMeasurementPointIndex(c.index);
        EXPECT_EQ(sample->AngleIsNotOkForSampling(c.angle, 3), c.notOk);
        EXPECT_EQ(sample->MeasureButtonGuided(c.angle), !c.notOk);
        EXPECT_EQ(sample->MeasureButtonInteractable(c.angle), !c.notOk);
    }
    // A tri-point or express method takes its third point at 90 whatever the guide.
    model().SetMeasurementMethod(method(T::TRIPOINT, true, true));
    // The window is now 87 to 93, so 94 is refused, although the clock method above would accept
    // it with the same first point at -88.
    model().SetCurrentMeasurementPointIndex(1);
    EXPECT_FALSE(sample->AngleIsNotOkForSampling(92, 3));
    EXPECT_TRUE(sample->AngleIsNotOkForSampling(94, 3));
}

TEST_F(Sampling, EachButtonTakesItsIconOrTheFirst) {
    struct Case {
        QStringList sprites;
        QStringList icons;
    };
    // With two icons the third button falls back to the first, giving a, b, a. With no icons all
    // three are null strings rather than a failed lookup.
    const Case cases[] = {
        {{}, {QString(), QString(), QString()}},
        {{"a"}, {"a", "a", "a"}},
        {{"a", "b"}, {"a", "b", "a"}},
        {{"a", "b", "c"}, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        use(method(T::CLOCK_NO_INCL, false, false, c.sprites));
        EXPECT_EQ(sample->sampleButtonIcons(), c.icons) << c.sprites.join(',').toStdString();
    }
}

// Point 1 gets its rotation before the index reaches it, yet its marker stays hidden at index 0.
// The index decides which markers show, and the stored rotation decides where they stand.
TEST_F(Sampling, MarkersStandAtTheRotationsOfThePointsTaken) {
    use(method(T::TRIPOINT, true, true), V::DIALS12_OCLOCK, 0);
    taken(0, -91, -91);
    taken(1, 2, 2);
    turn(0);
    EXPECT_TRUE(tripoint.active() && !clock.active());
    EXPECT_TRUE(pie1.active());
    EXPECT_FALSE(pie2.active());
    EXPECT_TRUE(qFuzzyCompare(pie1.rotation(), QQuaternion::fromEulerAngles(0, -91, 90)));
    model().SetActiveView(V::DIALS3_OCLOCK);
    model().SetCurrentMeasurementPointIndex(1);
    EXPECT_TRUE(pie1.active() && pie2.active());
    EXPECT_TRUE(qFuzzyCompare(pie2.rotation(), QQuaternion::fromEulerAngles(0, 2, 90)));
    // Without inclinometer calculations there are no markers.
    model().SetMeasurementMethod(method(T::CLOCK_NO_INCL, false, false));
    EXPECT_FALSE(pie1.active() || pie2.active());
}

// hold() turns after it ticks, so after the 2.0 s at -89 the angle has stood for 1.8 s, too short
// to fire. Another 0.4 s makes 2.2 s and the point is taken.
TEST_F(Sampling, ExpressTakesTheFirstPointAfterADipBackAndTwoSecondsStill) {
    use(method(T::XPRESS, true, true));
    hold(0, 1.0);
    hold(-93, 0.6);
    hold(-89, 2.0);
    EXPECT_EQ(model().SamplesLeft(), -1);
    hold(-89, 0.4);
    EXPECT_EQ(model().SamplesLeft(), 4);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), 0);
    // The angle has not moved since it reached -89, yet the last movement is timed at the present:
    // taking a point sets it anew.
    EXPECT_DOUBLE_EQ(sample->LastAngleMovement(), platform::FrameLoop::instance().time());
}

// Both holds of 5 s are well over the two seconds, so it is the turn of just 2 degrees that keeps
// the first point from being taken.
TEST_F(Sampling, ExpressNeverFiresOnASmallTurn) {
    use(method(T::XPRESS, true, true));
    hold(0, 1.0);
    hold(-2, 0.6);
    hold(0, 5.0);
    hold(-2, 5.0);
    EXPECT_EQ(model().SamplesLeft(), -1);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), -1);
}

TEST_F(Sampling, ExpressTakesTheLaterPointsWhenStillWithTheLaserOn) {
    use(method(T::XPRESS, true, true), V::DIALS12_OCLOCK, 0);
    model().SetLaserHit(false);
    hold(0, 3.0);
    EXPECT_EQ(model().SamplesLeft(), -1);
    model().SetLaserHit(true);
    // 0.4 s alone would not be enough, so the stillness gathered while the laser was off counts as
    // well.
    hold(0, 0.4);
    EXPECT_EQ(model().SamplesLeft(), 4);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), 1);
}

TEST_F(Sampling, LosingTheLaserDiscardsThePointOncePerSampling) {
    use(method(T::CLOCK_NO_INCL, false, false));
    sample->MeasureButtonOnClick();
    // The click moves the index from -1 to 0 at once, before any sample has come in. Discarding
    // therefore has to step it back.
    ASSERT_EQ(model().CurrentMeasurementPointIndex(), 0);
    ASSERT_TRUE(sample->activitySpinner());
    model().SetLaserHit(false);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), -1);
    EXPECT_EQ(model().SamplesLeft(), -1);
    // With no sampling running, a second loss must leave the index alone; a repeated discard would
    // step back past -1.
    model().SetLaserHit(true);
    model().SetLaserHit(false);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), -1);
    // A new sampling can be discarded again.
    model().SetLaserHit(true);
    sample->MeasureButtonOnClick();
    ASSERT_EQ(model().CurrentMeasurementPointIndex(), 0);
    model().SetLaserHit(false);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), -1);
}

}  // namespace

namespace {

TEST_F(Sampling, TheMethodButtonOpensATwoToggleChooserThatClosesOnAChoice) {
    // Uses the loaded description instead of method(), because the choice is later compared with
    // what Load returns.
    use(MethodDescriptions::Load(QString::fromLatin1(MethodDescriptions::CLOCK_BASIC_VERTICAL)));
    Selector& chooser = *sample->methodSelector();
    ASSERT_TRUE(sample->measurementMethodButton());
    EXPECT_FALSE(chooser.visible());
    sample->MeasurementMethodButtonOnClick();
    EXPECT_TRUE(chooser.visible());
    EXPECT_TRUE(chooser.ShowingLargeButton());
    // The clock method is in use, so the second toggle is on when the chooser opens. Toggle 0
    // stands for the tri-point method.
    EXPECT_EQ(chooser.toggles(), (QList<bool>{false, true}));

    chooser.SetToggle(0, true);
    ASSERT_NE(model().MeasurementMethod(), nullptr);
    EXPECT_EQ(model().MeasurementMethod()->Type, T::TRIPOINT);
    EXPECT_FALSE(chooser.visible());
    // The vertical clock toggle chooses the vertical product's own clock method.
    sample->MeasurementMethodButtonOnClick();
    chooser.SetToggle(1, true);
    // This compares the shared pointers, so it holds if Load returns the same object each time for
    // one name.
    EXPECT_EQ(
        model().MeasurementMethod(),
        MethodDescriptions::Load(QString::fromLatin1(MethodDescriptions::CLOCK_BASIC_VERTICAL)));

    // Once the first point is taken the button and the chooser go.
    sample->MeasurementMethodButtonOnClick();
    // The chooser is still open from the click above, so taking the point has to close it as well
    // as hide the button.
    model().SetCurrentMeasurementPointIndex(0);
    EXPECT_FALSE(sample->measurementMethodButton());
    EXPECT_FALSE(chooser.visible());
}

}  // namespace
