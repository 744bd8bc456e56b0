#pragma once

namespace platform {
class Node;
}

// One camera viewpoint of a scene: the object the camera rig looks at while this
// viewpoint is current. Perspectives are shared by the scenes that list them.
class Perspective {
public:
    platform::Node* CameraTarget = nullptr;
};
