/*
 * Turns a Unit into the matching model data, hit flag, device type or filter queue, and answers
 * two questions about connection and guiding from the model's current state.
 */
#include "view/widgets/UnitReadings.h"

#include "core/live/ScreenFilter.h"
#include "core/model/SensorData.h"
#include "core/sensors/DeviceType.h"

namespace ViewControllers::Widgets {

using Calculators::ScreenFilter;

SensorData* DataOf(const AppModel& model, Unit unit) {
    return unit == Unit::M ? model.SensorDataM() : model.SensorDataS();
}

bool LaserHitOf(const AppModel& model, Unit unit) {
    return unit == Unit::M ? model.laserHitM() : model.laserHitS();
}

const DeviceType& RoleOf(Unit unit) {
    return unit == Unit::M ? DeviceType::M : DeviceType::S;
}

QList<float>& RotationQueue(Unit unit) {
    return unit == Unit::M ? ScreenFilter::mrFilterQueue() : ScreenFilter::srFilterQueue();
}

bool RoleActive(const AppModel& model, Unit unit) {
    for (const SensorPtr& sensor : model.DiscoveredSensors()) {
        // Device types are compared by address. The first selected match decides: if it is
        // disconnected, a later connected one is not looked at.
        if (sensor && &sensor->GetDeviceType() == &RoleOf(unit) && sensor->IsSelected())
            return sensor->IsConnected();
    }
    return false;
}

bool GuidesByInclinometer(const AppModel& model) {
    const MethodPtr method = model.MeasurementMethod();
    // Without a chosen method the answer is false.
    return method && method->UseInclinometersForGuiding;
}

}  // namespace ViewControllers::Widgets
