#include "core/dispatch/ContextServices.h"

#include <array>

#include "core/live/BusyAngleCalculator.h"
#include "core/live/MeasurementCollector.h"
#include "core/model/PersistanceObserver.h"
#include "platform/StaticValue.h"

namespace {

constexpr int kServiceCount = static_cast<int>(ContextServices::Service::PersistanceObserver) + 1;

std::array<std::function<void()>, kServiceCount>& installed() {
    static platform::StaticValue<std::array<std::function<void()>, kServiceCount>> inits;
    return inits.value;
}

std::function<void()> builtIn(ContextServices::Service service) {
    switch (service) {
        case ContextServices::Service::MeasurementCollector:
            return &MeasurementCollector::Init;
        case ContextServices::Service::BusyAngleCalculator:
            return &BusyAngleCalculator::Init;
        case ContextServices::Service::PersistanceObserver:
            return &PersistanceObserver::Init;
        default:
            return nullptr;
    }
}

}  // namespace

namespace ContextServices {

void SetInit(Service service, std::function<void()> init) {
    installed()[static_cast<int>(service)] = std::move(init);
}

void InitAll() {
    for (int i = 0; i < kServiceCount; ++i) {
        const auto service = static_cast<Service>(i);
        const std::function<void()> init = installed()[i] ? installed()[i] : builtIn(service);
        if (init)
            init();
    }
}

}  // namespace ContextServices
