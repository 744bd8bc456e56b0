/*
 * Turns the choice into a navigation command. Both choices set the followed state INACTIVE before
 * dispatching, so the popup is already told to close when the command goes out; the close button
 * dispatches nothing.
 */
#include "view/popups/TargetValuesPopup.h"

#include "core/dispatch/Context.h"

namespace Popups {

void TargetValuesPopup::Start() {
    FollowState(&AppModel::OnTargetValuesPopupChanged);
}

void TargetValuesPopup::MakeFeetChoice() {
    model()->SetTargetValuesPopup(AppModel::PopupState::INACTIVE);
    Context::DoAction(Actions::ID::NavigateToTargetValuesFeet, QVariant());
}

void TargetValuesPopup::MakeCouplingChoice() {
    model()->SetTargetValuesPopup(AppModel::PopupState::INACTIVE);
    Context::DoAction(Actions::ID::NavigateToTargetValuesCoupling, QVariant());
}

void TargetValuesPopup::CloseButtonPressed() {
    model()->SetTargetValuesPopup(AppModel::PopupState::INACTIVE);
}

}  // namespace Popups
