#pragma once

#include "view/widgets/WidgetScenes.h"

namespace ZEV::Widgets {

// The horizontal scenes the shared widgets' rules name: the units measure on soft foot,
// live alignment and feet-lock alignment; the logo also shows on shims, live alignment
// and both feet-lock screens.
class ZevWidgetScenes : public ViewControllers::Widgets::WidgetScenes {
public:
    bool IsMeasuring(const IScene* scene) const override;
    bool ShowsLogo(const IScene* scene) const override;
};

}  // namespace ZEV::Widgets
