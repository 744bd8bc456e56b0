/*
 * Defines the five role objects and turns unit texts into references to them. Roles are compared
 * by address, so the lookups return these very objects. Text that fits no role gives UNKNOWN
 * rather than an error.
 */
#include "core/sensors/DeviceType.h"

constinit const DeviceType DeviceType::UNKNOWN("UNKNOWN", -1, "UNKNOWN", "unknownKey");
constinit const DeviceType DeviceType::S("S", 1, "QX-BT-9", "key_gxs_name");
constinit const DeviceType DeviceType::M("M", 2, "QX-BT-8", "key_gxm_name");
constinit const DeviceType DeviceType::SM("SM", 10, "TOLV-0986", "");
constinit const DeviceType DeviceType::SR("SR", 20, "TOLV-0987", "");

const std::array<const DeviceType*, 4>& DeviceType::Values() {
    static constexpr std::array<const DeviceType*, 4> values{&M, &S, &SM, &SR};
    return values;
}

const DeviceType& DeviceType::GetTypeFromExtendedType(const QString& extendedType) {
    QString rest;
    for (QChar c : extendedType) {
        if (!c.isDigit() && c != u'-')
            rest += c;
    }
    // The whole rest must equal a name, so "-SM-0123" gives SM and not M, and an empty rest gives
    // UNKNOWN.
    for (const DeviceType* type : Values()) {
        if (type->Name() == rest)
            return *type;
    }
    return UNKNOWN;
}

const DeviceType& DeviceType::GetTypeFromDeviceName(const QString& deviceName) {
    if (deviceName.startsWith(u"QX-BT")) {
        for (QChar c : deviceName) {
            if (c < u'0' || c > u'9')
                continue;
            const int digit = c.unicode() - u'0';
            if (digit == 9)
                return S;
            if (digit == 8)
                return M;
            // 9 and 8 are settled above because parity would swap them. Of the other digits, even
            // gives S and odd gives M: 6 is S, 7 is M.
            return digit % 2 == 0 ? S : M;
        }
        return UNKNOWN;
    }
    if (deviceName.startsWith(u"QX-Vy"))
        return deviceName.contains(u'M') ? M : S;
    // Must stay before the general "QX-" test, which would give S to such a name without an "M".
    if (deviceName.startsWith(u"QX-K4"))
        return M;
    if (deviceName.startsWith(u"QX-"))
        return deviceName.contains(u'M') ? M : S;
    if (deviceName.startsWith(u"TOLV-"))
        return deviceName.contains(u"0986") ? M : S;
    return UNKNOWN;
}
