// The sampling screen on the hand-driven clock: the sample buttons and the live stick
// for each method, the discard of a spoiled point, the express trigger and the spinner.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "calc/Measurement.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/live/ScreenFilter.h"
#include "platform/FrameLoop.h"
#include "tests/support/AllNavigators.h"
#include "zev/SampleViewController.h"

namespace {

using T = MeasurementMethod::MethodType;
using V = AppModel::ViewId;
using Mark = SampleViewController::Mark;

// Makes a fresh method whose flags follow from the type alone: both clock types stay out of the
// calculations, but only CLOCK_NO_INCL goes without guiding. The one sprite is the type name plus
// "Idle", so TRIPOINT gives "TRIPOINTIdle", which the icons test reads back.
MethodPtr method(T type) {
    auto m = std::make_shared<MeasurementMethod>();
    m->Type = type;
    m->UseInclinometersForCalculations = type != T::CLOCK_INCL && type != T::CLOCK_NO_INCL;
    m->UseInclinometersForGuiding = type != T::CLOCK_NO_INCL;
    m->MeasureButtonSprites = {MeasurementMethod::TypeName(type) + QStringLiteral("Idle")};
    return m;
}

struct Sampling : ::testing::Test {
    Sampling() {
        // The methods lie in the order of their type values, and use() and the loader index with
        // the value itself, so this relies on XPRESS being 0.
        for (int t = T::XPRESS; t <= T::SWEEPXPRESS; ++t)
            methods.push_back(method(T(t)));
        // Hands out the fixture's own objects, so a method loaded by path is the same one that
        // use() sets. A path that matches no type gives a null pointer.
        MethodDescriptions::SetLoader([this](const QString& path) {
            for (int t = T::XPRESS; t <= T::SWEEPXPRESS; ++t) {
                if (path == QStringLiteral("MeasurmentMethods/") + MethodDescriptions::NameOf(t))
                    return methods[size_t(t)];
            }
            return MethodPtr();
        });
        Navigators::RegisterAll();
        scene.Start();
        scene.model.SetMeasurementPoints({std::make_shared<Measurement>(),
                                          std::make_shared<Measurement>(),
                                          std::make_shared<Measurement>()});
        // The controller comes after the scene has started and the three points are in the model.
        // InitializeScene goes before Start, as in the test that builds a second controller.
        sample = std::make_unique<SampleViewController>(&scene.model);
        sample->InitializeScene();
        sample->Start();
    }
    // The loader holds this fixture's address, so it has to go before the fixture does.
    ~Sampling() override { MethodDescriptions::SetLoader(nullptr); }

    // Index -1 means that no point has been taken yet, 0 that the first one has. The view is set
    // last, when method, index and laser already stand.
    void use(T type, V view = V::DIALS9_OCLOCK, int index = -1) {
        model().SetMeasurementMethod(methods[size_t(type)]);
        model().SetCurrentMeasurementPointIndex(index);
        model().SetLaserHit(true);
        model().SetActiveView(view);
    }
    // A reading of the M unit standing at the angle.
    void turn(float degrees) {
        // Four equal readings leave nothing of the earlier angle in the filter, so the screen sees
        // exactly this angle when SetCurrentR reports it.
        Calculators::ScreenFilter::mrFilterQueue() = QList<float>(4, degrees);
        model().SensorDataM()->SetCurrentR(degrees);
    }
    // Readings every 0.2 s for the given time.
    void hold(float degrees, double seconds) {
        // The clock moves before each reading, so the last reading carries the present time. The
        // 1e-9 keeps rounding in the summed steps from adding a step: 0.4 s gives two readings,
        // 3.0 s gives fifteen.
        for (double t = 0; t < seconds - 1e-9; t += 0.2) {
            platform::FrameLoop::instance().tick(0.2);
            turn(degrees);
        }
    }
    AppModel& model() { return scene.model; }
    // A multipoint point taken at the angle: pressed, then the count ends with the raw
    // queues holding readings of a mildly misaligned train at that angle.
    void take(float degrees) {
        turn(degrees);
        sample->OnMultipointMeasureButtonClicked();
        const float t = degrees * float(M_PI) / 180.0f;
        model().mrQueue = QList<float>(8, degrees);
        model().srQueue = QList<float>(8, degrees + 1.0f);
        // The tilts vary with the angle so that points differ: at 0 degrees M reads 0.15 and S
        // -0.07, at 90 degrees M reads 0.12 and S -0.10. The S unit is rolled one degree further
        // than M, which the offsets test counts on.
        model().myQueue = QList<float>(8, 0.1f + 0.05f * std::cos(t) + 0.02f * std::sin(t));
        model().syQueue = QList<float>(8, -0.1f + 0.03f * std::cos(t));
        model().mxQueue = QList<float>(8, 0.0f);
        model().sxQueue = QList<float>(8, 0.0f);
        // Setting -1, the value for no count running, ends the count by hand. The queues must be
        // full by then, as the point is taken from them here.
        model().SetSamplesLeft(-1);
    }

