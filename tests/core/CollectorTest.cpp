// The measurement collector and the busy-angle watcher on a running scene: the
// countdown of the samples left, the point built from the model's queues, and the
// busy flag near the guide angles of the points taken.
#include <gtest/gtest.h>

#include "core/dispatch/NullScene.h"
#include "core/ports/IGUIScenes.h"
#include "tests/core/RunningModel.h"

#include <QSignalSpy>
#include <cmath>

#include "core/dispatch/AppScene.h"
#include "core/live/BusyAngleCalculator.h"
#include "core/live/MeasurementCollector.h"
#include "platform/Log.h"
#include "tests/core/CoreFakes.h"

namespace {

using ID = Actions::ID;

// Runs a scene whose shared table has a single command, RegisterMeasurementPoint. Its handler
// stores the points that the collector dispatches, so a test sees a collected point as a new entry
// in registered.
class CollectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::RegisterGlobalNavigator({
            {ID::RegisterMeasurementPoint,
             [this](const QVariant& data) {
                 registered.push_back(data.value<MeasurementPtr>());
                 // Runs while the dispatch is still under way and after the point is stored, so a
                 // test can change the model before control returns to the collector.
                 if (onRegister)
                     onRegister();
                 return ActionResult::VOID;
             }},
        });
        // Must follow the registration above: the constructor starts the scene, which takes its
        // tables from the navigators known by then.
        running = std::make_unique<fakes::RunningScene>();
    }

    AppModel& model() { return running->scene.model; }

    // Queues of ten readings each, newest first: M Y 1.0, 1.1, ..., S Y 2.0, ...,
    // M rotation 10, 11, ..., S rotation 20, ...
    void fillQueues() {
        const auto ramp = [](float first, float step) {
            QList<float> q;
            for (int i = 0; i < 10; ++i)
                q << first + step * i;
            return q;
        };
        model().myQueue = ramp(1.0f, 0.1f);
        model().mxQueue = ramp(-1.0f, -0.1f);
        model().syQueue = ramp(2.0f, 0.1f);
        model().sxQueue = ramp(-2.0f, -0.1f);
        model().mrQueue = ramp(10.0f, 1.0f);
        model().srQueue = ramp(20.0f, 1.0f);
    }

    // Stands for one M reading and so moves the countdown on. The value does not turn up in the
    // collected points, which start with 1.0 from the filled queue and not with 0.5.
    void readingM(float y = 0.5f) { model().SensorDataM()->SetCurrentY(y); }

    // Declared before running and so destroyed after it: the description loader it installs stays
    // in place for the whole life of the scene.
    fakes::Methods methods;
    std::unique_ptr<fakes::RunningScene> running;
    std::vector<MeasurementPtr> registered;
    std::function<void()> onRegister;
};

TEST_F(CollectorTest, CountsDownOnEachMReadingAndCollectsAtZero) {
    fillQueues();
    // Attached before the count is set, so that the initial 3 is recorded as well.
    QSignalSpy left(&model(), &AppModel::OnSamplesLeftChanged);
    model().SetSamplesLeft(3);
    for (int i = 0; i < 3; ++i)
        readingM();
    EXPECT_TRUE(registered.empty());
    // The three readings above took the count from 3 to 0 without collecting. A point is taken by
    // the reading that finds 0, hence one reading more than the count.
    readingM();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(model().SamplesLeft(), -1);
    QList<int> counts;
    for (const auto& args : left)
        counts << args[0].toInt();
    EXPECT_EQ(counts, (QList<int>{3, 2, 1, 0, -1}));
    // No point is due any more: the count stays.
    readingM();
    readingM(NAN);
    EXPECT_EQ(registered.size(), 1u);
    EXPECT_EQ(model().SamplesLeft(), -1);
    // An S reading counts nothing.
    model().SetSamplesLeft(2);
    model().SensorDataS()->SetCurrentY(0.1f);
    EXPECT_EQ(model().SamplesLeft(), 2);
}

TEST_F(CollectorTest, QueuesTooShortEndTheCountdownWithoutAPoint) {
    // Vibration mode right after start: twelve readings needed, ten held.
    model().VibrationMode = true;
    // With 0 the very next reading is the collecting one.
    model().SetSamplesLeft(0);
    readingM();
    EXPECT_TRUE(registered.empty());
    // The count ends at -1 just as after a collected point, so later readings do not try again.
    EXPECT_EQ(model().SamplesLeft(), -1);
}

