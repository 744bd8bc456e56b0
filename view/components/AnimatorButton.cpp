/*
 * Switches a button's touch area off and on through a property on its node or an ancestor.
 */
#include "view/components/AnimatorButton.h"

#include "platform/Node.h"

// Looks for the key, not its value, so Disable() still finds a collider that Start() set to false.
platform::Node* AnimatorButton::FindCollider() const {
    for (platform::Node* n = node_; n; n = n->parent()) {
        if (n->properties().contains(QLatin1String(BOX_COLLIDER)))
            return n;
    }
    return nullptr;
}

void AnimatorButton::Start() {
    if (platform::Node* n = FindCollider())
        n->properties().insert(QLatin1String(BOX_COLLIDER), false);
}

void AnimatorButton::Disable() {
    if (platform::Node* n = FindCollider())
        n->properties().insert(QLatin1String(BOX_COLLIDER), true);
}
