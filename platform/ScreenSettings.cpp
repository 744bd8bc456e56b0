/*
 * Keeps the sleep timeout and frame rate in one shared state; each setter stores its value, then
 * calls the handler at once, even when the value is unchanged.
 */
#include "platform/ScreenSettings.h"

#include "platform/StaticValue.h"

namespace {

struct State {
    int sleepTimeout = ScreenSettings::SystemSetting;
    int frameRate = ScreenSettings::PlatformFrameRate;
    std::function<void()> handler;
};

State& state() {
    static platform::StaticValue<State> s;
    return s.value;
}

void changed() {
    if (state().handler)
        state().handler();
}

}  // namespace

namespace ScreenSettings {

void SetSleepTimeout(int timeout) {
    state().sleepTimeout = timeout;
    changed();
}

int SleepTimeout() {
    return state().sleepTimeout;
}

void SetTargetFrameRate(int framesPerSecond) {
    state().frameRate = framesPerSecond;
    changed();
}

int TargetFrameRate() {
    return state().frameRate;
}

// Replaces the earlier handler without calling the new one, so values set before must be read
// through the getters.
void SetChangeHandler(std::function<void()> handler) {
    state().handler = std::move(handler);
}

}  // namespace ScreenSettings
