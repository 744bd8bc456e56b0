/*
 * Answers two questions about a scene by matching its exact type against a fixed list for each.
 */
#include "zev/widgets/ZevWidgetScenes.h"

#include "view/widgets/UnitReadings.h"
#include "zev/scenes/FeetLockShimsScene.h"
#include "zev/scenes/ShimsScene.h"
#include "zev/scenes/SoftfootScene.h"
#include "zev/scenes/ZevScenes.h"

namespace ZEV::Widgets {

using ViewControllers::Widgets::IsExactly;

bool ZevWidgetScenes::IsMeasuring(const IScene* scene) const {
    return IsExactly<SoftfootScene>(scene) || IsExactly<ZEV::AlignmentScene>(scene) ||
           IsExactly<FeetLockAlignmentScene>(scene);
}

// Both alignment scenes are in both lists, whereas the shims scenes count only here and the
// soft-foot scene only in IsMeasuring.
bool ZevWidgetScenes::ShowsLogo(const IScene* scene) const {
    return IsExactly<ZEV::ShimsScene>(scene) || IsExactly<ZEV::AlignmentScene>(scene) ||
           IsExactly<FeetLockShimsScene>(scene) || IsExactly<FeetLockAlignmentScene>(scene);
}

}  // namespace ZEV::Widgets
