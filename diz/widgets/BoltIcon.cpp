/*
 * Two parts share this object: the marker follows the model's active view through a signal, while
 * the icon in use is driven by direct calls. SetNewIcon has to find a billboard first, since the
 * target calls return without effect until there is one.
 */
#include "diz/widgets/BoltIcon.h"

#include "view/utilities/Billboard.h"
#include "view/utilities/SceneUtilities.h"

namespace ViewControllers::DIZ::Widgets {

void BoltIcon::Start(AppModel* model) {
    connect(model, &AppModel::OnActiveViewChanged, this, &BoltIcon::OnActiveViewChanged);
    // The signal reports only later changes, so the current view is applied once here.
    OnActiveViewChanged(model->activeView());
}

void BoltIcon::OnActiveViewChanged(AppModel::ViewId view) {
    using V = AppModel::ViewId;
    static const QList<V> views = {V::START,         V::REVIEW, V::DIALS9_OCLOCK, V::DIALS12_OCLOCK,
                                   V::DIALS3_OCLOCK, V::BOLTS,  V::SHIMS};
    if (marker_)
        marker_->setActive(views.contains(view));
}

void BoltIcon::SetNewIcon(platform::Node* icon) {
    _activeBoltIcon = icon;
    platform::Node* hex = icon ? icon->find(u"HexIcon") : nullptr;
    _activeBoltBillboard = utilities_ ? utilities_->BillboardOf(hex) : nullptr;
}

void BoltIcon::SetActive(bool active) {
    if (_activeBoltIcon)
        _activeBoltIcon->setActive(active);
}

void BoltIcon::SetNewTarget(platform::Node* target) {
    if (!_activeBoltBillboard)
        return;
    // Only the first call reads the billboard's target. Reading it again on a second call would
    // store the temporary target as the default to return to.
    if (!targetKept_) {
        _target = _activeBoltBillboard->target();
        targetKept_ = true;
    }
    _activeBoltBillboard->SetTarget(target);
    RotateToTarget();
}

void BoltIcon::SetDefaultTarget() {
    if (!_activeBoltBillboard)
        return;
    _activeBoltBillboard->SetTarget(_target);
    RotateToTarget();
}

void BoltIcon::RotateToTarget() {
    if (_activeBoltBillboard)
        _activeBoltBillboard->RotateToTarget();
}

}  // namespace ViewControllers::DIZ::Widgets
