#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "calc/CustomTolerancesModel.h"
#include "calc/Vector2.h"

// A signed tolerance level from -3 to 3: 0 exactly zero, ±1 within the tolerance,
// ±2 within twice the tolerance, ±3 beyond. Empty for a missing value: no result,
// which is never "within tolerance".
using ErrorLevel = std::optional<int>;

// Tolerance rows and error levels. Level 0 to 3 are the built-in rows, -1 the
// temporary row of a work order, 4 and above the user's rows (row level - 4).
// Angle tolerances are in mm per 100 mm (metric) or mils per inch (imperial);
// offsets in mm or mils as listed, GetOffset always in mm.
class Tolerance {
public:
    enum ArrowType : std::int32_t { SMALL = 1, MEDIUM = 2, LARGE = 3 };

    static constexpr int MaxToleranceLevel = 3;

    // A read-only array with checked lookups.
    template <class S>
    class Table {
    public:
        constexpr explicit Table(std::array<S, 4> items) : items_(items) {}
        bool TryGetIndex(int index, S& result) const {
            if (index >= 0 && index < static_cast<int>(items_.size())) {
                result = items_[static_cast<std::size_t>(index)];
                return true;
            }
            result = S{};
            return false;
        }
        bool TryGetIndexOneBased(int index, S& result) const {
            return TryGetIndex(index - 1, result);
        }
        int Length() const { return static_cast<int>(items_.size()); }

    private:
        std::array<S, 4> items_;
    };

    static const Table<float>& GetAngleToleranceTableMm();
    static const Table<float>& GetOffsetToleranceTableMm();
    static const Table<float>& GetAngleToleranceTableInch();
    static const Table<float>& GetOffsetToleranceTableInch();

    // "0.00" in metric, "0.0" in imperial (the model's unit system).
    static QString tolFormat();

    static float GetAngular(int ToleranceLevel, bool isMetric);
    static float GetOffset(int ToleranceLevel, bool isMetric);
    static QString getRpmTol(int level, bool isMetric);
    static QString getAngleTol(int level, bool isMetric);
    static QString getOffsetTol(int level, bool isMetric);
    static QString TolFormattedString(float input);

    // The user rows: the bound model, created and loaded on first use.
    static void Init();
    static CustomTolerancesModel& customTolerances();
    // Binds a model the caller keeps alive; nullptr unbinds.
    static void SetCustomTolerancesModel(CustomTolerancesModel* model);

    static ErrorLevel GetOffsetErrorLevel(float value, int ToleranceLevel, bool isMetric);
    // A slope against the angle tolerance.
    static ErrorLevel GetAngleErrorLevel(float value, int ToleranceLevel, bool isMetric);
    static LevelVector2 GetOffsetErrorLevelVector2(const Vector2& value, int ToleranceLevel,
                                                   bool isMetric);
    static LevelVector2 GetAngleErrorLevelVector2(const Vector2& value, int ToleranceLevel,
                                                  bool isMetric);
    // An offset against the angle tolerance over the spacer length.
    static ErrorLevel GetSsSpecialOffsetErrorLevel(float value, int ToleranceLevel, bool isMetric);

    // The signed arrow size of one foot (Feet::LEFT or RIGHT) from the absolute
    // offset and angle levels and both foot values.
    static int getArrowType(int footType, int OffsetErrorLevel, int AngleErrorLevel,
                            float FootLeftValue, float FootRightValue, int ToleranceLevel,
                            bool isMetric);
    // The same from the values themselves: the offset (mm) and angle (slope) at the
    // coupling give the levels at ToleranceLevel. 0 (no arrow) when any of the four
    // values is missing.
    static int getArrowTypeOfValues(int footType, float offset, float angle, float FootLeftValue,
                                    float FootRightValue, int ToleranceLevel, bool isMetric);
    // The spacer-shaft form: also the levels of the two spacer angles and the live
    // one-axis offset's horizontal component (mm). 0 (no arrow) without a live
    // offset.
    static int getArrowType(int footType, int OffsetErrorLevel, int AngleErrorLevel,
                            float FootLeftValue, float FootRightValue, int ToleranceLevel,
                            bool isMetric, int SpacerAngle1Level, int SpacerAngle2Level,
                            float LiveOffsetHorizontal);

    // How the tolerance texts print through the value formats: the angle
    // per-distance (mm in metric, mils in imperial) and a user row's offset. The
    // value formats install theirs; the defaults print per 100 mm or per inch with
    // short decimals.
    struct TextFormat {
        std::function<float(bool isMetric)> perDistance;
        std::function<QString(double mm, bool isMetric)> offsetUnsigned;
    };
    static void SetTextFormat(TextFormat format);
    static TextFormat DefaultTextFormat();
};
