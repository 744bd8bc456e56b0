/*
 * Registers a factory rather than an instance: the lambda makes a new GlobalNavigator at each
 * call.
 */
#include "core/navigators/Navigators.h"

#include "core/dispatch/ContextConfiguration.h"
#include "core/navigators/GlobalNavigator.h"

namespace Navigators {

void RegisterGlobal() {
    ContextConfiguration::RegisterGlobalNavigator(
        [] { return std::make_shared<GlobalNavigator>(); });
}

}  // namespace Navigators
