#pragma once

#include <QObject>
#include <QPointer>

#include "core/model/AppModel.h"
#include "platform/Node.h"

class Billboard;
class SceneUtilities;

namespace ViewControllers::DIZ::Widgets {

// The first-bolt icons. The flange's marker of the first bolt has this one owner, which
// shows it on the views that name the bolts (start, review, the clock positions, the bolt
// count and the shims) and hides it on every other, so no screen's enter or exit can
// leave it wrong. The icon in use for a rendered picture is shown or hidden, and its sign
// (the billboard of its child "HexIcon") turned towards the render camera and back to its
// own target afterwards.
class BoltIcon : public QObject {
    Q_OBJECT
public:
    // utilities may be null (no icon turns); marker may be null.
    explicit BoltIcon(const SceneUtilities* utilities, platform::Node* marker = nullptr,
                      QObject* parent = nullptr)
        : QObject(parent), utilities_(utilities), marker_(marker) {}

    // Follows the model's views from now on; model must outlive this.
    void Start(AppModel* model);
    void OnActiveViewChanged(AppModel::ViewId view);

    void SetNewIcon(platform::Node* icon);
    void SetActive(bool active);
    // The first call keeps the billboard's own target as the default.
    void SetNewTarget(platform::Node* target);
    void SetDefaultTarget();
    void RotateToTarget();

private:
    const SceneUtilities* utilities_;
    QPointer<platform::Node> marker_;
    QPointer<platform::Node> _activeBoltIcon;
    Billboard* _activeBoltBillboard = nullptr;
    QPointer<platform::Node> _target;
    bool targetKept_ = false;
};

}  // namespace ViewControllers::DIZ::Widgets
