#pragma once

#include <QList>
#include <typeinfo>

#include "core/dispatch/IScene.h"
#include "core/model/AppModel.h"

class DeviceType;
class SensorData;

// What the live widgets read of one unit, by the role its readout slots show.
namespace ViewControllers::Widgets {

// One unit's readout slots, by role.
enum class Unit { M, S };

SensorData* DataOf(const AppModel& model, Unit unit);
bool LaserHitOf(const AppModel& model, Unit unit);
const DeviceType& RoleOf(Unit unit);
// The live filter's rotation queue of the unit.
QList<float>& RotationQueue(Unit unit);
// Whether the first discovered unit of the role that is selected is connected.
bool RoleActive(const AppModel& model, Unit unit);
// Whether the chosen method guides by the inclinometers.
bool GuidesByInclinometer(const AppModel& model);

// Whether the scene is of exactly the type T (a derived type does not count).
template <class T>
bool IsExactly(const IScene* scene) {
    return scene && typeid(*scene) == typeid(T);
}

}  // namespace ViewControllers::Widgets
