#pragma once

#include <QtGlobal>

// METRIC shows distances and small values in mm; IMPERIAL distances in inch and
// small values in mils. The numbers are stored in the preferences.
enum class UnitSystem : qint32 {
    IMPERIAL = 0,
    METRIC = 1,
};
