#pragma once

// Turns the screen by 180 degrees: the orchestrator toggles the model's flag, turns the
// camera and tells the screens. The workflow screens' flip buttons reach it through this.
class IScreenFlip {
public:
    virtual ~IScreenFlip() = default;
    // A flip button: the whole flip move, whatever a swipe left behind.
    virtual void FlipScreenButton() = 0;
    // A swipe that reached its length: the move goes on from the model's swipe fraction.
    virtual void FlipScreenFromSwipe() = 0;
};
