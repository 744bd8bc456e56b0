#include "core/formats/InputContext.h"

#include <utility>

#include "platform/Statics.h"

namespace {

InputContext defaults() {
    return {
        .isMetric = [] { return true; },
        .activeView = [] { return 0; },
        .isTargetValueScene = [] { return false; },
    };
}

InputContext& current() {
    static InputContext context = [] {
        platform::registerStaticReset([] { InputContext::Reset(); });
        return defaults();
    }();
    return context;
}

}  // namespace

void InputContext::Install(InputContext context) {
    InputContext d = defaults();
    if (!context.isMetric)
        context.isMetric = std::move(d.isMetric);
    if (!context.activeView)
        context.activeView = std::move(d.activeView);
    if (!context.isTargetValueScene)
        context.isTargetValueScene = std::move(d.isTargetValueScene);
    current() = std::move(context);
}

void InputContext::Reset() {
    current() = defaults();
}

bool InputContext::IsMetric() {
    return current().isMetric();
}

int InputContext::ActiveView() {
    return current().activeView();
}

bool InputContext::IsTargetValueScene() {
    return current().isTargetValueScene();
}
