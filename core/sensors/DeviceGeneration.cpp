#include "core/sensors/DeviceGeneration.h"

#include "platform/Preferences.h"

namespace {
DeviceGeneration::ActiveMUnitName& lookup() {
    static DeviceGeneration::ActiveMUnitName fn;
    return fn;
}
}  // namespace

void DeviceGeneration::SetActiveMUnitLookup(ActiveMUnitName fn) {
    lookup() = std::move(fn);
}

bool DeviceGeneration::ActiveMNameContains(const char* part) {
    if (!lookup())
        return false;
    const QString name = lookup()();
    return !name.isEmpty() && name.contains(QLatin1String(part));
}

bool DeviceGeneration::IsGX7() {
    return ActiveMNameContains("-M7-");
}
bool DeviceGeneration::IsGX8() {
    return ActiveMNameContains("-M8-");
}
bool DeviceGeneration::IsGX9() {
    return ActiveMNameContains("-M9-") || ActiveMNameContains("-K4-");
}
bool DeviceGeneration::IsGX10() {
    return ActiveMNameContains("-M10-");
}
bool DeviceGeneration::IsGXVY() {
    return ActiveMNameContains("-VyM4-");
}

void DeviceGeneration::SetCashedSensorType() {
    const char* code = IsGXVY()   ? "GXVY"
                       : IsGX7()  ? "GX7ADV"
                       : IsGX8()  ? "GX8"
                       : IsGX9()  ? "GX9"
                       : IsGX10() ? "GX10"
                                  : nullptr;
    if (!code)
        return;
    auto& prefs = platform::Preferences::instance();
    prefs.SetString(QLatin1String(CashedDeviceTypeKey), QLatin1String(code));
    prefs.Save();
}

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
