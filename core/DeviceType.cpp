/*
 * Defines the role objects and finds one from a unit's extended type text. Lookups hand out these
 * same statics, never copies, which is what makes comparison by address work.
 */
#include "core/DeviceType.h"

const DeviceType DeviceType::UNKNOWN("UNKNOWN", -1, "UNKNOWN", "unknownKey");
const DeviceType DeviceType::S("S", 1, "QX-BT-9", "key_gxs_name");
const DeviceType DeviceType::M("M", 2, "QX-BT-8", "key_gxm_name");
const DeviceType DeviceType::SM("SM", 10, "TOLV-0986", "");
const DeviceType DeviceType::SR("SR", 20, "TOLV-0987", "");

DeviceType::DeviceType(const char* name, int address, const char* idString, const char* prefsKey)
    : name(QString::fromLatin1(name)),
      address(address),
      idString(QString::fromLatin1(idString)),
      prefsKey(QString::fromLatin1(prefsKey)) {}

const std::array<const DeviceType*, 4>& DeviceType::Values() {
    static const std::array<const DeviceType*, 4> values{&M, &S, &SM, &SR};
    return values;
}

const DeviceType& DeviceType::GetTypeFromExtendedType(const QString& extendedType) {
    QString rest;
    for (QChar c : extendedType) {
        if (!c.isDigit() && c != QLatin1Char('-'))
            rest.append(c);
    }
    // The remainder must match exactly, case included: "-SM-12" gives SM, while "sm" or "M 1",
    // whose space is kept, gives UNKNOWN.
    for (const DeviceType* type : Values()) {
        if (type->name == rest)
            return *type;
    }
    return UNKNOWN;
}
