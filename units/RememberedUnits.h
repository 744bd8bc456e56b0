#pragma once

#include <QStringList>

#include "core/sensors/ISensor.h"

// The units the user chose, remembered by advertised name together with their
// hardware address (preference "key_serialno_address", entries "name=address" joined
// with ";"; the names alone stay in "key_serialno"). A unit found later is taken as
// the remembered one only when both match, so a device that copies a name is not
// connected and trusted.
class RememberedUnits {
public:
    static constexpr const char* Key = "key_serialno_address";

    // After the model's selection changed: each selected name takes the address of
    // its SELECTED unit; a selected name without such a unit keeps what was
    // remembered; names no longer selected are forgotten. A unit that reports no
    // address is not remembered.
    static void Remember(const QStringList& selectedNames, const SensorPtrList& sensors);

    // The unit's name is one of the selected names and its hardware address is the
    // one remembered for that name; an empty address never matches.
    static bool IsRemembered(const ISensor& sensor, const QStringList& selectedNames);
};