TEST_F(CollectorTest, ThePointHoldsTheNewestReadingsOrTheClockAngle) {
    // For the clock methods the index alone sets the rotation: 0, 1 and 2 give -90, 0 and 90
    // degrees. TriPoint, which uses inclinometers for calculations, takes the measured values.
    const struct {
        const char* method;
        int index;
        float rotation;  // NaN: the measured rotations
    } cases[] = {
        {"TriPoint", 1, NAN},
        {"ClockWithInclinometers", 0, -90.0f},
        {"ClockBasic", 1, 0.0f},
        {"ClockBasic", 2, 90.0f},
    };
    fillQueues();
    for (const auto& c : cases) {
        registered.clear();
        model().SetMeasurementMethod(methods.get(QLatin1String(c.method)));
        model().SetCurrentMeasurementPointIndex(c.index);
        // Needed in each pass, because collecting the previous point left the count at -1.
        model().SetSamplesLeft(0);
        readingM();
        ASSERT_EQ(registered.size(), 1u) << c.method;
        const Measurement& p = *registered[0];
        // Only the first four of the ten queued values go into the point, and the front of a queue
        // is its newest end.
        EXPECT_EQ(p.MYValues(), (QList<float>{1.0f, 1.1f, 1.2f, 1.3f})) << c.method;
        EXPECT_EQ(p.SXValues(), (QList<float>{-2.0f, -2.1f, -2.2f, -2.3f})) << c.method;
        // The guide values stay the measured rotations even where the clock angle replaces the
        // rotations themselves. MRG sums them up: (10 + 11 + 12 + 13) / 4 = 11.5.
        EXPECT_EQ(p.MRGuideValues(), (QList<float>{10, 11, 12, 13})) << c.method;
        EXPECT_EQ(p.SRGuideValues(), (QList<float>{20, 21, 22, 23})) << c.method;
        EXPECT_FLOAT_EQ(p.MRG, 11.5f);
        if (std::isnan(c.rotation)) {
            EXPECT_EQ(p.MRValues(), (QList<float>{10, 11, 12, 13})) << c.method;
            EXPECT_EQ(p.SRValues(), (QList<float>{20, 21, 22, 23})) << c.method;
        } else {
            EXPECT_EQ(p.MRValues(), QList<float>(4, c.rotation)) << c.method;
            EXPECT_EQ(p.SRValues(), QList<float>(4, c.rotation)) << c.method;
            EXPECT_FLOAT_EQ(p.SR, c.rotation);
        }
    }
}

TEST_F(CollectorTest, AnInvalidIndexGivesNaNRotationsAndStillRegisters) {
    fillQueues();
    model().SetMeasurementMethod(methods.get(QStringLiteral("ClockBasic")));
    // One past the last clock position, so there is no angle to assign.
    model().SetCurrentMeasurementPointIndex(3);
    model().SetSamplesLeft(0);
    platform::LogCapture log;
    readingM();
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_TRUE(
        log.contains(QStringLiteral("Trying to save measurement point with invalid index (3)")));
    EXPECT_TRUE(std::isnan(registered[0]->MR));
    EXPECT_TRUE(std::isnan(registered[0]->SR));
}

TEST_F(CollectorTest, ACountSetDuringTheDispatchIsTakenDownToo) {
    fillQueues();
    onRegister = [this] { model().SetSamplesLeft(4); };
    model().SetSamplesLeft(0);
    readingM();
    // The count is lowered after the handler has returned: an untouched 0 becomes -1, while the 4
    // set by the handler becomes 3 and the new countdown survives.
    EXPECT_EQ(model().SamplesLeft(), 3);
}

