/*
 * Decides once, at Start, from the stored first-activation flag whether to show, and follows no
 * model state.
 */
#include "view/popups/UnitSystemChoicePopup.h"

#include "core/dispatch/Context.h"
#include "core/model/PersistentUserPreferences.h"

namespace Popups {

void UnitSystemChoicePopup::Start() {
    if (PersistentUserPreferences::FirstActivation())
        Show();
    else
        Hide();
}

void UnitSystemChoicePopup::Choose(Actions::ID unitCommand) {
    Context::DoAction(unitCommand, QVariant());
    model()->SetUnitSystemChoicePopup(AppModel::PopupState::INACTIVE);
    // Needed here because Start subscribes to no state event that would hide the panel.
    Hide();
    PersistentUserPreferences::SetFirstActivation(false);
}

}  // namespace Popups
