#pragma once

#include <QPointer>

#include "platform/Node.h"

class Billboard;
class SceneUtilities;

namespace ViewControllers::DIZ::Widgets {

// The first-bolt icon in use: shown or hidden, and its sign (the billboard of its child
// "HexIcon") turned towards a render camera for a picture and back to its own target
// afterwards.
class BoltIcon {
public:
    // utilities may be null (no icon turns).
    explicit BoltIcon(const SceneUtilities* utilities) : utilities_(utilities) {}

    void SetNewIcon(platform::Node* icon);
    void SetActive(bool active);
    // The first call keeps the billboard's own target as the default.
    void SetNewTarget(platform::Node* target);
    void SetDefaultTarget();
    void RotateToTarget();

private:
    const SceneUtilities* utilities_;
    QPointer<platform::Node> _activeBoltIcon;
    Billboard* _activeBoltBillboard = nullptr;
    QPointer<platform::Node> _target;
    bool targetKept_ = false;
};

}  // namespace ViewControllers::DIZ::Widgets
