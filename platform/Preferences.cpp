/*
 * Keeps integer and string preferences behind one process-wide store, which starts in memory and
 * can be replaced through setInstance. Both stores hold a key as one type at a time: writing it as
 * the other type replaces the old value, and reading it as the wrong type gives the caller's
 * default. Each write or delete ends in Save.
 */
#include "platform/Preferences.h"

#include <QSettings>
#include <QStringList>

#include "platform/Statics.h"

namespace platform {

namespace {
std::unique_ptr<Preferences>& current() {
    static std::unique_ptr<Preferences> store = [] {
        // Registered once, with the first use of the store. The reset calls current() itself, so
        // it must not run before this initialiser has finished. It also replaces a store installed
        // by the app.
        registerStaticReset([] { current() = std::make_unique<MemoryPreferences>(); });
        return std::make_unique<MemoryPreferences>();
    }();
    return store;
}
}  // namespace

Preferences& Preferences::instance() {
    return *current();
}

void Preferences::setInstance(std::unique_ptr<Preferences> store) {
    // Destroys the previous store, so references from instance() must not be kept across this
    // call. The new store must not be null, as instance() dereferences it.
    current() = std::move(store);
}

bool MemoryPreferences::HasKey(const QString& key) const {
    return values_.count(key) > 0;
}

int MemoryPreferences::GetInt(const QString& key, int defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isInt ? it->second.i : defaultValue;
}

QString MemoryPreferences::GetString(const QString& key, const QString& defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isInt ? it->second.s : defaultValue;
}

void MemoryPreferences::SetInt(const QString& key, int value) {
    values_[key] = Value{true, value, {}};
    Save();
}

void MemoryPreferences::SetString(const QString& key, const QString& value) {
    values_[key] = Value{false, 0, value};
    Save();
}

void MemoryPreferences::DeleteKey(const QString& key) {
    values_.erase(key);
    Save();
}

// The type is not shown: the integer 12 and the string "12" give the same text.
QStringList MemoryPreferences::dump() const {
    QStringList out;
    for (const auto& [k, v] : values_) {
        out << k + QLatin1Char('=') + (v.isInt ? QString::number(v.i) : v.s);
    }
    return out;
}

// Integers and strings share one namespace of keys; the type is kept beside
// the value so that reading an integer key as a string gives the default, as
// the in-memory store does.
struct SettingsPreferences::Impl {
    explicit Impl(const QString& path) : settings(path, QSettings::IniFormat) {}
    QSettings settings;
};

SettingsPreferences::SettingsPreferences(const QString& iniPath)
    : d(std::make_unique<Impl>(iniPath)) {}

SettingsPreferences::~SettingsPreferences() = default;

// An INI file holds its values as text, so the type goes into the key: "volume" is stored as
// "int/volume" or "string/volume".
static QString intKey(const QString& key) {
    return QStringLiteral("int/") + key;
}
static QString strKey(const QString& key) {
    return QStringLiteral("string/") + key;
}

bool SettingsPreferences::HasKey(const QString& key) const {
    return d->settings.contains(intKey(key)) || d->settings.contains(strKey(key));
}

int SettingsPreferences::GetInt(const QString& key, int defaultValue) const {
    bool ok = false;
    // A missing key gives an invalid QVariant, and text that is no integer fails to convert; both
    // leave ok false.
    const int v = d->settings.value(intKey(key)).toInt(&ok);
    return ok ? v : defaultValue;
}

QString SettingsPreferences::GetString(const QString& key, const QString& defaultValue) const {
    const QVariant v = d->settings.value(strKey(key));
    return v.isValid() ? v.toString() : defaultValue;
}

void SettingsPreferences::SetInt(const QString& key, int value) {
    // Without this the old string would still be found by GetString.
    d->settings.remove(strKey(key));
    d->settings.setValue(intKey(key), value);
    Save();
}

void SettingsPreferences::SetString(const QString& key, const QString& value) {
    d->settings.remove(intKey(key));
    d->settings.setValue(strKey(key), value);
    Save();
}

void SettingsPreferences::DeleteKey(const QString& key) {
    d->settings.remove(intKey(key));
    d->settings.remove(strKey(key));
    Save();
}

void SettingsPreferences::Save() {
    d->settings.sync();
}

}  // namespace platform
