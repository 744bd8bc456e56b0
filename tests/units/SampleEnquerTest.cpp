#include <cmath>

#include "core/model/SensorData.h"
#include "tests/units/UnitsFixture.h"
#include "units/SampleEnquer.h"

namespace {

using testsupport::UnitsFixture;

// The six raw queues and the unit reading that feeds each.
enum Q { MY, MX, MR, SY, SX, SR };

class SampleEnquerTest : public UnitsFixture {
protected:
    void read(Q queue, float value) {
        SensorData* unit = queue <= MR ? model.SensorDataM() : model.SensorDataS();
        switch (queue) {
            case MY:
            case SY:
                unit->SetCurrentY(value);
                break;
            case MX:
            case SX:
                unit->SetCurrentX(value);
                break;
            case MR:
            case SR:
                unit->SetCurrentR(value);
                break;
        }
    }
    QList<float>& queue(Q q) {
        QList<float>* queues[] = {&model.myQueue, &model.mxQueue, &model.mrQueue,
                                  &model.syQueue, &model.sxQueue, &model.srQueue};
        return *queues[q];
    }
};

TEST_F(SampleEnquerTest, EveryReadingGoesToTheFrontOfItsQueue) {
    SampleEnquer::Init();
    SampleEnquer::Init();  // once only
    ASSERT_NE(SampleEnquer::instance(), nullptr);
    for (Q q : {MY, MX, MR, SY, SX, SR})
        read(q, 0.5f * float(q + 1));
    for (Q q : {MY, MX, MR, SY, SX, SR}) {
        ASSERT_EQ(queue(q).size(), 11) << q;  // the ten start readings and the new one
        EXPECT_EQ(queue(q)[0], 0.5f * float(q + 1)) << q;
    }
}

TEST_F(SampleEnquerTest, KeepsTheNewestTwentyReadingsNaNIncluded) {
    SampleEnquer::Init();
    for (int i = 1; i <= 21; ++i)
        read(SY, 0.1f * float(i));
    QList<float>& q = queue(SY);
    ASSERT_EQ(q.size(), 20);
    EXPECT_FLOAT_EQ(q.first(), 2.1f);
    EXPECT_FLOAT_EQ(q.last(), 0.2f);  // the 21st pushed the oldest out
    read(SY, NAN);
    EXPECT_TRUE(std::isnan(q.first()));
    EXPECT_EQ(q.size(), 20);
    EXPECT_EQ(queue(MY).size(), 10);  // the other units' queues are untouched

    QList<QString> objects;  // the same rule serves any list
    for (int i = 0; i < 25; ++i)
        SampleEnquer::EnqueueData(objects, QString::number(i));
    EXPECT_EQ(objects.size(), 20);
    EXPECT_EQ(objects.first(), QStringLiteral("24"));
}

}  // namespace
