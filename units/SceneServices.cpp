/*
 * Starts the sample queues or the live filter on request and passes any other service on to
 * ContextServices::Init.
 */
#include "units/SceneServices.h"

#include "core/live/ScreenFilter.h"
#include "units/SampleEnquer.h"

void SceneServices::Init(Service service) {
    switch (service) {
        case Service::SampleQueues:
            SampleEnquer::Init();
            break;
        case Service::LiveFilter:
            Calculators::ScreenFilter::Init();
            break;
        default:
            ContextServices::Init(service);
    }
}
