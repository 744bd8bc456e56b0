/*
 * Holds a button's guided, pressable and icon state and emits changed() when a setter runs.
 * Guiding goes from SetGuided through SetGuidedBackground to the group, which then calls
 * SetGuided(false) on the other members.
 */
#include "view/components/Button.h"

#include "view/components/ButtonGroup.h"

namespace Tamrik::Component {

Button::Button(QObject* parent) : QObject(parent) {}

// Leaves the group so that its list keeps no pointer to a destroyed button.
Button::~Button() {
    if (buttonGroup_)
        buttonGroup_->RemoveButton(this);
}

void Button::Enable() {
    SetGuidedBackground(guided);
    SetAlternateIconSpriteIndex(0);
}

void Button::SetGuided(bool value) {
    guided = value && isInteractable();
    SetGuidedBackground(guided);
}

void Button::SetGuidedBackground(bool on) {
    backgroundSprite_ = on ? guidedSprite : unguidedSprite;
    Q_EMIT changed();
    // Only switching on reaches the group; the SetGuided(false) calls it makes in return stop
    // here, which ends the recursion.
    if (on && buttonGroup_)
        buttonGroup_->UpdateGuided(this);
}

void Button::SetInteractable(bool value) {
    interactable_ = value;
    iconColor_ = value ? backgroundColor_ : GREYED_ICON;
    Q_EMIT changed();
}

void Button::SetBackgroundColor(const QColor& color) {
    backgroundColor_ = color;
    if (interactable_)
        iconColor_ = color;
    Q_EMIT changed();
}

void Button::SetAlternateIconSpriteIndex(int value) {
    // The index is kept even when no icon matches; the previous icon then stays.
    alternateIconSpriteIndex = value;
    // A negative index names no icon either.
    if (value >= 0 && value < alternateIconSprites.size())
        SetIconSprite(value);
    Q_EMIT changed();
}

void Button::SetIconSprite(int index) {
    iconSprite_ = alternateIconSprites.value(index);
    Q_EMIT changed();
}

// With three icons the index runs 0, 1, 2, 0.
void Button::NextAlternateIconSprite() {
    const int index = alternateIconSpriteIndex;
    int next = 0;
    if (index == 0)
        next = 1;
    else if (index >= alternateIconSprites.size() - 1)
        next = 0;
    else
        next = index + 1;
    SetAlternateIconSpriteIndex(next);
}

void Button::Click() {
    if (interactable_)
        Q_EMIT onClick();
}

}  // namespace Tamrik::Component