    std::vector<MethodPtr> methods;
    // Declared before the scene, which takes its address. The controller comes last and is
    // therefore destroyed first, while the model it points to still lives.
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    std::unique_ptr<SampleViewController> sample;
};

TEST_F(Sampling, ClockWithInclinometerGuidesTheFirstPointWithinThreeDegrees) {
    use(T::CLOCK_INCL);
    struct Case {
        float angle;
        bool interactable;
        Mark stick;
    };
    // The first point belongs at -90. At 2 degrees off the button works but the stick is only
    // SemiOk, half a degree off is Ok, and 4 degrees off blocks the button.
    const Case cases[] = {
        {-92, true, Mark::SemiOk}, {-90.5f, true, Mark::Ok}, {-94, false, Mark::Nok}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        turn(c.angle);
        EXPECT_TRUE(sample->sampleButton9Shown());
        EXPECT_FALSE(sample->sampleButton12Shown() || sample->sampleButton3Shown());
        EXPECT_EQ(sample->sampleButton9()->isInteractable(), c.interactable);
        EXPECT_EQ(sample->sampleButton9()->Guided(), c.interactable);
        EXPECT_EQ(sample->stickMark(), c.stick);
        EXPECT_TRUE(sample->guideCircleClock() && !sample->guideCircleTripoint());
        EXPECT_TRUE(sample->greenCake9oClock() && !sample->greenCake12oClock());
        EXPECT_TRUE(sample->nineOClockArrow());
    }
}

// Without guiding by inclinometer, 37 degrees is as good as any angle and no green sector is
// shown.
TEST_F(Sampling, ClockWithoutInclinometerTakesAnyAngleAndNeverDiscards) {
    use(T::CLOCK_NO_INCL);
    turn(37);
    EXPECT_TRUE(sample->sampleButton9()->isInteractable());
    EXPECT_EQ(sample->stickMark(), Mark::Ok);
    EXPECT_FALSE(sample->greenCake9oClock());
    sample->MeasureButtonOnClick();
    EXPECT_EQ(model().SamplesLeft(), 4);
    EXPECT_TRUE(sample->spinner()->activitySpinner());
    EXPECT_FALSE(sample->sampleRemeasureButton() || sample->sampleButton9Shown());
    // A lost laser and a jump from 37 to 80 degrees would each spoil a TRIPOINT point. Here the
    // count stays at 4 and the point at index 0.
    model().SetLaserHit(false);
    turn(80);
    EXPECT_EQ(model().SamplesLeft(), 4);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), 0);
}

