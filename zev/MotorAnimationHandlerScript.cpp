#include "zev/MotorAnimationHandlerScript.h"

MotorAnimationHandlerScript::MotorAnimationHandlerScript(AppModel* model,
                                                         ZEV::MachineModel* machine)
    : Machine(machine), model_(model) {}

void MotorAnimationHandlerScript::handleMotorAnimation(AppModel*, Vector2Int, Vector2Int,
                                                       Vector2Int, Vector2Int, bool) {}

void MotorAnimationHandlerScript::MotorTiltNoCountDown(bool, bool, bool) {}

void MotorAnimationHandlerScript::SetMachineToAngleAndOffsetWithAnim() {}
