#pragma once

#include <QObject>

#include "diz/scenes/DizScenes.h"
#include "view/SceneOwner.h"

namespace DIZ {

// The vertical ALIGNMENT view. So far only its scene, which the vertical orchestrator
// builds, enters on ALIGNMENT and leaves on re-measuring; the live values come with the
// screen itself.
class AlignmentController : public QObject, public SceneOwner<DIZ::AlignmentScene> {
    Q_OBJECT

public:
    explicit AlignmentController(QObject* parent = nullptr) : QObject(parent) {}

    virtual void UpdateUI() {}

protected:
    void OnSceneStateChanged() override { UpdateUI(); }
};

}  // namespace DIZ
