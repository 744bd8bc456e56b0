#include "core/navigators/Navigators.h"

#include "core/dispatch/ContextConfiguration.h"
#include "core/navigators/GlobalNavigator.h"
#include "core/navigators/diz/DizNavigator.h"
#include "core/navigators/zev/ZevNavigator.h"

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
