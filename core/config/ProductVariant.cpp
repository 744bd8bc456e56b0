#include "core/config/ProductVariant.h"

#include "core/dispatch/ContextConfiguration.h"

namespace ProductVariant {

bool IsZEV() {
    return ContextConfiguration().GetCurrentScene() !=
           QLatin1String(ContextConfiguration::DIZ_SCENE_NAME);
}

}  // namespace ProductVariant
