#include <cmath>

#include "tests/units/UnitsFixture.h"
#include "units/SampleEnquer.h"

namespace {

using testsupport::UnitsFixture;
using Q = UnitModelSink::ReadingQueue;

class SampleEnquerTest : public UnitsFixture {};

TEST_F(SampleEnquerTest, EveryReadingGoesToTheFrontOfItsQueue) {
    SampleEnquer::Init();
    SampleEnquer::Init();  // once only
    ASSERT_NE(SampleEnquer::instance(), nullptr);
    const Q queues[] = {Q::myQueue, Q::mxQueue, Q::mrQueue, Q::syQueue, Q::sxQueue, Q::srQueue};
    for (int i = 0; i < 6; ++i)
        model.RaiseReading(queues[i], float(i + 1));
    for (int i = 0; i < 6; ++i) {
        const QList<float>& q = model.Queue(queues[i]);
        ASSERT_EQ(q.size(), 11) << i;  // the ten start readings and the new one
        EXPECT_EQ(q[0], float(i + 1)) << i;
    }
}

TEST_F(SampleEnquerTest, KeepsTheNewestTwentyReadingsNaNIncluded) {
    SampleEnquer::Init();
    for (int i = 1; i <= 21; ++i)
        model.RaiseReading(Q::syQueue, float(i));
    QList<float>& q = model.Queue(Q::syQueue);
    ASSERT_EQ(q.size(), 20);
    EXPECT_EQ(q.first(), 21.0f);
    EXPECT_EQ(q.last(), 2.0f);  // the 21st pushed the oldest out
    model.RaiseReading(Q::syQueue, NAN);
    EXPECT_TRUE(std::isnan(q.first()));
    EXPECT_EQ(q.size(), 20);
    EXPECT_EQ(model.Queue(Q::myQueue).size(), 10);  // the other queues are untouched

    QList<QString> objects;  // the same rule serves any list
    for (int i = 0; i < 25; ++i)
        SampleEnquer::EnqueueData(objects, QString::number(i));
    EXPECT_EQ(objects.size(), 20);
    EXPECT_EQ(objects.first(), QStringLiteral("24"));
}

}  // namespace
