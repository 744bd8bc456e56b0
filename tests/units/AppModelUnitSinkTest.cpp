/*
 * Checks that the sink carries events and state between the units code and AppModel in both
 * directions. Each test builds a model and a sink on top of it, changes one side and reads the
 * other. Results are read straight after the change with no event loop running, so the forwarding
 * has to be synchronous.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/model/AppModel.h"
#include "core/model/SensorData.h"
#include "units/AppModelUnitSink.h"

TEST(AppModelUnitSink, ForwardsTheModelsEventsAndState) {
    AppModel model;
    // Declared after the model it points to, so it is destroyed first.
    AppModelUnitSink sink(&model);
    EXPECT_EQ(UnitModelSink::instance(), &sink);

    QSignalSpy selected(&sink, &UnitModelSink::OnSelectedSensorsChanged);
    QSignalSpy comm(&sink, &UnitModelSink::OnBluetoothCommStateChanged);
    model.SetSelectedSensors({QStringLiteral("QX-M7-10007"), QString()});
    model.SetSelectedSensors(model.SelectedSensors());  // every assignment counts
    EXPECT_EQ(selected.count(), 2);
    sink.SetBluetoothCommState(UnitModelSink::CommState::SAMPLE_READY);
    ASSERT_EQ(comm.count(), 1);
    // This is the first argument of the first emission; the ASSERT above stops the test before an
    // empty list is read.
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
    // The handler writes to the queue through the sink, and the value is later read from
    // model.myQueue, so both must be the same queue.
    sink.SubscribeReading(UnitModelSink::ReadingQueue::myQueue, [&](float v) {
        order << QStringLiteral("queue");
        sink.Queue(UnitModelSink::ReadingQueue::myQueue).prepend(v);
    });
    float sr = 0;
    sink.SubscribeReading(UnitModelSink::ReadingQueue::srQueue, [&](float v) { sr = v; });

    model.SensorDataM()->SetCurrentY(0.25f);
    model.SensorDataS()->SetCurrentR(90.0f);
    // The S reading set just above adds nothing here: each handler hears its own reading only.
    EXPECT_EQ(order, (QStringList{QStringLiteral("first"), QStringLiteral("queue")}));
    EXPECT_FLOAT_EQ(model.myQueue.first(), 0.25f);
    EXPECT_FLOAT_EQ(sr, 90.0f);
    // Comparing addresses shows that Queue() gives access to the model's own list, not a copy.
    EXPECT_EQ(&sink.Queue(UnitModelSink::ReadingQueue::sxQueue), &model.sxQueue);
}

TEST(AppModelUnitSink, GivesTheSamplerTheModelsSamplingState) {
    AppModel model;
    AppModelUnitSink sink(&model);
    QSignalSpy left(&sink, &UnitModelSink::OnSamplesLeftChanged);
    model.SetSamplesLeft(4);
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left.first().first().toInt(), 4);
    EXPECT_EQ(sink.SamplesLeft(), 4);

    model.SetActiveView(AppModel::ViewId::DIALS12_OCLOCK);
    EXPECT_EQ(sink.activeView(), UnitModelSink::ViewId::DIALS12_OCLOCK);
    model.SetCurrentSamplingState(AppModel::SamplingState::SAMPLING);
    EXPECT_EQ(sink.CurrentSamplingState(), UnitModelSink::SamplingState::SAMPLING);
    sink.SetFwVerS(QStringLiteral("0.1"));
    EXPECT_EQ(model.FwVerS(), "0.1");
    sink.SetBatteryM(36);
    EXPECT_EQ(model.BatteryM(), 36);
    EXPECT_EQ(sink.SensorDataS(), model.SensorDataS());

    EXPECT_FALSE(sink.IsSampleOrResultSceneActive());
    bool result = true;
    // Only the result test answers true, so the combined query turns true while the sample query
    // stays false.
    sink.setResultSceneTest([&result] { return result; });
    EXPECT_TRUE(sink.IsSampleOrResultSceneActive());
    EXPECT_FALSE(sink.IsSampleSceneActive());
}
