#include "core/config/ProductVariant.h"

#include "platform/StaticValue.h"

namespace {

std::function<bool()>& test() {
    static platform::StaticValue<std::function<bool()>> t;
    return t.value;
}

}  // namespace

namespace ProductVariant {

bool IsZEV() {
    return test() ? test()() : true;
}

void SetIsZEV(std::function<bool()> t) {
    test() = std::move(t);
}

}  // namespace ProductVariant
