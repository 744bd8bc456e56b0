#include "storage/LocalWorkOrder.h"

#include <QFile>
#include <QRegularExpression>
#include <cfenv>
#include <cmath>

#include "platform/Log.h"

namespace LocalWorkOrders {

namespace {

using Dict = QHash<QString, QString>;

// Primary (distances) and secondary (small values) unit factors to mm.
float primaryFactor(UnitSystem s) {
    return s == UnitSystem::IMPERIAL ? 25.4f : 1.0f;
}
float secondaryFactor(UnitSystem s) {
    return s == UnitSystem::IMPERIAL ? 0.0254f : 1.0f;
}

// Why a record builds no work order; the first reason wins.
struct Failure {
    QString failure;

    std::optional<float> need(std::optional<float> value, const QString& key) {
        if (!value && failure.isEmpty())
            failure = QStringLiteral("Work order value of \"%1\" is not a number").arg(key);
        return value;
    }
};

int integerOrMinusOne(const std::optional<QString>& text) {
    if (!text)
        return 0;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? value : -1;
}

}  // namespace

std::optional<QStringList> ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(u'\n');
    // A final line end closes the last line; it does not open another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

namespace Parser {

QHash<QString, QString> Parse(const QStringList& lines) {
    // \w is a Unicode letter, digit or underscore; the key may hold TABs, so the split
    // falls at the last TAB that a valid value follows.
    static const QRegularExpression pattern(QStringLiteral("(\\w.*[^:]):?\\t([-+]?[\\w-].*)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    Dict result;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch())
            result.insert(match.captured(1), match.captured(2));
        else
            result.insert(QString(), QString());
    }
    return result;
}

}  // namespace Parser

namespace WorkOrderHelper {

std::optional<QString> GetValueOrDefault(const QHash<QString, QString>& dictionary,
                                         const QString& key, std::optional<QString> fallback) {
    const auto it = dictionary.constFind(key);
    if (it == dictionary.constEnd())
        return fallback;
    return *it;
}

AssetId AssetIdFromString(const std::optional<QString>& text) {
    return AssetId{text};
}

CouplingId CouplingIdFromString(const std::optional<QString>& text) {
    return CouplingId{text};
}

Build::ProductId ProductIdFromString(const std::optional<QString>& text) {
    return text && *text == u"Vertical" ? Build::ProductId::DIZ : Build::ProductId::ZEV;
}

DataHelpers::MeasurementType MeasurementTypeFromString(const std::optional<QString>& text) {
    if (text && *text == u"Tripoint")
        return DataHelpers::MeasurementType::TRI_POINT;
    if (text && *text == u"Clock")
        return DataHelpers::MeasurementType::CLOCK;
    return DataHelpers::MeasurementType::UNINITIALIZED;
}

UnitSystem UnitSystemFromString(const std::optional<QString>& text) {
    return text && *text == u"inch" ? UnitSystem::IMPERIAL : UnitSystem::METRIC;
}

std::optional<double> NumberFromString(const QString& text) {
    QString plain = text.trimmed();
    plain.remove(u',');
    if (plain.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<float> DistanceFromString(const std::optional<QString>& text, UnitSystem system) {
    if (!text)
        return LocalWorkOrder::NaN;
    const std::optional<double> number = NumberFromString(*text);
    if (!number)
        return std::nullopt;
    const float mm = static_cast<float>(*number * primaryFactor(system));
    // Two decimals, ties to even (the default rounding mode).
    return static_cast<float>(std::nearbyint(double(mm) * 100.0) / 100.0);
}

std::optional<float> AngleResultFloatFromString(const std::optional<QString>& text,
                                                UnitSystem system) {
    if (!text)
        return LocalWorkOrder::NaN;
    const std::optional<double> number = NumberFromString(*text);
    if (!number)
        return std::nullopt;
    return static_cast<float>(system == UnitSystem::IMPERIAL ? *number / 10.0 : *number);
}

std::optional<float> OffsetFloatFromString(const std::optional<QString>& text, UnitSystem system) {
    if (!text)
        return LocalWorkOrder::NaN;
    const std::optional<double> number = NumberFromString(*text);
    if (!number)
        return std::nullopt;
    return static_cast<float>(*number * secondaryFactor(system));
}

std::optional<QDateTime> DateTimeFromString(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    const QString plain = text->trimmed();
    for (const char* format : {"yyyy-MM-dd HH:mm", "MM-dd-yyyy HH:mm", "yyyy-MM-dd HH:mm:ss",
                               "MM-dd-yyyy HH:mm:ss", "yyyy-MM-dd", "MM-dd-yyyy"}) {
        const QDateTime parsed = QDateTime::fromString(plain, QLatin1String(format));
        if (parsed.isValid())
            return parsed;
    }
    return std::nullopt;
}

}  // namespace WorkOrderHelper

std::optional<LocalWorkOrder> LocalWorkOrder::CreateMachineFromFile(const QString& path) {
    const std::optional<QStringList> lines = ReadLines(path);
    if (!lines) {
        platform::Log::info(lcStorage(), QStringLiteral("Cannot read ") + path);
        return std::nullopt;
    }
    return CreateWorkOrder(*lines, true);
}

std::optional<LocalWorkOrder> LocalWorkOrder::CreateWorkOrderFromFile(const QString& path) {
    const std::optional<QStringList> lines = ReadLines(path);
    if (!lines) {
        platform::Log::info(lcStorage(), QStringLiteral("Cannot read ") + path);
        return std::nullopt;
    }
    return CreateWorkOrder(*lines, false);
}

std::optional<LocalWorkOrder> LocalWorkOrder::CreateWorkOrder(const QStringList& lines,
                                                              bool allDistances) {
    using namespace WorkOrderHelper;
    const Dict d = Parser::Parse(lines);
    const auto value = [&d](const char* key) {
        return GetValueOrDefault(d, QString::fromUtf8(key));
    };
    if (!d.contains(QStringLiteral("Application"))) {
        platform::Log::info(lcStorage(),
                            QStringLiteral("This WO doesn't contain any Application key"));
        return std::nullopt;
    }

    LocalWorkOrder wo;
    Failure build;
    wo.AssetId = AssetIdFromString(value("Asset ID"));
    wo.CouplingId = CouplingIdFromString(value("Coupling ID"));
    wo.MachineName = value("Machine name");
    wo.ProductId = ProductIdFromString(value("Application"));
    wo.MeasurementType = MeasurementTypeFromString(value("Measurement method"));
    wo.NumMeasurementPoints = integerOrMinusOne(value("Number of positions"));
    const ::UnitSystem unit = UnitSystemFromString(value("Unit"));
    wo.UnitSystem = unit;

    const auto distance = [&](const char* key, float& field, bool read) {
        if (read)
            field = build.need(DistanceFromString(value(key), unit), QString::fromUtf8(key))
                        .value_or(NaN);
    };
    distance("Dist S-M", wo.Distances.S2M, allDistances);
    distance("Dist C-M", wo.Distances.C2M, allDistances);
    distance("Dist M-F", wo.Distances.M2F, allDistances);
    distance("Dist F-F", wo.Distances.F2F, true);
    distance("Dist FS-FS", wo.Distances.Fs2Fs, true);
    distance("Dist FS-F", wo.Distances.Fs2F, true);
    std::optional<QString> diameter = value("Diameter C");
    if (diameter) {
        while (diameter->startsWith(u'"'))
            diameter->remove(0, 1);
        while (diameter->endsWith(u'"'))
            diameter->chop(1);
    }
    wo.Distances.Diameter =
        build.need(DistanceFromString(diameter, unit), QStringLiteral("Diameter C")).value_or(NaN);
    distance("Dist SS", wo.Distances.Ss, allDistances);
    distance("Dist SS-M", wo.Distances.SsM, allDistances);

    const auto angle = [&](const char* key, float& field) {
        field = build.need(AngleResultFloatFromString(value(key), unit), QString::fromUtf8(key))
                    .value_or(NaN);
    };
    const auto small = [&](const char* key, float& field) {
        field = build.need(OffsetFloatFromString(value(key), unit), QString::fromUtf8(key))
                    .value_or(NaN);
    };
    angle("TO V A", wo.TVCoupling.TOVA);
    angle("TO H A", wo.TVCoupling.TOHA);
    small("TO V O", wo.TVCoupling.TOVO);
    small("TO H O", wo.TVCoupling.TOHO);
    small("TO V FS2", wo.TVFeet.TOVFS2);
    small("TO V FS1", wo.TVFeet.TOVFS1);
    small("TO V FM1", wo.TVFeet.TOVFM1);
    small("TO V FM2", wo.TVFeet.TOVFM2);
    small("TO H FS2", wo.TVFeet.TOHFS2);
    small("TO H FS1", wo.TVFeet.TOHFS1);
    small("TO H FM1", wo.TVFeet.TOHFM1);
    small("TO H FM2", wo.TVFeet.TOHFM2);

    for (const auto& [key, field] : {std::pair{"Resolution Angle", &wo.Resolution.Angle},
                                     std::pair{"Resolution Offset", &wo.Resolution.Offset}}) {
        const std::optional<QString> text = value(key);
        const std::optional<double> number = text ? NumberFromString(*text) : std::nullopt;
        if (!number && build.failure.isEmpty())
            build.failure =
                QStringLiteral("Work order has no number for \"%1\"").arg(QLatin1String(key));
        *field = static_cast<float>(number.value_or(0.0));
    }
    angle("Tolerance Angle", wo.Tolerance.Angle);
    small("Tolerance Offset", wo.Tolerance.Offset);
    wo.Tolerance.Rpm = value("Rpm");
    wo.StationaryMachineType = integerOrMinusOne(value("Stationary machine type"));
    wo.MotorColor = integerOrMinusOne(value("Motor color"));

    const std::optional<QDateTime> date = DateTimeFromString(value("Date"));
    if (!date && build.failure.isEmpty())
        build.failure = QStringLiteral("Work order has no readable \"Date\"");
    wo.Date = date.value_or(QDateTime());

    if (!build.failure.isEmpty()) {
        platform::Log::info(lcStorage(), build.failure);
        return std::nullopt;
    }
    return wo;
}

}  // namespace LocalWorkOrders
