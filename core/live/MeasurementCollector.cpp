/*
 * Builds measurement points from the model's reading queues, driven by the Y signal of the M unit.
 * Init makes the single collector and connects it; each signal then runs Collect on the model that
 * is current at that moment. Collect tests readiness, dispatches a finished point and lowers the
 * samples-left count, in that order.
 */
#include "core/live/MeasurementCollector.h"

#include <cmath>
#include <memory>

#include "calc/Measurement.h"
#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "core/model/SensorData.h"
#include "platform/Log.h"
#include "platform/StaticValue.h"

namespace {

std::unique_ptr<MeasurementCollector>& holder() {
    static platform::StaticValue<std::unique_ptr<MeasurementCollector>> instance;
    return instance.value;
}

// Returns fewer than n readings when the queue is shorter, which can happen for the X queues
// because readiness does not test them.
QList<float> newest(const QList<float>& queue, int n) {
    return queue.mid(0, n);
}

// The fixed rotation of the clock position of a point index.
float nominalAngle(int index) {
    switch (index) {
        case 0:
            return -90.0f;
        case 1:
            return 0.0f;
        case 2:
            return 90.0f;
        default:
            platform::Log::error(
                lcCore(), QStringLiteral("Trying to save measurement point with invalid index (%1)")
                              .arg(index));
            return NAN;
    }
}

}  // namespace

void MeasurementCollector::Init() {
    AppModel* model = Context::GetModel();
    // Without a running model nothing is created, so a later call can still succeed.
    if (holder() || !model)
        return;
    holder().reset(new MeasurementCollector);
    // The collector is the connection's context object, so Qt drops the connection when the
    // collector is destroyed.
    connect(model->SensorDataM(), &SensorData::OnYChanged, holder().get(), [](float) {
        if (AppModel* running = Context::GetModel())
            Collect(*running);
    });
}

MeasurementCollector* MeasurementCollector::instance() {
    return holder().get();
}

bool MeasurementCollector::IsReadyToSample(const AppModel& model) {
    const int n = model.NumberOfSamplesPerMeasurement();
    return model.SamplesLeft() == 0 && model.mrQueue.size() >= n && model.myQueue.size() >= n &&
           model.srQueue.size() >= n && model.syQueue.size() >= n;
}

void MeasurementCollector::Collect(AppModel& model) {
    if (IsReadyToSample(model)) {
        const int n = model.NumberOfSamplesPerMeasurement();
        auto point = std::make_shared<Measurement>();
        point->SetMYValues(newest(model.myQueue, n));
        point->SetSYValues(newest(model.syQueue, n));
        point->SetMXValues(newest(model.mxQueue, n));
        point->SetSXValues(newest(model.sxQueue, n));
        // Only a method that calculates by inclinometer stores measured rotations as the point's
        // angles; without a method the fixed clock angles apply.
        const MethodPtr method = model.MeasurementMethod();
        if (method && method->UseInclinometersForCalculations) {
            point->SetMRValues(newest(model.mrQueue, n));
            point->SetSRValues(newest(model.srQueue, n));
        } else {
            // The clock methods measure at the fixed positions; each unit gets its
            // own list of the position's angle.
            const float angle = nominalAngle(model.CurrentMeasurementPointIndex());
            point->SetMRValues(QList<float>(n, angle));
            point->SetSRValues(QList<float>(n, angle));
        }
        // The guide values keep the measured rotations for every method, so a clock point holds
        // both its nominal angle and the real one.
        point->SetMRGuideValues(newest(model.mrQueue, n));
        point->SetSRGuideValues(newest(model.srQueue, n));
        Context::DoAction(Actions::ID::RegisterMeasurementPoint, QVariant::fromValue(point));
    }
    // The dispatch may have made a new point due; that count is taken down too.
    const int left = model.SamplesLeft();
    // A count of 2 goes 2, 1, 0 on two readings; the third finds 0, may build the point, and
    // leaves −1. At −1 the count rests and no point is due.
    if (left >= 0)
        model.SetSamplesLeft(left - 1);
}
