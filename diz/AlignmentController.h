#pragma once

#include <QObject>

#include "diz/DizScenes.h"
#include "view/zev/ZevSceneOwner.h"

namespace DIZ {

// The vertical ALIGNMENT view. So far only its scene, which the vertical orchestrator
// builds, enters on ALIGNMENT and leaves on re-measuring; the live values come with the
// screen itself.
class AlignmentController : public QObject, public ZevSceneOwner<DIZ::AlignmentScene> {
    Q_OBJECT

public:
    explicit AlignmentController(QObject* parent = nullptr) : QObject(parent) {}

    virtual void UpdateUI() {}

protected:
    void OnSceneStateChanged() override { UpdateUI(); }
};

}  // namespace DIZ
