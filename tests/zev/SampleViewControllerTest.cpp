// The sampling screen on the hand-driven clock: the sample buttons and the live stick
// for each method, the discard of a spoiled point, the express trigger and the spinner.
#include <gtest/gtest.h>

#include <QSignalSpy>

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
        for (int t = T::XPRESS; t <= T::SWEEPXPRESS; ++t)
            methods.push_back(method(T(t)));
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
        sample = std::make_unique<SampleViewController>(&scene.model);
        sample->InitializeScene();
        sample->Start();
    }
    ~Sampling() override { MethodDescriptions::SetLoader(nullptr); }

    void use(T type, V view = V::DIALS9_OCLOCK, int index = -1) {
        model().SetMeasurementMethod(methods[size_t(type)]);
        model().SetCurrentMeasurementPointIndex(index);
        model().SetLaserHit(true);
        model().SetActiveView(view);
    }
    // A reading of the M unit standing at the angle.
    void turn(float degrees) {
        Calculators::ScreenFilter::mrFilterQueue() = QList<float>(4, degrees);
        model().SensorDataM()->SetCurrentR(degrees);
    }
    // Readings every 0.2 s for the given time.
    void hold(float degrees, double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.2) {
            platform::FrameLoop::instance().tick(0.2);
            turn(degrees);
        }
    }
    AppModel& model() { return scene.model; }

    std::vector<MethodPtr> methods;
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
    model().SetLaserHit(false);
    turn(80);
    EXPECT_EQ(model().SamplesLeft(), 4);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), 0);
}

TEST_F(Sampling, TriPointIsBusyNearTheFirstPoint) {
    use(T::TRIPOINT, V::DIALS12_OCLOCK, 0);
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
    QSignalSpy discards(&model(), &AppModel::OnCurrentMeasurementPointIndexChanged);
    model().SetLaserHit(false);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), 1);
    EXPECT_EQ(model().SamplesLeft(), -1);
    turn(95);
    model().SetLaserHit(true);
    EXPECT_EQ(discards.count(), 1);
    EXPECT_TRUE(sample->sampleButton3Shown());
    EXPECT_TRUE(sample->sampleRemeasureButton());
}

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
    hold(0, 3.0);
    EXPECT_EQ(model().SamplesLeft(), -1);
    EXPECT_FALSE(sample->sampleButton12Shown());
    hold(-45, 0.4);
    hold(-90, 0.4);
    turn(-85);
    hold(-85, 1.8);
    EXPECT_EQ(model().SamplesLeft(), -1);
    hold(-85, 0.4);
    EXPECT_EQ(model().SamplesLeft(), 4);
    EXPECT_EQ(model().CurrentMeasurementPointIndex(), 0);
    EXPECT_DOUBLE_EQ(sample->LastAngleMovement(), platform::FrameLoop::instance().time());
}

TEST_F(Sampling, SpinnerFollowsTheViewWhilePending) {
    use(T::TRIPOINT, V::DIALS12_OCLOCK, 0);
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
    EXPECT_EQ(sample->sampleButtonIcons(), QStringList(3, QStringLiteral("TRIPOINTIdle")));
    model().SetUseInclinometer(false);
    model().SetActiveView(V::DIALS9_OCLOCK);
    EXPECT_FALSE(sample->methodSelector()->visible());
    model().SetUseInclinometer(true);
    model().SetMeasurementMethod(methods[T::TRIPOINT]);
    model().SetActiveView(V::DIALS12_OCLOCK);
    model().SetCurrentMeasurementPointIndex(0);
    turn(0);
    EXPECT_FALSE(sample->methodSelector()->visible());
}

}  // namespace
