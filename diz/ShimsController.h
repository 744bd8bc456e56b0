#pragma once

#include <QObject>

#include "diz/DizScenes.h"
#include "view/zev/ZevSceneOwner.h"

namespace DIZ {

// The vertical SHIMS view. So far only its scene, which the vertical orchestrator builds
// and enters on SHIMS; the bolt list and the shim model come with the screen itself.
class ShimsController : public QObject, public ZevSceneOwner<DIZ::ShimsScene> {
    Q_OBJECT

public:
    explicit ShimsController(QObject* parent = nullptr) : QObject(parent) {}

    // The scene's state callback; nothing to show yet.
    virtual void UpdateUI() {}

protected:
    void OnSceneStateChanged() override { UpdateUI(); }
};

}  // namespace DIZ