TEST_F(Sampling, TriPointIsBusyNearTheFirstPoint) {
    use(T::TRIPOINT, V::DIALS12_OCLOCK, 0);
    // The first point is put at -90 by hand. At -75 the unit is 15 degrees away and the angle is
    // busy, at -55 it is 35 degrees away and free. The test pins these two sides, not the limit
    // between them.
    model().MeasurementPoints()[0]->MRG = -90;
    turn(-75);
    EXPECT_TRUE(model().CurrentAngleBusy());
    EXPECT_TRUE(sample->sampleButton12Shown());
    EXPECT_FALSE(sample->sampleButton12()->isInteractable());
    EXPECT_EQ(sample->stickMark(), Mark::Nok);
    turn(-55);
    EXPECT_TRUE(sample->sampleButton12()->isInteractable());
    EXPECT_EQ(sample->stickMark(), Mark::Ok);
    EXPECT_TRUE(sample->guideCircleTripoint() && !sample->guideCircleClock());
}

TEST_F(Sampling, ALaserLossInTheThirdPointDiscardsItOnce) {
    use(T::TRIPOINT, V::DIALS3_OCLOCK, 1);
    turn(80);
    sample->MeasureButtonOnClick();
    ASSERT_EQ(model().CurrentMeasurementPointIndex(), 2);
    turn(81);
    EXPECT_EQ(model().SamplesLeft(), 4);
    // Attached after the press, which itself moves the index from 1 to 2, so the spy counts only
    // what the discard does.
    QSignalSpy discards(&model(), &AppModel::OnCurrentMeasurementPointIndexChanged);
    model().SetLaserHit(false);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), 1);
    EXPECT_EQ(model().SamplesLeft(), -1);
    // A jump of 14 degrees and the laser's return come after the discard. With no count running
    // they must not step the index back a second time.
    turn(95);
    model().SetLaserHit(true);
    EXPECT_EQ(discards.count(), 1);
    EXPECT_TRUE(sample->sampleButton3Shown());
    EXPECT_TRUE(sample->sampleRemeasureButton());
}

// One degree from -90 to -89 keeps the count running. The next reading, -85, is 4 degrees from the
// last one and 5 from the press, so the point goes and the index returns to -1.
TEST_F(Sampling, AJumpOfMoreThanThreeDegreesDiscardsTheTriPointPoint) {
    use(T::TRIPOINT);
    turn(-90);
    sample->MeasureButtonOnClick();
    turn(-89);
    EXPECT_EQ(model().SamplesLeft(), 4);
    turn(-85);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), -1);
    EXPECT_EQ(model().SamplesLeft(), -1);
    EXPECT_TRUE(sample->sampleButton9Shown());
}

TEST_F(Sampling, ExpressTakesTheFirstPointAfterADipHeldStillOverTwoSeconds) {
    use(T::XPRESS);
    // Three seconds of stillness at the start are not enough: the unit has not dipped yet, so no
    // count begins.
    hold(0, 3.0);
    EXPECT_EQ(model().SamplesLeft(), -1);
    EXPECT_FALSE(sample->sampleButton12Shown());
    hold(-45, 0.4);
    hold(-90, 0.4);
    // This reading comes without a tick and marks the start of the stillness. After 1.8 s there is
    // still no count, and the next two readings bring it to 2.2 s, past the two seconds.
    turn(-85);
    hold(-85, 1.8);
    EXPECT_EQ(model().SamplesLeft(), -1);
    hold(-85, 0.4);
    EXPECT_EQ(model().SamplesLeft(), 4);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), 0);
    // Once the count has begun, the stamp stands at the present time and no longer at the turn to
    // -85, 2.2 s earlier.
    EXPECT_DOUBLE_EQ(sample->LastAngleMovement(), platform::FrameLoop::instance().time());
}

TEST_F(Sampling, SpinnerFollowsTheViewWhilePending) {
    use(T::TRIPOINT, V::DIALS12_OCLOCK, 0);
    // The count is set directly, without a press, and is still pending when the view leaves for
    // the result. That is why the spinner returns with the next dial view.
    model().SetSamplesLeft(4);
    EXPECT_TRUE(sample->spinner()->activitySpinner());
    model().SetActiveView(V::RESULT);
    EXPECT_FALSE(sample->spinner()->activitySpinner());
    EXPECT_FALSE(sample->samplePanel());
    model().SetActiveView(V::DIALS3_OCLOCK);
    EXPECT_TRUE(sample->spinner()->activitySpinner());
}

