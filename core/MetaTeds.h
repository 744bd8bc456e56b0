#pragma once

#include <QString>

#include "core/DeviceType.h"

// A unit's identity record: space-separated tokens, the serial at the end of the
// first and the role in the fifth.
class MetaTeds {
public:
    explicit MetaTeds(const QString& record);

    const DeviceType* deviceType;
    QString Serial;
};
