/*
 * Shows the value boxes when the given view is in a fixed list and the active scene is not a
 * machine list.
 */
#include "zev/widgets/ValueSigns.h"

#include "view/widgets/WidgetScenes.h"

using ViewId = AppModel::ViewId;

namespace ZEV::Widgets {

void ValueSigns::EvalActiveView(AppModel::ViewId viewId) {
    static const QList<ViewId> views = {
        ViewId::START,         ViewId::REVIEW,    ViewId::DIALS9_OCLOCK,   ViewId::DIALS12_OCLOCK,
        ViewId::DIALS3_OCLOCK, ViewId::ALIGNMENT, ViewId::FEET_LOCK_ADJUST};
    // The local pointer holds the scene during the check.
    const ScenePtr scene = model()->activeScene();
    setBoxesVisible(views.contains(viewId) && !LiveWidgetScenes::IsMachineList(scene.get()));
}

}  // namespace ZEV::Widgets
