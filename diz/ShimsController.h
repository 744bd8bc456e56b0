#pragma once

#include <QObject>

#include "diz/scenes/DizScenes.h"
#include "view/SceneOwner.h"

namespace DIZ {

// The vertical SHIMS view. So far only its scene, which the vertical orchestrator builds
// and enters on SHIMS; the bolt list and the shim model come with the screen itself.
class ShimsController : public QObject, public SceneOwner<DIZ::ShimsScene> {
    Q_OBJECT

public:
    explicit ShimsController(QObject* parent = nullptr) : QObject(parent) {}

    // The scene's state callback; nothing to show yet.
    virtual void UpdateUI() {}

protected:
    void OnSceneStateChanged() override { UpdateUI(); }
};

}  // namespace DIZ
