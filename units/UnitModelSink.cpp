#include "units/UnitModelSink.h"

#include "platform/StaticValue.h"

namespace {
UnitModelSink*& current() {
    static platform::StaticValue<UnitModelSink*> sink;
    return sink.value;
}
}  // namespace

UnitModelSink::~UnitModelSink() {
    if (current() == this)
        current() = nullptr;
}

UnitModelSink* UnitModelSink::instance() {
    return current();
}

void UnitModelSink::setInstance(UnitModelSink* sink) {
    current() = sink;
}
