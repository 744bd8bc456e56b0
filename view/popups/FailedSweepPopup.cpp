/*
 * Shows the angle and speed verdicts of a sweep as copies, taken from the model when the followed
 * state turns ACTIVE. The two buttons differ only in the state they leave behind.
 */
#include "view/popups/FailedSweepPopup.h"

namespace Popups {

void FailedSweepPopup::Start() {
    FollowState(&AppModel::OnFailedSweepPopupChanged);
}

void FailedSweepPopup::OnStateChanged(AppModel::PopupState state) {
    if (state != AppModel::PopupState::ACTIVE) {
        Hide();
        return;
    }
    // Taken before Show, so the panel comes up with the marks of this sweep.
    angleOk_ = model()->sweepAngleOk;
    speedOk_ = model()->sweepSpeedOk;
    Q_EMIT marksChanged();
    Show();
}

void FailedSweepPopup::Remeasure() {
    model()->SetFailedSweepPopup(AppModel::PopupState::INACTIVE);
}

void FailedSweepPopup::Dismiss() {
    model()->SetFailedSweepPopup(AppModel::PopupState::DISMISSED);
}

}  // namespace Popups
