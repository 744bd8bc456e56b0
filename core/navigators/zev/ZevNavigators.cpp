/*
 * Registers the shared navigator first, then a factory for the horizontal scene name that makes a
 * new ZevNavigator on each call.
 */
#include "core/navigators/zev/ZevNavigators.h"

#include "core/dispatch/ContextConfiguration.h"
#include "core/navigators/Navigators.h"
#include "core/navigators/zev/ZevNavigator.h"

namespace ZevNavigators {

void Register() {
    Navigators::RegisterGlobal();
    ContextConfiguration::RegisterApplicationNavigator(
        QLatin1String(ContextConfiguration::ZEV_SCENE_NAME),
        [] { return std::make_shared<ZevNavigator>(); });
}

}  // namespace ZevNavigators
