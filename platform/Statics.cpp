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
    // A reset may register another (a first instance() call); index so the
    // list can grow while it runs.
    for (std::size_t i = 0; i < resets().size(); ++i) {
        auto reset = resets()[i];
        reset();
    }
}

}  // namespace platform
