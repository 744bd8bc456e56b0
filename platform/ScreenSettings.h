#pragma once

#include <functional>

// What the running app asks of the screen: how soon it may dim and sleep, and the
// frame rate to aim for. The window applies them; the values stay readable.
namespace ScreenSettings {

constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
// No frame-rate target: the platform's own pace.
constexpr int PlatformFrameRate = -1;

void SetSleepTimeout(int timeout);
int SleepTimeout();
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

// Called after each change, so the window can apply it.
void SetChangeHandler(std::function<void()> handler);

}  // namespace ScreenSettings
