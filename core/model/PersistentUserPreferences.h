#pragma once

#include <QString>
#include <QStringList>

#include "core/config/MethodDescriptions.h"
#include "core/formats/UnitSystem.h"

// The user's choices in the preference store: the key names, their defaults and
// one typed read and write per setting. Every write is saved at once.
class PersistentUserPreferences {
public:
    // The key names bind stored data; they never change.
    static constexpr const char* KEY_LENGTH_UNIT = "key_length_unit";
    static constexpr const char* KEY_AUTOSAVE = "key_autosave";
    static constexpr const char* KEY_INCLINOMETERON = "key_inclinometeron";
    static constexpr const char* KEY_FIRST_TIME_APP_IS_RUNNING = "key_first_time";
    static constexpr const char* KEY_BONDED_DEVICE_SERIALNO = "key_serialno";
    static constexpr const char* CHOSEN_DEVICES_STRING = "devicesNames";
    static constexpr const char* KEY_MEASUREMENT_METHOD = "key_measurement_method";
    static constexpr const char* KEY_CUSTOMCOUPLINGDIAMETER_ACTIVE =
        "key_customcouplingdiameter_active";
    static constexpr const char* KEY_SPACERSHAFT_ACTIVE = "key_spacershaft_active";
    static constexpr const char* KEY_TOLERANCE = "key_tolerance";

    // Metric when nothing (or no unit-system number) is stored.
    static ::UnitSystem LengthUnit();
    static void SetLengthUnit(::UnitSystem unitSystem);

    static bool AutoSave();
    static void SetAutoSave(bool on);

    // True until the user has picked mm or inch once.
    static bool FirstActivation();
    static void SetFirstActivation(bool firstRun);

    // The raw text of the selected units' names.
    static QString bondedDevicesSerialNo();
    static void SetBondedDevicesSerialNo(const QString& text);

    // The selected units' advertised names; an empty store gives one empty name.
    static QStringList SelectedSensors();
    // A name holding the separator ";" would split on reload, so it is not stored.
    static void SetSelectedSensors(const QStringList& names);

    // The packaged description of the stored method number; tri-point for a
    // number outside 0 to 7.
    static MethodPtr SelectedMeasurementMethod();
    // Stores the method's type number; a missing method stores nothing.
    static void SetSelectedMeasurementMethod(const MethodPtr& method);

    static bool CustomCouplingDiameter();
    static void SetCustomCouplingDiameter(bool on);

    // The choice is stored on every change, but a start always begins without it.
    static bool SpacerShaft() { return false; }
    static void SetSpacerShaft(bool on);

    static int Tolerance();
    static void SetTolerance(int level);
};
