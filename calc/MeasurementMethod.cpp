/*
 * Builds measuring method descriptions from packaged JSON assets. Load resolves a name to an asset
 * path and reads the bytes, and FromJson turns them into an object that callers get as const. Only
 * an unreadable asset or a document that is not an object gives null; the field readers log a bad
 * value and leave the member's default in place.
 */
#include "calc/MeasurementMethod.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace {

const QString kFolder = QStringLiteral("MeasurmentMethods/");

// Indexed by the MethodType number, so the order must match the enumerators; the position of a
// name is also the number FromJson assigns for it.
constexpr std::array<const char*, 8> kTypeNames{"XPRESS",        "TRIPOINT",   "CLOCK_INCL",
                                                "CLOCK_NO_INCL", "MULTIPOINT", "MULTIPOINTXPRESS",
                                                "SWEEP",         "SWEEPXPRESS"};

void warnField(const QString& path, const char* field) {
    platform::Log::warning(
        lcCalc(),
        QStringLiteral("Measurement method %1: bad field %2").arg(path, QLatin1String(field)));
}

void readBool(const QJsonObject& o, const char* key, bool& out, const QString& path) {
    const QJsonValue v = o.value(QLatin1String(key));
    // An absent key is normal and keeps the default without a log line; only a value of the wrong
    // type is reported.
    if (v.isUndefined())
        return;
    if (v.isBool())
        out = v.toBool();
    else
        warnField(path, key);
}

void readCount(const QJsonObject& o, const char* key, int& out, const QString& path) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return;
    const double d = v.toDouble(-1.0);
    // Accepts whole numbers from 1 up: 3.0 passes, while 0, 3.5 and the string "3" are reported
    // and leave the default.
    if (!v.isDouble() || d < 1.0 || d != static_cast<int>(d)) {
        warnField(path, key);
        return;
    }
    out = static_cast<int>(d);
}

}  // namespace

QString MeasurementMethod::TypeName(MethodType type) {
    const auto i = static_cast<std::size_t>(type);
    // A negative number becomes a huge unsigned index, so this one comparison covers both ends and
    // gives an empty string.
    return i < kTypeNames.size() ? QString::fromLatin1(kTypeNames[i]) : QString();
}

std::shared_ptr<const MeasurementMethod> MeasurementMethod::FromJson(const QByteArray& json,
                                                                     const QString& assetPath) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (!doc.isObject()) {
        platform::Log::warning(lcCalc(), QStringLiteral("Measurement method %1 is not readable: %2")
                                             .arg(assetPath, error.errorString()));
        return nullptr;
    }
    const QJsonObject o = doc.object();
    auto method = std::make_shared<MeasurementMethod>();
    method->AssetPath = assetPath;

    const QJsonValue type = o.value(QLatin1String("Type"));
    if (!type.isUndefined()) {
        // The enumerator name or the method number.
        int number = -1;
        // A numeric value converts to an empty string here and matches no name, which leaves it to
        // the number check below.
        for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
            if (type.toString() == QLatin1String(kTypeNames[i]))
                number = static_cast<int>(i);
        }
        const double d = type.toDouble(-1.0);
        if (type.isDouble() && d >= 0 && d < kTypeNames.size() && d == static_cast<int>(d))
            number = static_cast<int>(d);
        if (number >= 0)
            method->Type = static_cast<MethodType>(number);
        else
            warnField(assetPath, "Type");
    }
    readCount(o, "MinNumberOfMeasurmentPoints", method->MinNumberOfMeasurmentPoints, assetPath);
    readCount(o, "MaxNumberOfMeasurmentPoints", method->MaxNumberOfMeasurmentPoints, assetPath);
    // Runs after both counts are read, since either may still be a default. With a minimum of 5
    // and no maximum given, the default 3 is too small, so it is logged and raised to 5.
    if (method->MaxNumberOfMeasurmentPoints < method->MinNumberOfMeasurmentPoints) {
        warnField(assetPath, "MaxNumberOfMeasurmentPoints");
        method->MaxNumberOfMeasurmentPoints = method->MinNumberOfMeasurmentPoints;
    }
    method->MethodSprite = o.value(QLatin1String("MethodSprite")).toString();
    // A missing key or a value that is not an array yields an empty array, so the list stays empty
    // without a log line.
    for (const QJsonValue& sprite : o.value(QLatin1String("MeasureButtonSprites")).toArray())
        method->MeasureButtonSprites.append(sprite.toString());
    readBool(o, "UseInclinometersForCalculations", method->UseInclinometersForCalculations,
             assetPath);
    readBool(o, "UseInclinometersForGuiding", method->UseInclinometersForGuiding, assetPath);
    return method;
}

std::shared_ptr<const MeasurementMethod> MeasurementMethod::Load(const QString& nameOrPath) {
    // Both forms end up as the same path: "TriPoint" and "MeasurmentMethods/TriPoint" load the
    // same asset.
    const QString path = nameOrPath.startsWith(kFolder) ? nameOrPath : kFolder + nameOrPath;
    const std::optional<QByteArray> data = platform::Assets::read(path);
    if (!data) {
        platform::Log::warning(lcCalc(),
                               QStringLiteral("Measurement method %1 not found").arg(path));
        return nullptr;
    }
    return FromJson(*data, path);
}
