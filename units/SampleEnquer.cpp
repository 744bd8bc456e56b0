#include "units/SampleEnquer.h"

#include <memory>

#include "platform/StaticValue.h"

namespace {
std::unique_ptr<SampleEnquer>& holder() {
    static platform::StaticValue<std::unique_ptr<SampleEnquer>> instance;
    return instance.value;
}
}  // namespace

void SampleEnquer::Init() {
    UnitModelSink* model = UnitModelSink::instance();
    if (holder() || !model)
        return;
    holder().reset(new SampleEnquer);
    using Q = UnitModelSink::ReadingQueue;
    for (Q queue : {Q::myQueue, Q::mxQueue, Q::mrQueue, Q::syQueue, Q::sxQueue, Q::srQueue}) {
        model->SubscribeReading(
            queue, [model, queue](float value) { EnqueueData(model->Queue(queue), value); });
    }
}

SampleEnquer* SampleEnquer::instance() {
    return holder().get();
}
