/*
 * Follows the model's confirmation state; both buttons close the popup by setting that state
 * INACTIVE, and the remeasure button dispatches Resample before it does so.
 */
#include "view/popups/ConfirmRemeasurePopup.h"

#include "core/dispatch/Context.h"

namespace Popups {

void ConfirmRemeasurePopup::Start() {
    FollowState(&AppModel::OnConfirmationPopupChanged);
}

void ConfirmRemeasurePopup::Remeasure() {
    Context::DoAction(Actions::ID::Resample, QVariant());
    model()->SetConfirmRemeasurePopup(AppModel::PopupState::INACTIVE);
}

void ConfirmRemeasurePopup::CancelRemeasure() {
    model()->SetConfirmRemeasurePopup(AppModel::PopupState::INACTIVE);
}

}  // namespace Popups
