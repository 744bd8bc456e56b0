#pragma once

#include "platform/Statics.h"

// A process-wide value that returns to its start value on platform::resetStatics().
// Meant as a function-local static:
//   State& state() { static ProcessWide<State> s; return s.value; }
template <typename T>
class ProcessWide {
public:
    ProcessWide() {
        platform::registerStaticReset([this] { value = T{}; });
    }
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;

    T value{};
};
