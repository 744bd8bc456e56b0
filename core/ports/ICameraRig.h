#pragma once

namespace platform {
class Node;
}

// The camera rig as a scene's transitions drive it: a transition gives the rig its new
// target and time and moves the rig's anchor along its path.
class ICameraRig {
public:
    virtual ~ICameraRig() = default;
    virtual void SetCameraTarget(platform::Node* target) = 0;
    virtual void SetTransitionTime(double duration) = 0;
    virtual platform::Node* GetCameraAnchor() const = 0;
};
