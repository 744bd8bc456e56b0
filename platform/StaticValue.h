#pragma once

#include "platform/Statics.h"

namespace platform {

// A process-wide value that platform::resetStatics() returns to its default. Declare
// it as a function-local static so it exists before its first use:
//     static platform::StaticValue<std::unique_ptr<Service>> holder;
template <typename T>
class StaticValue {
public:
    StaticValue() {
        registerStaticReset([this] { value = T{}; });
    }
    StaticValue(const StaticValue&) = delete;
    StaticValue& operator=(const StaticValue&) = delete;

    T value{};
};

}  // namespace platform
