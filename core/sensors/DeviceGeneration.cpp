/*
 * Tells the generation of the active M unit from a mark in its advertised name and keeps a
 * matching code in the preferences. The live tests search the model's sensors and are false
 * without an active M unit. The Cashed tests read only the code last stored by
 * SetCashedSensorType, so they need no connected unit.
 */
#include "core/sensors/DeviceGeneration.h"

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "core/sensors/DeviceType.h"
#include "platform/Preferences.h"

namespace {

// The advertised name of the model's active M unit (chosen and connected); empty when
// there is none.
QString activeMUnitName(const AppModel* model) {
    if (!model)
        return {};
    // The first match in list order wins; null entries are skipped.
    for (const SensorPtr& sensor : model->DiscoveredSensors()) {
        if (sensor && sensor->HasStatus(SensorStatus::SELECTED | SensorStatus::CONNECTED) &&
            sensor->GetDeviceType() == DeviceType::M)
            return sensor->GetName();
    }
    return {};
}

}  // namespace

bool DeviceGeneration::ActiveMNameContains(const char* part) {
    const QString name = activeMUnitName(Context::GetModel());
    return !name.isEmpty() && name.contains(QLatin1String(part));
}

// The dashes are part of the mark, so "-M7-" does not match a name with "-M70-".
bool DeviceGeneration::IsGX7() {
    return ActiveMNameContains("-M7-");
}
bool DeviceGeneration::IsGX8() {
    return ActiveMNameContains("-M8-");
}
// Two different marks count as this one generation.
bool DeviceGeneration::IsGX9Name(const QString& name) {
    return name.contains(QLatin1String("-M9-")) || name.contains(QLatin1String("-K4-"));
}
bool DeviceGeneration::IsGX9() {
    return IsGX9Name(activeMUnitName(Context::GetModel()));
}
// Reads the model passed in instead of the Context's.
bool DeviceGeneration::IsGX9(const AppModel& model) {
    return IsGX9Name(activeMUnitName(&model));
}
bool DeviceGeneration::IsGX10() {
    return ActiveMNameContains("-M10-");
}
bool DeviceGeneration::IsGXVY() {
    return ActiveMNameContains("-VyM4-");
}

// The first matching test decides: a name with "-M8-" stores "GX8".
void DeviceGeneration::SetCashedSensorType() {
    const char* code = IsGXVY()   ? "GXVY"
                       : IsGX7()  ? "GX7ADV"
                       : IsGX8()  ? "GX8"
                       : IsGX9()  ? "GX9"
                       : IsGX10() ? "GX10"
                                  : nullptr;
    // Without a recognised unit the earlier code stays, so a disconnect does not erase it.
    if (!code)
        return;
    auto& prefs = platform::Preferences::instance();
    prefs.SetString(QLatin1String(CashedDeviceTypeKey), QLatin1String(code));
    prefs.Save();
}

// Compares the whole text, so a code changed in SetCashedSensorType must change in these tests
// too, and codes already stored would no longer match.
bool DeviceGeneration::CashedIs(const char* code) {
    return platform::Preferences::instance().GetString(QLatin1String(CashedDeviceTypeKey)) ==
           QLatin1String(code);
}

bool DeviceGeneration::CashedSensorIsGXVY() {
    return CashedIs("GXVY");
}
bool DeviceGeneration::CashedSensorIsGX7Basic() {
    return CashedIs("GX7BASIC");
}
bool DeviceGeneration::CashedSensorIsGX7Advanced() {
    return CashedIs("GX7ADV");
}
bool DeviceGeneration::CashedSensorIsGX8() {
    return CashedIs("GX8");
}
bool DeviceGeneration::CashedSensorIsGX9() {
    return CashedIs("GX9");
}
bool DeviceGeneration::CashedSensorIsGX10() {
    return CashedIs("GX10");
}
