#pragma once

#include <QString>

#include "core/sensors/DeviceType.h"

// A unit's identity record: blank-separated tokens, the first ending in the unit's
// five-digit serial, the fifth naming its role ("800010009 QRB 0 0.1 M Y,R,L").
class MetaTeds {
public:
    explicit MetaTeds(const QString& record);

    const ::DeviceType* DeviceType;
    QString Serial;
};
