/*
 * Registers the shared navigator, then a factory that makes a new DizNavigator at each call, under
 * the vertical workflow's scene name.
 */
#include "core/navigators/diz/DizNavigators.h"

#include "core/dispatch/ContextConfiguration.h"
#include "core/navigators/Navigators.h"
#include "core/navigators/diz/DizNavigator.h"

namespace DizNavigators {

void Register() {
    Navigators::RegisterGlobal();
    ContextConfiguration::RegisterApplicationNavigator(
        QLatin1String(ContextConfiguration::DIZ_SCENE_NAME),
        [] { return std::make_shared<DIZ::DizNavigator>(); });
}

}  // namespace DizNavigators
