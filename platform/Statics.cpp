#include "platform/Statics.h"

#include <vector>

namespace platform {

namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void registerStaticReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void resetStatics() {
    for (auto& r : resets())
        r();
}

}  // namespace platform
