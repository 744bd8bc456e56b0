#pragma once

#include "core/navigators/diz/DizNavigators.h"
#include "core/navigators/zev/ZevNavigators.h"

namespace Navigators {

// Both workflows' command tables, for tests that start scenes of either.
inline void RegisterAll() {
    ZevNavigators::Register();
    DizNavigators::Register();
}

}  // namespace Navigators
