/*
 * Keeps a process-wide table from getter names to pairs of functions, one that reads a number and
 * one that formats it. The table is built on first use with the measured results and the live
 * alignment values, and Register adds to it or replaces entries. Lookups go through find, and a
 * getter is called anew on each lookup, so a result reflects the state at that moment. A static
 * reset puts the built-in table back.
 */
#include "walk/ResultLookup.h"

#include <cmath>
#include <map>

#include "calc/Coupling.h"
#include "calc/Feet.h"
#include "calc/ResultInputs.h"
#include "calc/SpacerShaft.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "core/live/Alignment.h"
#include "core/model/AppModel.h"
#include "platform/Statics.h"

namespace walk {

namespace ResultLookup {

namespace {

using Getters = std::map<QString, Entry>;

// Pairs a getter with the format its quantity is shown in. Format is given explicitly and Getter
// is deduced, so an angle, an offset and a foot value differ only in the template argument.
template <class Format, class Getter>
Entry entry(Getter getter) {
    // The getter itself is stored, not its result, so nothing is calculated while the table is
    // being built. The cast gives every entry the same double signature whatever number type the
    // getter returns.
    return {[getter] { return static_cast<double>(getter()); },
            [](double v, bool isMetric) { return Format::ToString(v, isMetric); }};
}

// The live alignment values while the machine is moved; the two-axis vectors
// follow the running model's choice of calculation.
void addLiveAlignment(Getters& g) {
    auto add = [&g](const char* name, Entry e) { g[QString::fromLatin1(name)] = std::move(e); };
    // Asked inside the getters on every read, so a switch of the model's calculation takes effect
    // without rebuilding the table. With no model running it answers false.
    auto twoAxisNow = [] {
        const AppModel* m = Context::GetModel();
        return m && m->UseTwoAxisCalculations();
    };
    add("Alignment.getAlignAngleRaw",
        entry<AngleErrorFormat>([] { return Alignment::getAlignAngleRaw(); }));
    add("Alignment.getAlignOffsetRaw",
        entry<OffsetErrorFormat>([] { return Alignment::getAlignOffsetRaw(); }));
    add("Alignment.getAlignAngleRaw2axis.x",
        entry<AngleErrorFormat>([] { return Alignment::getAlignAngleRaw2axis().x; }));
    add("Alignment.getAlignAngleRaw2axis.y",
        entry<AngleErrorFormat>([] { return Alignment::getAlignAngleRaw2axis().y; }));
    add("Alignment.getAlignOffsetRaw2axis.x",
        entry<OffsetErrorFormat>([] { return Alignment::getAlignOffsetRaw2axis().x; }));
    add("Alignment.getAlignOffsetRaw2axis.y",
        entry<OffsetErrorFormat>([] { return Alignment::getAlignOffsetRaw2axis().y; }));
    // Captured by value because the entry outlives this function; a reference to the local
    // twoAxisNow would dangle.
    add("Alignment.GetAlignAngleVector2.x", entry<AngleErrorFormat>([=] {
            return Alignment::GetAlignAngleVector2(nullptr, twoAxisNow()).x;
        }));
    add("Alignment.GetAlignAngleVector2.y", entry<AngleErrorFormat>([=] {
            return Alignment::GetAlignAngleVector2(nullptr, twoAxisNow()).y;
        }));
    add("Alignment.GetAlignOffsetVector2.x", entry<OffsetErrorFormat>([=] {
            return Alignment::GetAlignOffsetVector2(nullptr, twoAxisNow()).x;
        }));
    add("Alignment.GetAlignOffsetVector2.y", entry<OffsetErrorFormat>([=] {
            return Alignment::GetAlignOffsetVector2(nullptr, twoAxisNow()).y;
        }));
    add("Alignment.GetAlignF1Vector2.x",
        entry<FeetFormat>([] { return Alignment::GetAlignF1Vector2().x; }));
    add("Alignment.GetAlignF1Vector2.y",
        entry<FeetFormat>([] { return Alignment::GetAlignF1Vector2().y; }));
    add("Alignment.GetAlignF2Vector2.x",
        entry<FeetFormat>([] { return Alignment::GetAlignF2Vector2().x; }));
    add("Alignment.GetAlignF2Vector2.y",
        entry<FeetFormat>([] { return Alignment::GetAlignF2Vector2().y; }));
    // The feet are numbered from 1, giving names that end in GetAlignMultiFeetFloat1 to
    // GetAlignMultiFeetFloat5. Each lambda copies k, since the loop variable is gone by the time
    // the getter runs.
    for (int k = 1; k <= 5; ++k) {
        g[QStringLiteral("Alignment.GetAlignMultiFeetFloat%1").arg(k)] =
            entry<FeetFormat>([k] { return Alignment::GetAlignMultiFeetFloat(k); });
    }
}

// Returns a fresh table on each call, which lets the first use and the reset share the same
// starting content.
Getters builtIn() {
    Getters g;
    auto add = [&g](const char* name, Entry e) { g[QString::fromLatin1(name)] = std::move(e); };
    add("Coupling.getVAResult", entry<AngleErrorFormat>([] { return Coupling::getVAResult(); }));
    add("Coupling.getHAResult", entry<AngleErrorFormat>([] { return Coupling::getHAResult(); }));
    add("Coupling.getVOResult", entry<OffsetErrorFormat>([] { return Coupling::getVOResult(); }));
    add("Coupling.getHOResult", entry<OffsetErrorFormat>([] { return Coupling::getHOResult(); }));
    add("Feet.GetF1V", entry<FeetFormat>([] { return Feet::GetF1V(); }));
    add("Feet.GetF2V", entry<FeetFormat>([] { return Feet::GetF2V(); }));
    add("Feet.GetF1H", entry<FeetFormat>([] { return Feet::GetF1H(); }));
    add("Feet.GetF2H", entry<FeetFormat>([] { return Feet::GetF2H(); }));
    for (int k = 1; k <= 5; ++k) {
        g[QStringLiteral("Feet.GetFMultiV%1").arg(k)] =
            entry<FeetFormat>([k] { return Feet::GetFMultiV(k); });
    }
    add("SpacerShaft.getVA1Result",
        entry<AngleErrorFormat>([] { return SpacerShaft::getVA1Result(); }));
    add("SpacerShaft.getVA2Result",
        entry<AngleErrorFormat>([] { return SpacerShaft::getVA2Result(); }));
    add("SpacerShaft.getHA1Result",
        entry<AngleErrorFormat>([] { return SpacerShaft::getHA1Result(); }));
    add("SpacerShaft.getHA2Result",
        entry<AngleErrorFormat>([] { return SpacerShaft::getHA2Result(); }));
    addLiveAlignment(g);
    return g;
}

// The one access point to the table. A function-local static is set up on first use, so callers
// need no particular initialisation order.
Getters& getters() {
    static Getters g = [] {
        // Registered within the static's initialiser, so it happens only once. The reset assigns a
        // new table over the old one, which drops everything added through Register and
        // invalidates pointers that find returned earlier.
        platform::registerStaticReset([] { getters() = builtIn(); });
        return builtIn();
    }();
    return g;
}

// Null for an unknown name. The pointer stays valid when other entries are added, as map nodes do
// not move, but not across a reset, so callers use it at once and do not keep it.
const Entry* find(const QString& name) {
    const auto it = getters().find(name);
    return it == getters().end() ? nullptr : &it->second;
}

}  // namespace

// An existing name, a built-in one included, is overwritten in place.
void Register(const QString& name, Entry e) {
    getters()[name] = std::move(e);
}

// The names come out sorted, because the map is ordered by its key.
QStringList Names() {
    QStringList names;
    for (const auto& [name, e] : getters())
        names.append(name);
    return names;
}

// No value means the name is unknown; a known result that cannot be calculated may still come back
// as NaN, so callers have to tell the two apart.
std::optional<double> Value(const QString& name) {
    const Entry* e = find(name);
    if (!e)
        return std::nullopt;
    return e->value();
}

// The unit system is read at the time of the call and affects only the text; Value returns the
// getter's number unconverted.
std::optional<QString> Text(const QString& name) {
    const Entry* e = find(name);
    if (!e)
        return std::nullopt;
    return e->text(e->value(), ResultInputs::current().IsMetric());
}

// A value of 0.125 under Feet.GetF1V gives "Feet.GetF1V=0.125000". The fixed notation never
// switches to an exponent, so small values round to the sixth decimal.
std::optional<QString> ValueLine(const QString& name) {
    const std::optional<double> v = Value(name);
    if (!v)
        return std::nullopt;
    const QString number = std::isnan(*v) ? QStringLiteral("nan") : QString::number(*v, 'f', 6);
    return name + QLatin1Char('=') + number;
}

}  // namespace ResultLookup

}  // namespace walk
