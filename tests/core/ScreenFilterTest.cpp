// The live filter: the spike check of detector positions, the trimmed average
// and the rotation average that narrows after a turn.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Statics.h"
#include "tests/core/LiveFixture.h"

namespace {

using Calculators::ScreenFilter;
using testsupport::LiveScene;
// Serves both as "no reading" in a queue and as "nothing held" for the spike check.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The newest reading is at index 0. With fewer than n readings mid returns what there is, and the
// size check in sameValues then fails.
QList<float> front(const QList<float>& queue, int n) {
    return queue.mid(0, n);
}

bool sameValues(const QList<float>& a, const QList<float>& b) {
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!(std::isnan(a[i]) && std::isnan(b[i])) && std::abs(a[i] - b[i]) > 1e-6f)
            return false;
    }
    return true;
}

TEST(ScreenFilter, StartsWithZeroReadings) {
    LiveScene s;
    for (QList<float>* q : {&ScreenFilter::myFilterQueue(), &ScreenFilter::syFilterQueue(),
                            &ScreenFilter::mxFilterQueue(), &ScreenFilter::sxFilterQueue()}) {
        // The queues start with ten zeros, so even the wide window of eight is full before the
        // first reading arrives.
        EXPECT_EQ(q->size(), 10);
        EXPECT_FLOAT_EQ(ScreenFilter::ScreenFilterLaserPos(*q, false), 0);
        EXPECT_FLOAT_EQ(ScreenFilter::ScreenFilterLaserPos(*q, true), 0);
    }
    EXPECT_FLOAT_EQ(ScreenFilter::ScreenFilterR(ScreenFilter::mrFilterQueue()), 0);
    EXPECT_TRUE(std::isnan(ScreenFilter::onHoldMY()));
}

// A jump is held and stays out of the queue until the next reading decides. In "a step", 0.3 is
// held, 0.31 confirms it, and both enter in order. In "a spike that returns", 0 follows and 0.3 is
// dropped. In "a spike to the other side", 0.25 does not confirm -0.2 but takes its place as the
// held reading, so 0.02 remains the newest in the queue.
TEST(ScreenFilter, SpikesAreHeldBackAndStepsShowOneReadingLater) {
    struct Case {
        const char* what;
        QList<float> readings;
        QList<float> shown;  // the newest readings of the queue afterwards
        // NaN stands for nothing held, because 0 is a valid reading that can itself be on hold, as
        // in the steps to exactly 0.
        float held;
    };
    const Case cases[] = {
        {"a spike that returns", {0, 0, 0.3f, 0}, {0, 0, 0, 0, 0, 0}, NaN},
        {"a step", {0, 0.3f, 0.31f}, {0.31f, 0.3f, 0, 0}, NaN},
        {"a step down", {-0.3f, -0.32f}, {-0.32f, -0.3f, 0, 0}, NaN},
        {"a spike to the other side", {0.02f, -0.2f, 0.25f}, {0.02f, 0, 0}, 0.25f},
        {"a step to exactly 0", {0.3f, 0.3f, 0, 0}, {0, 0, 0.3f, 0.3f, 0}, NaN},
        {"a step to exactly 0 from below", {-0.3f, -0.3f, 0, 0.01f}, {0.01f, 0, -0.3f, -0.3f}, NaN},
        {"a step from exactly 0 held", {0.3f, 0.3f, 0, 0.02f}, {0.02f, 0, 0.3f, 0.3f}, NaN},
        {"no reading passes", {NaN, 0.5f}, {0.5f, NaN, 0, 0}, NaN},
    };
    // Binds one detector axis to its queue, its held value and the sensor setter that feeds it, so
    // that all cases run on each of the four axes.
    struct Queue {
        const char* name;
        QList<float>& (*queue)();
        float (*held)();
        void (*read)(LiveScene&, float);
    };
    const Queue queues[] = {
        {"MY", &ScreenFilter::myFilterQueue, &ScreenFilter::onHoldMY,
         [](LiveScene& s, float v) { s.model.SensorDataM()->SetCurrentY(v); }},
        {"SY", &ScreenFilter::syFilterQueue, &ScreenFilter::onHoldSY,
         [](LiveScene& s, float v) { s.model.SensorDataS()->SetCurrentY(v); }},
        {"MX", &ScreenFilter::mxFilterQueue, &ScreenFilter::onHoldMX,
         [](LiveScene& s, float v) { s.model.SensorDataM()->SetCurrentX(v); }},
        {"SX", &ScreenFilter::sxFilterQueue, &ScreenFilter::onHoldSX,
         [](LiveScene& s, float v) { s.model.SensorDataS()->SetCurrentX(v); }},
    };
    for (const Queue& q : queues) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(q.name) + ": " + c.what);
            // Queues and held readings are static and would carry over from the previous case.
            // They are reset before the scene is built, so each case starts from zeros.
            platform::resetStatics();
            LiveScene s;
            for (float v : c.readings)
                q.read(s, v);
            EXPECT_TRUE(sameValues(front(q.queue(), c.shown.size()), c.shown));
            EXPECT_TRUE(sameValues({q.held()}, {c.held}));
        }
    }
}

