/*
 * Keeps one process-wide, non-owning pointer to the installed sink and maps the dial views to
 * angles.
 */
#include "units/UnitModelSink.h"

#include "platform/StaticValue.h"

namespace {
UnitModelSink*& current() {
    static platform::StaticValue<UnitModelSink*> sink;
    return sink.value;
}
}  // namespace

UnitModelSink::~UnitModelSink() {
    // An older sink destroyed after a new one was installed must leave the new one in place.
    if (current() == this)
        current() = nullptr;
}

UnitModelSink* UnitModelSink::instance() {
    return current();
}

void UnitModelSink::setInstance(UnitModelSink* sink) {
    current() = sink;
}

std::optional<float> UnitModelSink::ClockAngleOf(ViewId view) {
    switch (view) {
        case ViewId::DIALS9_OCLOCK:
            return -90.0f;
        case ViewId::DIALS12_OCLOCK:
            return 0.0f;
        case ViewId::DIALS3_OCLOCK:
            return 90.0f;
        default:
            return std::nullopt;
    }
}
