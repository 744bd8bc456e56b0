#pragma once

#include <functional>

namespace platform {

// Process-wide instances (the running Context, registries, caches) register how
// to return to their start state; tests call resetStatics() before each test.
void registerStaticReset(std::function<void()> reset);
void resetStatics();

}  // namespace platform
