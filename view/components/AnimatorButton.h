#pragma once

namespace platform {
class Node;
}

// A 3D button that is animated: while it is active, its touch area (the box
// collider on its node or the nearest ancestor that has one) takes no touches.
// A node carries a collider as the property BOX_COLLIDER (true: enabled).
class AnimatorButton {
public:
    static constexpr const char* BOX_COLLIDER = "BoxCollider";

    explicit AnimatorButton(platform::Node* node) : node_(node) {}

    // The start step: the collider is disabled.
    void Start();
    // The collider is enabled again.
    void Disable();

private:
    platform::Node* FindCollider() const;

    platform::Node* node_;
};
