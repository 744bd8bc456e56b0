/*
 * Connects six reading signals of the M and S data to the model's queues, once per process.
 * Without a model Init returns before it makes the instance, so a later call can still do the
 * work.
 */
#include "units/SampleEnquer.h"

#include <memory>

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "core/model/SensorData.h"
#include "platform/StaticValue.h"

namespace {
std::unique_ptr<SampleEnquer>& holder() {
    static platform::StaticValue<std::unique_ptr<SampleEnquer>> instance;
    return instance.value;
}
}  // namespace

void SampleEnquer::Init() {
    AppModel* model = Context::GetModel();
    if (holder() || !model)
        return;
    holder().reset(new SampleEnquer);
    // Subscribed now, so each runs after the reading handlers subscribed before it
    // (the collector counts its sample before the queue moves on).
    const auto follow = [model](SensorData* unit, auto reading, QList<float>& queue) {
        // The model is the context object, so the connections end with it and the captured
        // reference to its queue is not used after the model is gone.
        QObject::connect(unit, reading, model,
                         [&queue](float value) { EnqueueData(queue, value); });
    };
    follow(model->SensorDataM(), &SensorData::OnYChanged, model->myQueue);
    follow(model->SensorDataM(), &SensorData::OnXChanged, model->mxQueue);
    follow(model->SensorDataM(), &SensorData::OnRChanged, model->mrQueue);
    follow(model->SensorDataS(), &SensorData::OnYChanged, model->syQueue);
    follow(model->SensorDataS(), &SensorData::OnXChanged, model->sxQueue);
    follow(model->SensorDataS(), &SensorData::OnRChanged, model->srQueue);
}

SampleEnquer* SampleEnquer::instance() {
    return holder().get();
}
