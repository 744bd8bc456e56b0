#pragma once

namespace platform {
class Node;
}

// One view's screen descriptor, as a workflow's view registry hands it out. The
// view's descriptors implement it; what a screen is beyond its camera target is
// theirs to tell.
class IAppScreen {
public:
    virtual ~IAppScreen() = default;
    // The object the camera looks at on this view; null without a target.
    virtual platform::Node* Target() const = 0;
};
