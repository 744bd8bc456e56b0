#pragma once

// What the camera rig reads of the live-alignment screen.
class IAlignmentView {
public:
    virtual ~IAlignmentView() = default;
    // The top and side views are shown together, each in part of the screen.
    virtual bool isDualViewActive() const = 0;
};
