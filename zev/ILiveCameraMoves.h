#pragma once

// What the other screens read of the live screen's camera: whether it is on a move.
class ILiveCameraMoves {
public:
    virtual ~ILiveCameraMoves() = default;
    // A move between the side and the top view runs.
    virtual bool TweenTriggered() const = 0;
    // The camera turns with the screen.
    virtual bool FlippedTransitionTriggered() const = 0;
};
