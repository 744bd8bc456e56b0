/*
 * Keeps settings as integers or strings under fixed keys, through small file-local helpers that
 * reach the shared Preferences instance. Booleans are stored as 1 and 0, enums as their numbers.
 * Integer reads supply a default for a missing key, and the reads of the unit and the method also
 * replace numbers they do not know. Nothing is cached here, so each read goes back to the store.
 */
#include "core/model/PersistentUserPreferences.h"

#include "core/config/ProductVariant.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {

constexpr QLatin1Char kSeparator(';');

QString key(const char* name) {
    return QString::fromLatin1(name);
}

int getInt(const char* name, int defaultValue) {
    return platform::Preferences::instance().GetInt(key(name), defaultValue);
}

// The store saves after every write itself.
void setInt(const char* name, int value) {
    platform::Preferences::instance().SetInt(key(name), value);
}

void setString(const char* name, const QString& value) {
    platform::Preferences::instance().SetString(key(name), value);
}

}  // namespace

UnitSystem PersistentUserPreferences::LengthUnit() {
    const int stored = getInt(KEY_LENGTH_UNIT, static_cast<int>(UnitSystem::METRIC));
    // Checked before the cast, so callers get one of the two known units. The unknown number stays
    // in the store until SetLengthUnit overwrites it.
    if (stored != static_cast<int>(UnitSystem::METRIC) &&
        stored != static_cast<int>(UnitSystem::IMPERIAL)) {
        platform::Log::warning(
            lcCore(), QStringLiteral("Stored length unit %1 unknown, using metric").arg(stored));
        return UnitSystem::METRIC;
    }
    return static_cast<UnitSystem>(stored);
}

void PersistentUserPreferences::SetLengthUnit(UnitSystem unitSystem) {
    setInt(KEY_LENGTH_UNIT, static_cast<int>(unitSystem));
}

bool PersistentUserPreferences::AutoSave() {
    // Autosave counts as on until something is stored, and any number but 0 reads as on.
    return getInt(KEY_AUTOSAVE, 1) != 0;
}

void PersistentUserPreferences::SetAutoSave(bool on) {
    setInt(KEY_AUTOSAVE, on ? 1 : 0);
}

bool PersistentUserPreferences::FirstActivation() {
    return getInt(KEY_FIRST_TIME_APP_IS_RUNNING, 1) != 0;
}

void PersistentUserPreferences::SetFirstActivation(bool firstRun) {
    setInt(KEY_FIRST_TIME_APP_IS_RUNNING, firstRun ? 1 : 0);
}

QString PersistentUserPreferences::bondedDevicesSerialNo() {
    return platform::Preferences::instance().GetString(key(KEY_BONDED_DEVICE_SERIALNO));
}

void PersistentUserPreferences::SetBondedDevicesSerialNo(const QString& text) {
    setString(KEY_BONDED_DEVICE_SERIALNO, text);
}

QStringList PersistentUserPreferences::SelectedSensors() {
    return bondedDevicesSerialNo().split(kSeparator);
}

void PersistentUserPreferences::SetSelectedSensors(const QStringList& names) {
    QStringList stored;
    for (const QString& name : names) {
        if (name.contains(kSeparator)) {
            platform::Log::warning(
                lcCore(), QStringLiteral("Unit name not stored, it contains ';': ") + name);
            continue;
        }
        stored.append(name);
    }
    // Order and duplicates are kept. An empty list, or one whose names were all skipped, stores
    // empty text and so replaces the earlier selection.
    SetBondedDevicesSerialNo(stored.join(kSeparator));
}

MethodPtr PersistentUserPreferences::SelectedMeasurementMethod() {
    // The vertical product offers tri-point, express and its own clock method, and
    // measures by the clock until a method is chosen.
    if (!ProductVariant::IsZEV()) {
        const int stored = getInt(KEY_MEASUREMENT_METHOD, -1);
        // The default -1 marks that nothing is stored. CLOCK_NO_INCL also resolves to the vertical
        // clock description here; other numbers from 0 up go on to the lookup below.
        if (stored < 0 || stored == static_cast<int>(MeasurementMethod::MethodType::CLOCK_NO_INCL))
            return MethodDescriptions::Load(MethodDescriptions::CLOCK_BASIC_VERTICAL);
    }
    QString name = MethodDescriptions::NameOf(
        getInt(KEY_MEASUREMENT_METHOD, static_cast<int>(MeasurementMethod::MethodType::TRIPOINT)));
    // An unknown number gives an empty name, which would leave the path below ending at its
    // folder.
    if (name.isEmpty())
        name =
            MethodDescriptions::NameOf(static_cast<int>(MeasurementMethod::MethodType::TRIPOINT));
    return MethodDescriptions::Load(QStringLiteral("MeasurmentMethods/") + name);
}

void PersistentUserPreferences::SetSelectedMeasurementMethod(const MethodPtr& method) {
    if (!method) {
        platform::Log::warning(lcCore(), QStringLiteral("No measurement method to store"));
        return;
    }
    setInt(KEY_MEASUREMENT_METHOD, static_cast<int>(method->Type));
}

bool PersistentUserPreferences::CustomCouplingDiameter() {
    // Exactly 1 reads as on, unlike AutoSave, where any nonzero number does.
    return getInt(KEY_CUSTOMCOUPLINGDIAMETER_ACTIVE, 0) == 1;
}

void PersistentUserPreferences::SetCustomCouplingDiameter(bool on) {
    setInt(KEY_CUSTOMCOUPLINGDIAMETER_ACTIVE, on ? 1 : 0);
}

void PersistentUserPreferences::SetSpacerShaft(bool on) {
    setInt(KEY_SPACERSHAFT_ACTIVE, on ? 1 : 0);
}

int PersistentUserPreferences::Tolerance() {
    return getInt(KEY_TOLERANCE, 1);
}

void PersistentUserPreferences::SetTolerance(int level) {
    // The level is stored unchecked; PersistanceObserver drops negative levels before it calls
    // this.
    setInt(KEY_TOLERANCE, level);
}
