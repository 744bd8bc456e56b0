/*
 * Stores name and address pairs as one preference text and checks units against it. Remember
 * builds the text anew from the selection, with the stored pairs as fallback; IsRemembered parses
 * the stored text on every call that gets past the name check.
 */
#include "units/RememberedUnits.h"

#include <QMap>

#include "platform/Preferences.h"

namespace {

QMap<QString, QString> load() {
    QMap<QString, QString> entries;
    const QString text =
        platform::Preferences::instance().GetString(QLatin1String(RememberedUnits::Key));
    for (const QString& entry : text.split(u';', Qt::SkipEmptyParts)) {
        // Cut at the last "=", so a name may contain one: "A=B=12" gives name "A=B" and address
        // "12". Entries with no "=" or no name are skipped.
        const qsizetype cut = entry.lastIndexOf(u'=');
        if (cut > 0)
            entries.insert(entry.left(cut), entry.mid(cut + 1));
    }
    return entries;
}

}  // namespace

void RememberedUnits::Remember(const QStringList& selectedNames, const SensorPtrList& sensors) {
    const QMap<QString, QString> before = load();
    QStringList entries;
    for (const QString& name : selectedNames) {
        if (name.isEmpty())
            continue;
        bool found = false;
        QString address;
        for (const SensorPtr& sensor : sensors) {
            // The first selected unit of that name settles it: if it reports no address, the
            // stored one is not used either.
            if (sensor->GetName() == name && sensor->IsSelected()) {
                address = sensor->GetHardwareAddress();
                found = true;
                break;
            }
        }
        if (!found) {
            if (!before.contains(name))
                continue;
            address = before.value(name);
        }
        // Without an address there is nothing to tell a copy of the name from the
        // unit: such a unit is connected only by the user's own choice.
        if (address.isEmpty())
            continue;
        entries << name + u'=' + address;
    }
    auto& prefs = platform::Preferences::instance();
    const QString text = entries.join(u';');
    // HasKey tells a stored empty text from a missing key; equal text is not written again.
    if (prefs.HasKey(QLatin1String(Key)) && prefs.GetString(QLatin1String(Key)) == text)
        return;
    prefs.SetString(QLatin1String(Key), text);
    prefs.Save();
}

bool RememberedUnits::IsRemembered(const ISensor& sensor, const QStringList& selectedNames) {
    const QString name = sensor.GetName();
    if (name.isEmpty() || !selectedNames.contains(name))
        return false;
    const QMap<QString, QString> entries = load();
    const auto it = entries.constFind(name);
    return it != entries.constEnd() && !it->isEmpty() && *it == sensor.GetHardwareAddress();
}
