#pragma once

#include <QString>

class AppModel;

// The generation of the unit model in use, told by the active M unit's advertised
// name, and the generation remembered from the last M unit that connected.
class DeviceGeneration {
public:
    static constexpr const char* CashedDeviceTypeKey = "CashedDeviceType";

    static bool IsGX7();
    static bool IsGX8();
    static bool IsGX9();
    // The same test on a given model's active M unit rather than the running one's.
    static bool IsGX9(const AppModel& model);
    static bool IsGX10();
    static bool IsGXVY();

    // Stores the active M unit's generation under "CashedDeviceType" (nothing for
    // other names). Runs when an M unit connects.
    static void SetCashedSensorType();
    static bool CashedSensorIsGXVY();
    static bool CashedSensorIsGX7Basic();
    static bool CashedSensorIsGX7Advanced();
    static bool CashedSensorIsGX8();
    static bool CashedSensorIsGX9();
    static bool CashedSensorIsGX10();

private:
    static bool ActiveMNameContains(const char* part);
    static bool IsGX9Name(const QString& name);
    static bool CashedIs(const char* code);
};
