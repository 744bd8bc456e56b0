/*
 * Follows the model's location request state; closing and confirming both set it INACTIVE, and
 * confirming then turns to the Bluetooth service.
 */
#include "view/popups/RequestLocationPopup.h"

#include "units/Bluetooth.h"

namespace Popups {

void RequestLocationPopup::Start() {
    FollowState(&AppModel::RequestLocationPopupChanged);
}

void RequestLocationPopup::CloseButtonOnClick() {
    model()->SetRequestLocationPopup(AppModel::PopupState::INACTIVE);
}

void RequestLocationPopup::OnConfirmClick() {
    model()->SetRequestLocationPopup(AppModel::PopupState::INACTIVE);
    Bluetooth::service().RequestLocationTurnOn();
}

}  // namespace Popups
