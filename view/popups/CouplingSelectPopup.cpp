/*
 * Edits two coupling settings on private copies: the toggles change only the copies, and a confirm
 * carries the differing ones to the model. The copies are read anew at each show, so edits left
 * unconfirmed are gone the next time.
 */
#include "view/popups/CouplingSelectPopup.h"

namespace Popups {

void CouplingSelectPopup::Start() {
    ReadToggles();
    FollowState(&AppModel::OnCouplingSelectPopupChanged);
}

void CouplingSelectPopup::ReadToggles() {
    spacerShaft_ = model()->SpacerShaft();
    customDiameter_ = model()->CustomCouplingDiameter();
    Q_EMIT togglesChanged();
}

void CouplingSelectPopup::OnShow() {
    ReadToggles();
    using V = AppModel::ViewId;
    // Opened from RESULT, SHIMS or ALIGNMENT, the type toggles stay visible but locked; from
    // another view they can be switched.
    const V from = model()->ReturnToViewId;
    typeTogglesVisible_ = true;
    typeTogglesInteractable_ = from != V::RESULT && from != V::SHIMS && from != V::ALIGNMENT;
    Q_EMIT togglesChanged();
}

void CouplingSelectPopup::SetSpacershaftToggle(bool on) {
    spacerShaft_ = on;
    Q_EMIT togglesChanged();
}

void CouplingSelectPopup::SetCouplingDiameterToggle(bool on) {
    customDiameter_ = on;
    Q_EMIT togglesChanged();
}

void CouplingSelectPopup::OnConfirmClick() {
    model()->SetCouplingSelectPopup(AppModel::PopupState::INACTIVE);
    if (model()->SpacerShaft() != spacerShaft_)
        model()->SetSpacerShaft(spacerShaft_);
    if (model()->CustomCouplingDiameter() != customDiameter_)
        model()->SetCustomCouplingDiameter(customDiameter_);
}

}  // namespace Popups
