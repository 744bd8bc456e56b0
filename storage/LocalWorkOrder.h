#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "calc/diz/Result.h"
#include "core/config/BuildConfiguration.h"
#include "core/formats/UnitSystem.h"

namespace LocalWorkOrders {

// An id text of the record; compares and hashes by its text, none hashing as 0.
template <class Tag>
struct IdText {
    std::optional<QString> Id;
    friend bool operator==(const IdText& a, const IdText& b) { return a.Id == b.Id; }
    QString ToString() const { return Id.value_or(QString()); }
};
struct AssetIdTag {};
struct CouplingIdTag {};
using AssetId = IdText<AssetIdTag>;
using CouplingId = IdText<CouplingIdTag>;

template <class Tag>
size_t qHash(const IdText<Tag>& id, size_t seed = 0) {
    return id.Id ? ::qHash(*id.Id, seed) : seed;
}

// A machine or work order as the machine list keeps it, read from a "machine.data"
// record. Nested records are plain values.
struct LocalWorkOrder {
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

    enum class WoStatus : std::int32_t {
        NEW = 0,
        DUE_SOON = 1,
        OVERDUE = 2,
        COMPLETED = 3,
        NONE = 4
    };
    struct Resolutions {
        float Angle = 0;
        float Offset = 0;
    };
    struct Tolerances {
        float Angle = NaN;
        float Offset = NaN;  // mm
        std::optional<QString> Rpm;
    };
    // mm; NaN where the record has none.
    struct Distance {
        float S2M = NaN, C2M = NaN, M2F = NaN, F2F = NaN, Fs2Fs = NaN, Fs2F = NaN;
        float Diameter = NaN, Ss = NaN, SsM = NaN;
    };
    struct TargetValuesFeet {
        float TOVFS2 = NaN, TOVFS1 = NaN, TOVFM1 = NaN, TOVFM2 = NaN;
        float TOHFS2 = NaN, TOHFS1 = NaN, TOHFM1 = NaN, TOHFM2 = NaN;
    };
    struct TargetValuesCoupling {
        float TOVA = NaN, TOVO = NaN, TOHA = NaN, TOHO = NaN;
    };

    int Id = -1;
    QString Comment;
    QString Title;
    WoStatus Status = WoStatus::NEW;
    LocalWorkOrders::AssetId AssetId;
    LocalWorkOrders::CouplingId CouplingId;
    std::optional<QString> MachineName;
    QDateTime Date;
    Build::ProductId ProductId = Build::ProductId::ZEV;
    ::UnitSystem UnitSystem = ::UnitSystem::METRIC;
    Resolutions Resolution;
    Tolerances Tolerance;
    DataHelpers::MeasurementType MeasurementType = DataHelpers::MeasurementType::UNINITIALIZED;
    int NumMeasurementPoints = 0;
    Distance Distances;
    TargetValuesFeet TVFeet;
    TargetValuesCoupling TVCoupling;
    int StationaryMachineType = 0;
    int MotorColor = 0;

    // For local machines: every distance is read.
    static std::optional<LocalWorkOrder> CreateMachineFromFile(const QString& path);
    // For downloaded work orders: the coupling and spacer distances stay NaN.
    static std::optional<LocalWorkOrder> CreateWorkOrderFromFile(const QString& path);
    // None when the record has no "Application" key, lacks "Date" or a resolution, or
    // holds a converted value that is not a number (each logged).
    static std::optional<LocalWorkOrder> CreateWorkOrder(const QStringList& lines,
                                                         bool allDistances);
};

// The key-tab-value lines of a record.
namespace Parser {
QHash<QString, QString> Parse(const QStringList& lines);
}

namespace WorkOrderHelper {
std::optional<QString> GetValueOrDefault(const QHash<QString, QString>& dictionary,
                                         const QString& key,
                                         std::optional<QString> fallback = std::nullopt);
AssetId AssetIdFromString(const std::optional<QString>& text);
CouplingId CouplingIdFromString(const std::optional<QString>& text);
Build::ProductId ProductIdFromString(const std::optional<QString>& text);
DataHelpers::MeasurementType MeasurementTypeFromString(const std::optional<QString>& text);
UnitSystem UnitSystemFromString(const std::optional<QString>& text);
// Each of these is none when the text is not a number, NaN when there is no text.
std::optional<float> DistanceFromString(const std::optional<QString>& text, UnitSystem system);
std::optional<float> AngleResultFloatFromString(const std::optional<QString>& text,
                                                UnitSystem system);
std::optional<float> OffsetFloatFromString(const std::optional<QString>& text, UnitSystem system);
std::optional<QDateTime> DateTimeFromString(const std::optional<QString>& text);
// Invariant decimal text: sign, exponent, surrounding blanks and comma group separators.
std::optional<double> NumberFromString(const QString& text);
}  // namespace WorkOrderHelper

// Reads a text file's lines (UTF-8, LF or CRLF); none when it cannot be opened.
std::optional<QStringList> ReadLines(const QString& path);

}  // namespace LocalWorkOrders
