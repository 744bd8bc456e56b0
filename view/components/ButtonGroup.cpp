/*
 * Links buttons to one group through a list here and a back pointer in each button, which are set
 * and cleared together. A button that becomes guided calls UpdateGuided, and the rest are
 * unguided.
 */
#include "view/components/ButtonGroup.h"

#include <algorithm>

#include "view/components/Button.h"

namespace Tamrik::Component {

ButtonGroup::ButtonGroup(const QList<Button*>& children, QObject* parent) : QObject(parent) {
    for (Button* b : children)
        AddButton(b);
    if (!buttons.isEmpty() && !AnyButtonsGuided())
        buttons.last()->SetGuided(true);
}

ButtonGroup::~ButtonGroup() {
    // Buttons may outlive the group, so their back pointers are cleared.
    for (Button* b : buttons)
        b->buttonGroup_ = nullptr;
}

void ButtonGroup::AddButton(Button* b) {
    // A null or repeated button is ignored, so each member is listed once.
    if (!b || buttons.contains(b))
        return;
    buttons.append(b);
    b->buttonGroup_ = this;
}

void ButtonGroup::RemoveButton(Button* b) {
    if (!buttons.contains(b))
        return;
    b->buttonGroup_ = nullptr;
    buttons.removeOne(b);
}

bool ButtonGroup::AnyButtonsGuided() const {
    return std::any_of(buttons.begin(), buttons.end(), [](const Button* b) { return b->Guided(); });
}

void ButtonGroup::UpdateGuided(Button* b) {
    for (Button* other : buttons) {
        if (other != b)
            other->SetGuided(false);
    }
}

}  // namespace Tamrik::Component
