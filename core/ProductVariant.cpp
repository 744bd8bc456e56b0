#include "core/ProductVariant.h"

#include "core/ProcessWide.h"

namespace {

std::function<bool()>& test() {
    static ProcessWide<std::function<bool()>> t;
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