TEST_F(Sampling, TheSelectorShowsBeforeTheFirstPointOnlyAndTheIconsFollowTheMethod) {
    use(T::TRIPOINT);
    turn(-90);
    EXPECT_TRUE(sample->methodSelector()->visible());
    // All three buttons show the same icon, since the method carries a single sprite.
    EXPECT_EQ(sample->sampleButtonIcons(), QStringList(3, QStringLiteral("TRIPOINTIdle")));
    model().SetUseInclinometer(false);
    model().SetActiveView(V::DIALS9_OCLOCK);
    EXPECT_FALSE(sample->methodSelector()->visible());
    model().SetUseInclinometer(true);
    // With the inclinometers on and the method set again, the selector now has to stay hidden
    // because the first point is taken, not because of the switch tested above.
    model().SetMeasurementMethod(methods[T::TRIPOINT]);
    model().SetActiveView(V::DIALS12_OCLOCK);
    model().SetCurrentMeasurementPointIndex(0);
    turn(0);
    EXPECT_FALSE(sample->methodSelector()->visible());
}

TEST_F(Sampling, MultipointConfirmsFromTheSixthPointAndEndsAtTheNinth) {
    use(T::MULTIPOINT);
    // Points at -120, -95, -70, -45 and -20. Steps of 25 degrees keep each one clear of the
    // ten-degree lock around the others.
    for (int i = 0; i < 5; ++i)
        take(-120.0f + 25.0f * float(i));
    EXPECT_EQ(model().multiPointIndex, 5);
    EXPECT_FALSE(sample->confirmMultiPointButton());
    // With five points this press neither starts a count nor leaves the dial view.
    sample->MeasureButtonOnClick();
    EXPECT_EQ(model().activeView(), V::DIALS9_OCLOCK);
    EXPECT_EQ(model().SamplesLeft(), -1);
    take(5);
    EXPECT_TRUE(sample->confirmMultiPointButton());
    EXPECT_TRUE(sample->multiPointMeasurementButtonShown());
    // During multipoint the current index stays at -1 and multiPointIndex does the counting. Only
    // the ninth point, at 80, moves the index to 2 together with the result view.
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), -1);
    take(30);
    take(55);
    EXPECT_EQ(model().activeView(), V::DIALS9_OCLOCK);
    take(80);
    EXPECT_EQ(model().activeView(), V::RESULT);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), 2);
    EXPECT_FALSE(sample->guidePieMultiPoint() || sample->threeAClockGuideMultiPoint());
}

TEST_F(Sampling, MultipointLocksTenDegreesAroundEveryPointTaken) {
    use(T::MULTIPOINT);
    take(40);
    // Both ends of the lock belong to it: around 40 the angles 30 and 50 are refused, while 29.5
    // and 50.5 are free.
    const struct {
        float angle;
        bool free;
    } cases[] = {{29.5f, true}, {30, false}, {40, false}, {50, false}, {50.5f, true}};
    for (const auto& c : cases) {
        turn(c.angle);
        EXPECT_EQ(sample->multiPointMeasurementButton()->isInteractable(), c.free) << c.angle;
        EXPECT_EQ(sample->multiPointMeasurementButton()->Guided(), c.free) << c.angle;
        EXPECT_EQ(sample->stickMark(), c.free ? Mark::Ok : Mark::Nok) << c.angle;
    }
    // The unit still stands at 50.5, a free angle, so only the laser can block the button here.
    model().SetLaserHit(false);
    EXPECT_FALSE(sample->multiPointMeasurementButton()->isInteractable());
}

