/*
 * Starts the core's own services and runs the whole service sequence. InitAll() goes through the
 * virtual Init(), so a derived class can add the services that do nothing here.
 */
#include "core/dispatch/ContextServices.h"

#include "core/live/BusyAngleCalculator.h"
#include "core/live/MeasurementCollector.h"
#include "core/model/PersistanceObserver.h"

void ContextServices::Init(Service service) {
    switch (service) {
        case Service::MeasurementCollector:
            MeasurementCollector::Init();
            break;
        case Service::BusyAngleCalculator:
            BusyAngleCalculator::Init();
            break;
        case Service::PersistanceObserver:
            PersistanceObserver::Init();
            break;
        case Service::SampleQueues:
        case Service::LiveFilter:
            break;
    }
}

void ContextServices::InitAll(IContextServices& services) {
    // The cast needs the Service values to run from 0 to kServiceCount - 1 in start-up order.
    for (int i = 0; i < kServiceCount; ++i)
        services.Init(static_cast<Service>(i));
}
