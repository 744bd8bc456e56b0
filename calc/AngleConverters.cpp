/*
 * Scales radian or milliradian readings to degrees and finds a role's converter, which for both M
 * and S is one shared pass-through object.
 */
#include "calc/AngleConverters.h"

#include <cmath>

float RadiansToDegreesConverter::Convert(float value) const {
    return std::isnan(value) ? value : value * AngleConverters::RADIANS_TO_DEGREE_FACTOR;
}

float MilliRadiansToDegreesConverter::Convert(float value) const {
    // 1000 mrad make one radian, so 1000 gives about 57.3.
    return std::isnan(value) ? value : value * AngleConverters::RADIANS_TO_DEGREE_FACTOR / 1000.0f;
}

const IConverter* AngleConverters::GetConverter(const QString& deviceTypeName) {
    static const EmptyConverter empty;
    static const QHash<QString, const IConverter*> table{
        {QStringLiteral("M"), &empty},
        {QStringLiteral("S"), &empty},
    };
    return table.value(deviceTypeName, nullptr);
}
