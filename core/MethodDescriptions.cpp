/*
 * Loads measurement-method descriptions from packaged JSON and translates between method numbers
 * and names. Load goes to an installed loader if there is one, else to the cache and then to the
 * asset, which FromJson parses. A description is shared and const once returned, so callers
 * holding the same path see the same object.
 */
#include "core/MethodDescriptions.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

#include "core/ProcessWide.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace {

// The position is the method number, here and in kTypeNames, so the two lists must keep the same
// order and length.
constexpr std::array<const char*, 8> kNames{"XPress",     "TriPoint",   "ClockWithInclinometers",
                                            "ClockBasic", "Multipoint", "MultipointXPress",
                                            "Sweep",      "SweepXPress"};
constexpr std::array<const char*, 8> kTypeNames{"XPRESS",        "TRIPOINT",   "CLOCK_INCL",
                                                "CLOCK_NO_INCL", "MULTIPOINT", "MULTIPOINTXPRESS",
                                                "SWEEP",         "SWEEPXPRESS"};

struct State {
    MethodDescriptions::Loader loader;
    QHash<QString, MethodPtr> loaded;
};

State& state() {
    static ProcessWide<State> s;
    return s.value;
}

// "Type" is the method number or its enumerator name ("TRIPOINT").
MeasurementMethod::MethodType typeFrom(const QJsonValue& value, bool* ok) {
    // −1 stands for no match. The number 3 and the text "CLOCK_NO_INCL" both give 3; a fraction
    // such as 2.5, a missing value or the text "3" stays at −1.
    int number = -1;
    if (value.isDouble()) {
        number = value.toInt(-1);
    } else {
        for (int i = 0; i < static_cast<int>(kTypeNames.size()); ++i) {
            if (value.toString() == QLatin1String(kTypeNames[i]))
                number = i;
        }
    }
    *ok = number >= 0 && number < static_cast<int>(kTypeNames.size());
    // The 1 only fills the return value when nothing matched, so ok has to be tested before the
    // type is used.
    return static_cast<MeasurementMethod::MethodType>(*ok ? number : 1);
}

MethodPtr parse(const QString& assetPath) {
    const auto bytes = platform::Assets::read(assetPath);
    if (!bytes) {
        platform::Log::warning(lcCore(),
                               QStringLiteral("Measurement method not found: ") + assetPath);
        return nullptr;
    }
    MethodPtr method = MethodDescriptions::FromJson(*bytes);
    if (!method)
        platform::Log::warning(lcCore(),
                               QStringLiteral("Measurement method unreadable: ") + assetPath);
    return method;
}

MethodPtr loadPackaged(const QString& assetPath) {
    auto& loaded = state().loaded;
    if (auto it = loaded.constFind(assetPath); it != loaded.constEnd())
        return *it;
    MethodPtr method = parse(assetPath);
    // Failures are not remembered, so a path that could not be read is tried and logged again at
    // the next request.
    if (method)
        loaded.insert(assetPath, method);
    return method;
}

}  // namespace

namespace MethodDescriptions {

QString NameOf(int methodNumber) {
    if (methodNumber < 0 || methodNumber >= static_cast<int>(kNames.size()))
        return {};
    return QString::fromLatin1(kNames[methodNumber]);
}

MethodPtr FromJson(const QByteArray& json) {
    QJsonParseError error{};
    // Reading on before the error check is harmless: a parse failure or a top-level array gives an
    // empty object, whose missing "Type" is rejected below.
    const QJsonObject object = QJsonDocument::fromJson(json, &error).object();
    bool typeOk = false;
    const auto type = typeFrom(object.value(QLatin1String("Type")), &typeOk);
    if (error.error != QJsonParseError::NoError || !typeOk)
        return nullptr;
    auto method = std::make_shared<MeasurementMethod>();
    method->Type = type;
    // A count that is absent or not a whole number becomes 3; the fields below fall back in the
    // same way.
    method->MinNumberOfMeasurmentPoints =
        object.value(QLatin1String("MinNumberOfMeasurmentPoints")).toInt(3);
    method->MaxNumberOfMeasurmentPoints =
        object.value(QLatin1String("MaxNumberOfMeasurmentPoints")).toInt(3);
    method->MethodSprite = object.value(QLatin1String("MethodSprite")).toString();
    // An entry that is not a string is kept as an empty one, so the sprites after it keep their
    // index.
    for (const QJsonValue& sprite : object.value(QLatin1String("MeasureButtonSprites")).toArray())
        method->MeasureButtonSprites.append(sprite.toString());
    method->UseInclinometersForCalculations =
        object.value(QLatin1String("UseInclinometersForCalculations")).toBool(true);
    method->UseInclinometersForGuiding =
        object.value(QLatin1String("UseInclinometersForGuiding")).toBool(true);
    return method;
}

QString TypeName(MeasurementMethod::MethodType type) {
    const int number = static_cast<int>(type);
    // An unlisted type gives its number as text, such as "9", where NameOf would give an empty
    // string.
    if (number < 0 || number >= static_cast<int>(kTypeNames.size()))
        return QString::number(number);
    return QString::fromLatin1(kTypeNames[number]);
}

MethodPtr Load(const QString& assetPath) {
    // An installed loader bypasses the cache entirely, neither reading nor filling it, so
    // descriptions cached earlier are still there once the loader is cleared.
    return state().loader ? state().loader(assetPath) : loadPackaged(assetPath);
}

void SetLoader(Loader loader) {
    state().loader = std::move(loader);
}

}  // namespace MethodDescriptions
