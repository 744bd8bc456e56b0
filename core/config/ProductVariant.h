#pragma once

#include <functional>

// Which product runs: the horizontal one (the default) or the vertical one. The
// build configuration decides; the app installs that test when it is composed.
namespace ProductVariant {

bool IsZEV();
void SetIsZEV(std::function<bool()> test);

}  // namespace ProductVariant