TEST_F(CollectorTest, BusyNearTheGuideAngleOfAPointTaken) {
    // Angles are compared around the circle, so whole turns do not matter: -700 + 720 = 20. The
    // limit itself is not busy: 30 degrees apart is free, 29 is busy in the event test below. NaN
    // on either side is never busy.
    const struct {
        float rotation;
        float guide;
        bool busy;
    } cases[] = {
        {345.0f, 10.0f, true},                             // 25 degrees apart across 0
        {40.0f, 10.0f, false},                             // 30 degrees apart
        {-90.0f, -70.0f, true}, {-620.0f, -60.0f, false},  // 100 against 300: 160 degrees apart
        {-700.0f, 20.0f, true},                            // 20 against 20
        {NAN, 10.0f, false},    {10.0f, NAN, false},
    };
    model().SetMeasurementMethod(methods.get(QStringLiteral("TriPoint")));
    for (const auto& c : cases) {
        auto point = std::make_shared<Measurement>();
        point->SetMRGuideValues({c.guide});
        // Slots of points not yet taken hold null, and the check has to pass over them.
        model().SetMeasurementPoints({point, nullptr, nullptr});
        model().SetCurrentMeasurementPointIndex(0);
        EXPECT_EQ(BusyAngleCalculator::isBusyAngle(c.rotation, 0), c.busy)
            << c.rotation << " against " << c.guide;
        EXPECT_EQ(BusyAngleCalculator::BusyAngle(c.rotation), c.busy) << c.rotation;
        // With index -1 no angle is busy, however close the guide angle is.
        model().SetCurrentMeasurementPointIndex(-1);
        EXPECT_FALSE(BusyAngleCalculator::BusyAngle(c.rotation));
    }
}

TEST_F(CollectorTest, BusyOnlyForGuidingMethodsAndNotInLiveAlignmentWithoutInclinometer) {
    auto point = std::make_shared<Measurement>();
    point->SetMRGuideValues({-90.0f});
    model().SetMeasurementPoints({point, nullptr, nullptr});
    // The point taken sits in slot 0 while slot 1 is current, so the busy angle comes from a point
    // other than the current one. At -85 it is 5 degrees from the guide, which leaves only the
    // method and the scene to decide.
    model().SetCurrentMeasurementPointIndex(1);
    model().SetMeasurementMethod(methods.get(QStringLiteral("ClockBasic")));
    EXPECT_FALSE(BusyAngleCalculator::BusyAngle(-85.0f));
    model().SetMeasurementMethod(methods.get(QStringLiteral("ClockWithInclinometers")));
    EXPECT_TRUE(BusyAngleCalculator::BusyAngle(-85.0f));

    // Whether the active scene is the live-alignment one is the orchestrator's to tell.
    testsupport::RunningModel::Scenes scenes;
    scenes.activeKinds = {IGUIScenes::Scene::Alignment};
    running->scene.context.SetGUIScenes(&scenes);
    model().SetActiveScene(std::make_shared<NullScene>());
    EXPECT_TRUE(BusyAngleCalculator::BusyAngle(-85.0f));
    // Both conditions are needed to switch the busy check off: live alignment with the
    // inclinometer on was still busy above, and the inclinometer off outside live alignment is
    // busy again below.
    model().SetUseInclinometerWithoutNotify(false, true);
    EXPECT_FALSE(BusyAngleCalculator::BusyAngle(-85.0f));
    scenes.activeKinds.clear();
    EXPECT_TRUE(BusyAngleCalculator::BusyAngle(-85.0f));
    // The context holds a pointer to the local scenes object and outlives this function, so it has
    // to be cleared before the object goes.
    running->scene.context.SetGUIScenes(nullptr);
}

TEST_F(CollectorTest, TheBusyEventFiresOnlyWhenTheJudgementChanges) {
    model().SetMeasurementMethod(methods.get(QStringLiteral("TriPoint")));
    auto point = std::make_shared<Measurement>();
    point->SetMRGuideValues({-90.0f});
    model().SetMeasurementPoints({point, nullptr, nullptr});
    model().SetCurrentMeasurementPointIndex(0);
    QSignalSpy busy(&model(), &AppModel::OnCurrentAngleBusyChanged);
    // Distances from the guide at -90 are 1, 10, 29, 31, 90 and 10 degrees. That reads busy three
    // times, free twice, then busy, so only the first, fourth and sixth reading fire the event.
    for (float r : {-89.0f, -80.0f, -61.0f, -59.0f, 0.0f, -100.0f})
        model().SensorDataM()->SetCurrentR(r);
    ASSERT_EQ(busy.count(), 3);
    EXPECT_TRUE(busy[0][0].toBool());
    EXPECT_FALSE(busy[1][0].toBool());
    EXPECT_TRUE(busy[2][0].toBool());
}

}  // namespace
