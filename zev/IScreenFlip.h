#pragma once

// Turns the screen by 180 degrees: the orchestrator toggles the model's flag, turns the
// camera and tells the screens. The workflow screens' flip buttons reach it through this.
class IScreenFlip {
public:
    virtual ~IScreenFlip() = default;
    virtual void FlipScreenButton() = 0;
};
