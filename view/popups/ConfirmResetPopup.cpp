/*
 * Follows the model's reset state; both answers end by setting it INACTIVE, and the confirming one
 * works without a configuration screen too.
 */
#include "view/popups/ConfirmResetPopup.h"

namespace Popups {

void ConfirmResetPopup::Start() {
    FollowState(&AppModel::OnResetPopupChanged);
}

void ConfirmResetPopup::Reset() {
    model()->SetUseInclinometer(true);
    if (configuration_)
        configuration_->ResetAll();
    model()->SetConfirmResetPopup(AppModel::PopupState::INACTIVE);
}

void ConfirmResetPopup::CancelReset() {
    model()->SetConfirmResetPopup(AppModel::PopupState::INACTIVE);
}

}  // namespace Popups
