#include "core/Navigators.h"

#include "core/ContextConfiguration.h"
#include "core/DizNavigator.h"
#include "core/GlobalNavigator.h"
#include "core/ZevNavigator.h"

namespace Navigators {

void RegisterAll() {
    ContextConfiguration::RegisterGlobalNavigator(
        [] { return std::make_shared<GlobalNavigator>(); });
    ContextConfiguration::RegisterApplicationNavigator(
        QLatin1String(ContextConfiguration::ZEV_SCENE_NAME),
        [] { return std::make_shared<ZevNavigator>(); });
    ContextConfiguration::RegisterApplicationNavigator(
        QLatin1String(ContextConfiguration::DIZ_SCENE_NAME),
        [] { return std::make_shared<DIZ::DizNavigator>(); });
}

}  // namespace Navigators
