#pragma once

// The once-per-process services a Context brings up when it is created. Each
// subscribes to the model's events as it is made, and handlers run in subscription
// order, so the order binds: the collector must see each M-unit Y reading before the
// sample queues store it.
class IContextServices {
public:
    // In the order they come up.
    enum class Service {
        MeasurementCollector,
        SampleQueues,
        LiveFilter,
        BusyAngleCalculator,
        PersistanceObserver,
    };
    static constexpr int kServiceCount = static_cast<int>(Service::PersistanceObserver) + 1;

    virtual ~IContextServices() = default;
    // The service's Init(): makes its single instance only if there is none.
    virtual void Init(Service service) = 0;
};
