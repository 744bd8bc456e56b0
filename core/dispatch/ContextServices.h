#pragma once

#include <functional>

// The once-per-process services the composition root brings up when it is
// created. Each subscribes to the model's events as it is made, and handlers run
// in subscription order, so the order binds: the collector must see each M-unit Y
// reading before the sample queues store it.
namespace ContextServices {

enum class Service {
    MeasurementCollector,
    SampleQueues,
    LiveFilter,
    BusyAngleCalculator,
    PersistanceObserver,
};

// The Init() of a service; it makes the single instance only if there is none.
// The collector, the busy-angle watcher and the preference observer are built in;
// the sample queues and the live filter are installed by the code that owns them
// when the app is composed.
void SetInit(Service service, std::function<void()> init);

// Runs every installed Init() in the order above.
void InitAll();

}  // namespace ContextServices