// Ten starting zeros and thirty readings are cut to twenty, leaving readings 30 down to 11. The
// position steps of 0.01 are small enough to pass the spike check one by one.
TEST(ScreenFilter, QueuesKeepTheNewestTwenty) {
    LiveScene s;
    for (int i = 1; i <= 30; ++i) {
        s.model.SensorDataM()->SetCurrentY(0.01f * i);
        s.model.SensorDataM()->SetCurrentR(1.0f * i);
    }
    ASSERT_EQ(ScreenFilter::myFilterQueue().size(), 20);
    EXPECT_FLOAT_EQ(ScreenFilter::myFilterQueue().first(), 0.30f);
    EXPECT_FLOAT_EQ(ScreenFilter::myFilterQueue().last(), 0.11f);
    // Rotations pass without the spike check.
    ASSERT_EQ(ScreenFilter::mrFilterQueue().size(), 20);
    EXPECT_FLOAT_EQ(ScreenFilter::mrFilterQueue().first(), 30.0f);
    // Only the M side was fed, so the S rotations still hold their starting zeros.
    EXPECT_FLOAT_EQ(ScreenFilter::srFilterQueue().first(), 0.0f);

    QList<float> empty;
    // With no earlier reading to compare against, even a large first value goes straight in.
    ScreenFilter::EnqueueDataSX(empty, 3.0f);
    EXPECT_EQ(empty, QList<float>{3.0f});
}

// One smallest and one largest value are left out: {1, 2, 3, 4} gives (2 + 3) / 2 = 2.5. Two
// values are averaged as they are. The sample ends at the first NaN, so {5, NaN, 7, 7} gives 5,
// and a NaN in front leaves nothing to average.
TEST(ScreenFilter, TrimmedAverage) {
    const struct {
        QList<float> sample;
        float average;
    } cases[] = {
        {{1, 2, 3, 4}, 2.5f},
        {{5, NaN, 7, 7}, 5.0f},
        {{2, 4}, 3.0f},
        {{3, 3, 3}, 3.0f},
        {{4, 1, 1, 9}, 2.5f},                         // one of the equal smallest goes
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 100}, 1.0f},  // ten at most
        {{NaN, 1, 2}, NaN},
        {{}, NaN},
    };
    for (const auto& c : cases) {
        const float a = ScreenFilter::GetAverage(c.sample);
        if (std::isnan(c.average))
            EXPECT_TRUE(std::isnan(a));
        else
            EXPECT_FLOAT_EQ(a, c.average);
    }
}

TEST(ScreenFilter, PositionWindowIsFourOrEight) {
    // The narrow window sees only the four ones. The wide one takes four ones and four fives,
    // drops one of each, and gives (3 + 15) / 6 = 3; the nines lie outside both.
    const QList<float> q{1, 1, 1, 1, 5, 5, 5, 5, 9, 9};
    EXPECT_FLOAT_EQ(ScreenFilter::ScreenFilterLaserPos(q, false), 1.0f);
    EXPECT_FLOAT_EQ(ScreenFilter::ScreenFilterLaserPos(q, true), 3.0f);
    // A single reading is too little for a position.
    EXPECT_TRUE(std::isnan(ScreenFilter::ScreenFilterLaserPos({2}, false)));
}

// ScreenFilterR changes the queue it is given: after a turn it overwrites an older entry with NaN,
// and the average stops there. The size of the jump decides how deep the mark goes.
TEST(ScreenFilter, RotationFollowsATurnAndWidensAgain) {
    QList<float> q(10, 0.0f);
    ScreenFilter::EnqueueData(q, 1.0f);
    // A fast turn: the newest reading alone.
    EXPECT_FLOAT_EQ(ScreenFilter::ScreenFilterR(q), 1.0f);
    EXPECT_TRUE(std::isnan(q[1]));
    // The mark moves deeper with each reading, and the average widens.
    ScreenFilter::EnqueueData(q, 1.2f);
    // The queue is now 1.2, 1.0, NaN, so two readings count: (1.2 + 1.0) / 2 = 1.1.
    EXPECT_FLOAT_EQ(ScreenFilter::ScreenFilterR(q), 1.1f);
    ScreenFilter::EnqueueData(q, 1.1f);
    EXPECT_FLOAT_EQ(ScreenFilter::ScreenFilterR(q), 1.1f);
    EXPECT_TRUE(std::isnan(q[3]));

    // A slower turn: the newest five.
    QList<float> slow(10, 0.0f);
    ScreenFilter::EnqueueData(slow, 0.5f);
    EXPECT_FLOAT_EQ(ScreenFilter::ScreenFilterR(slow), 0.0f);  // 0.5 and four zeros, trimmed
    // The mark sits just behind the newest five, while the fast turn above put it at index 1.
    EXPECT_TRUE(std::isnan(slow[5]));
    EXPECT_FALSE(std::isnan(slow[1]));

    // Steady readings leave the queue alone.
    QList<float> steady(7, 20.0f);
    EXPECT_FLOAT_EQ(ScreenFilter::ScreenFilterR(steady), 20.0f);
    EXPECT_EQ(steady, QList<float>(7, 20.0f));

    QList<float> one{5.0f};
    EXPECT_TRUE(std::isnan(ScreenFilter::ScreenFilterR(one)));
    // Too short to mark five deep: the whole queue counts.
    QList<float> shortQueue{0.5f, 0, 0};
    // Index 5 does not exist in a queue of three, so no mark is set. Dropping 0.5 and one zero
    // leaves 0.
    EXPECT_FLOAT_EQ(ScreenFilter::ScreenFilterR(shortQueue), 0.0f);
}

TEST(ScreenFilter, OneInstanceFedOnce) {
    LiveScene s;
    Calculators::ScreenFilter* first = ScreenFilter::instance();
    ASSERT_TRUE(first);
    // The scene has already set the filter up. A repeated Init must keep the instance and must not
    // subscribe again: ten zeros and one reading make 11, while a second subscription would add
    // the reading twice and give 12.
    ScreenFilter::Init();
    EXPECT_EQ(ScreenFilter::instance(), first);
    s.model.SensorDataM()->SetCurrentR(4.0f);
    EXPECT_EQ(ScreenFilter::mrFilterQueue().size(), 11);
}

}  // namespace