TEST_F(Sampling, MultipointGuidesTowardsThreeOClockUntilAPointNearIt) {
    platform::Node root;
    SampleViewController::Machine machine;
    machine.GuidePieMultiPoint = root.addChild(QStringLiteral("GuidePieMultiPoint"));
    machine.ThreeAClockGuideMultiPoint = root.addChild(QStringLiteral("ThreeAClock"));
    for (int i = 0; i < 9; ++i)
        machine.GuidePiesMultiPoint << root.addChild(QStringLiteral("Pie"));
    // Replaces the fixture's controller with one that has nodes to switch. There are nine pies
    // because the ninth point ends the measurement.
    sample = std::make_unique<SampleViewController>(&model(), machine);
    sample->InitializeScene();
    sample->Start();
    use(T::MULTIPOINT);
    take(-100);
    take(-20);
    EXPECT_FALSE(machine.ThreeAClockGuideMultiPoint->active());
    take(60);
    EXPECT_TRUE(machine.ThreeAClockGuideMultiPoint->active());
    EXPECT_TRUE(machine.GuidePieMultiPoint->active());
    // The last point, at 60, lies 30 degrees short of 90, and the pie is turned by that much with
    // a minus sign. The point at 80 is near enough to end the guiding.
    EXPECT_NEAR(machine.GuidePieMultiPoint->localEulerAngles().x(), -30.0f, 1e-3f);
    // One pie lights up for each point taken: three points light pies 0 to 2, and the fourth adds
    // pie 3.
    EXPECT_TRUE(machine.GuidePiesMultiPoint[2]->active());
    EXPECT_FALSE(machine.GuidePiesMultiPoint[3]->active());
    take(80);
    EXPECT_FALSE(machine.ThreeAClockGuideMultiPoint->active());
    EXPECT_TRUE(machine.GuidePiesMultiPoint[3]->active());
    model().SetActiveView(V::REVIEW);
    EXPECT_FALSE(machine.GuidePieMultiPoint->active() || machine.GuidePiesMultiPoint[0]->active());
}

TEST_F(Sampling, MultipointOffsetsComeFromTheFirstPointThenTheLast) {
    use(T::MULTIPOINT);
    take(-90);
    EXPECT_FLOAT_EQ(model().SensorDataM()->OffsetR(), -90.0f);
    EXPECT_FLOAT_EQ(model().SensorDataS()->OffsetR(), -89.0f);
    EXPECT_EQ(model().MeasurementPoints()[0], sample->multiPointMeasurements()[0]);
    // Together with -90 these make six points, the fewest that can be confirmed. Until the confirm
    // the offsets still come from the first point.
    for (float angle : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f})
        take(angle);
    EXPECT_FLOAT_EQ(model().SensorDataM()->OffsetR(), -90.0f);
    sample->OnConfirmMultiPointButton();
    EXPECT_FLOAT_EQ(model().SensorDataM()->OffsetR(), 60.0f);
    EXPECT_FLOAT_EQ(model().SensorDataS()->OffsetR(), 61.0f);
    EXPECT_EQ(model().activeView(), V::RESULT);
    // The six points do not pile up in the model, which still holds three after the confirm.
    EXPECT_EQ(model().MeasurementPoints().size(), 3);
}

TEST_F(Sampling, AMultipointPointSpoiledWhileItsSamplesComeInIsDroppedUntaken) {
    use(T::MULTIPOINT);
    take(-90);
    turn(-40);
    sample->OnMultipointMeasureButtonClicked();
    // One degree of movement is tolerated and the count goes on, so what drops the point below is
    // the laser alone.
    turn(-39);
    ASSERT_EQ(model().SamplesLeft(), 4);
    model().SetLaserHit(false);
    EXPECT_EQ(model().SamplesLeft(), -1);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), -1);
    EXPECT_EQ(model().multiPointIndex, 1);
    EXPECT_EQ(sample->multiPointMeasurements().size(), 1);
    // The next press counts afresh and takes its point.
    model().SetLaserHit(true);
    // The dropped point at -40 left nothing behind, and the same angle now yields the second
    // point.
    take(-40);
    EXPECT_EQ(model().multiPointIndex, 2);
}

}  // namespace
