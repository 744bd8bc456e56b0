#pragma once

#include "calc/Vector2.h"

class AppModel;

namespace ZEV {
class MachineModel;
}

// Poses the 3D motor in the direction of its live misalignment and animates each change
// of a level's band on the fixed time step: the old pose drawn back, then the new one
// grown. The live evaluation hands it the error levels; the screens' buttons start it at
// once.
class MotorAnimationHandlerScript {
public:
    MotorAnimationHandlerScript(AppModel* model, ZEV::MachineModel* machine);

    // Every live evaluation: starts the count-down when a level changed band.
    void handleMotorAnimation(AppModel* mdl, Vector2Int angleErrorLevel,
                              Vector2Int offsetErrorLevel, Vector2Int angle1SSError,
                              Vector2Int angle2SSError, bool useDualView);
    // Entry, the flip-view and dual-view buttons, the end of a camera move.
    void MotorTiltNoCountDown(bool fromDualViewButton, bool twoAxisAlign, bool isDualViewActive);
    // Tilts the motor from straight to the stored goal pose.
    void SetMachineToAngleAndOffsetWithAnim();

    ZEV::MachineModel* Machine = nullptr;

private:
    AppModel* model_ = nullptr;
};
