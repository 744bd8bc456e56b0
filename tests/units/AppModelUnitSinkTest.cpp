#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/AppModel.h"
#include "core/SensorData.h"
#include "units/AppModelUnitSink.h"

TEST(AppModelUnitSink, ForwardsTheModelsEventsAndState) {
    AppModel model;
    AppModelUnitSink sink(&model);
    EXPECT_EQ(UnitModelSink::instance(), &sink);

    QSignalSpy selected(&sink, &UnitModelSink::OnSelectedSensorsChanged);
    QSignalSpy comm(&sink, &UnitModelSink::OnBluetoothCommStateChanged);
    model.SetSelectedSensors({QStringLiteral("QX-M7-10007"), QString()});
    model.SetSelectedSensors(model.SelectedSensors());  // every assignment counts
    EXPECT_EQ(selected.count(), 2);
    sink.SetBluetoothCommState(UnitModelSink::CommState::SAMPLE_READY);
    ASSERT_EQ(comm.count(), 1);
    EXPECT_EQ(comm.first().first().value<UnitModelSink::CommState>(),
              UnitModelSink::CommState::SAMPLE_READY);
    EXPECT_EQ(model.bluetoothCommState(), AppModel::CommState::SAMPLE_READY);

    sink.SetBluetoothConnectionState(UnitModelSink::ConnectionState::BT_ON);
    EXPECT_EQ(model.BluetoothConnectionState, AppModel::ConnectionState::BT_ON);
    sink.SetLaserHitM(true);
    EXPECT_TRUE(model.laserHitM());
}

TEST(AppModelUnitSink, ReadingSubscriptionsFollowTheirQueueAndKeepOrder) {
    AppModel model;
    AppModelUnitSink sink(&model);
    QStringList order;
    // Subscribed first, so it must run first (the collector before the queues).
    QObject::connect(model.SensorDataM(), &SensorData::OnYChanged,
                     [&](float) { order << QStringLiteral("first"); });
    sink.SubscribeReading(UnitModelSink::ReadingQueue::myQueue, [&](float v) {
        order << QStringLiteral("queue");
        sink.Queue(UnitModelSink::ReadingQueue::myQueue).prepend(v);
    });
    float sr = 0;
    sink.SubscribeReading(UnitModelSink::ReadingQueue::srQueue, [&](float v) { sr = v; });

    model.SensorDataM()->SetCurrentY(0.25f);
    model.SensorDataS()->SetCurrentR(90.0f);
    EXPECT_EQ(order, (QStringList{QStringLiteral("first"), QStringLiteral("queue")}));
    EXPECT_FLOAT_EQ(model.myQueue.first(), 0.25f);
    EXPECT_FLOAT_EQ(sr, 90.0f);
    EXPECT_EQ(&sink.Queue(UnitModelSink::ReadingQueue::sxQueue), &model.sxQueue);
}
