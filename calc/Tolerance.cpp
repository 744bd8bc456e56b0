/*
 * Grades offsets and angles against the tolerance of a level and turns the grades into arrow
 * sizes; it also gives the tolerances as text. A level leads either to the built-in tables or to a
 * row of the custom tolerance model, which is created on first use unless one was installed.
 * GetAngular() and GetOffset() give the numeric limit, the error-level methods divide a value by
 * it, and the arrow methods combine those levels with the two foot values.
 */
#include "calc/Tolerance.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "calc/Feet.h"
#include "calc/NumberText.h"
#include "calc/ResultInputs.h"
#include "calc/SpacerShaft.h"
#include "platform/Statics.h"

namespace {

constexpr float kMilsToMm = 0.0254f;

const Tolerance::Table<float> kAngleMm({0.08f, 0.07f, 0.06f, 0.05f});
const Tolerance::Table<float> kOffsetMm({0.1f, 0.07f, 0.05f, 0.03f});
// Mils per inch here and mils in the next table, where the metric ones hold mm per 100 mm and mm.
const Tolerance::Table<float> kAngleInch({0.5f, 0.7f, 1.0f, 1.5f});
const Tolerance::Table<float> kOffsetInch({2.0f, 4.0f, 6.0f, 8.0f});
const Tolerance::Table<const char*> kRpmMm({"0-2000", "2000-3000", "3000-4000", "4000-6000"});
const Tolerance::Table<const char*> kRpmInch({"3600", "1800", "1200", "900"});

// Rows by offset level 1 to 3, columns by angle level 1 to 3.
constexpr int kArrowIndexLightFoot[3][3] = {{1, 2, 2}, {2, 2, 2}, {3, 2, 2}};
constexpr int kArrowIndexHeavyFoot[3][3] = {{1, 3, 3}, {2, 3, 3}, {3, 3, 3}};

struct State {
    std::unique_ptr<CustomTolerancesModel> owned;
    CustomTolerancesModel* bound = nullptr;
};

State& state() {
    static State s = [] {
        platform::registerStaticReset([] {
            // The bound pointer may refer to the owned model, so both are cleared together; the
            // next customTolerances() builds a new one.
            state().owned.reset();
            state().bound = nullptr;
        });
        return State{};
    }();
    return s;
}

Tolerance::TextFormat& textFormat() {
    // Installed once by the value formats; not test state.
    static Tolerance::TextFormat f = Tolerance::DefaultTextFormat();
    return f;
}

bool isBuiltIn(int level) {
    return level >= 0 && level <= Tolerance::MaxToleranceLevel;
}

// The temporary row for -1, the user row for 4 and above; none otherwise.
std::optional<CustomTolerance> customRow(int level) {
    if (level == -1)
        return Tolerance::customTolerances().TemporaryTolerance;
    // Custom rows count from 0, so level 4 reads row 0. Levels below -1 match nothing.
    if (level > Tolerance::MaxToleranceLevel)
        return Tolerance::customTolerances().GetTolerance(level - 4);
    return std::nullopt;
}

float builtIn(const Tolerance::Table<float>& table, int level) {
    float v = 0.0f;
    table.TryGetIndex(level, v);
    return v;
}

// Slope per tolerance unit: mm per 100 mm or mils per inch.
double angleDivisor(bool isMetric) {
    // Dividing by this turns a tolerance into a slope: 0.05 mm per 100 mm and 0.5 mils per inch
    // are both 0.0005.
    return isMetric ? 100.0 : 1000.0;
}

// Rounds the quotient away from zero and caps it at 3, so level 1 means within tolerance: against
// 0.1, a value of 0.08 gives 1, 0.12 gives 2, 0.5 gives 3 and -0.12 gives -2. A NaN value has no
// level.
ErrorLevel levelOf(float value, double tolerance) {
    if (std::isnan(value))
        return std::nullopt;
    const double q = value / tolerance;
    // Reached by 0 against a limit of 0, or by a NaN limit; other values over a limit of 0 give 3
    // or -3.
    if (std::isnan(q))
        return 0;
    if (q < 0)
        return static_cast<int>(std::max(std::floor(q), -3.0));
    return static_cast<int>(std::min(std::ceil(q), 3.0));
}

// The value of a tolerance angle as shown: scaled to the coupling diameter while
// a custom diameter is in use.
double shownAngle(double angle, bool isMetric) {
    if (!ResultInputs::current().CustomCouplingDiameter())
        return angle;
    // Back to a slope, then over the distance of the text format: 0.05 per 100 with a distance of
    // 200 shows as 0.10.
    return angle / angleDivisor(isMetric) * textFormat().perDistance(isMetric);
}

int gridRow(int level) {
    level = std::abs(level);
    return level == 0 ? 0 : std::min(level, 3) - 1;
}

}  // namespace

const Tolerance::Table<float>& Tolerance::GetAngleToleranceTableMm() {
    return kAngleMm;
}
const Tolerance::Table<float>& Tolerance::GetOffsetToleranceTableMm() {
    return kOffsetMm;
}
const Tolerance::Table<float>& Tolerance::GetAngleToleranceTableInch() {
    return kAngleInch;
}
const Tolerance::Table<float>& Tolerance::GetOffsetToleranceTableInch() {
    return kOffsetInch;
}

QString Tolerance::tolFormat() {
    return ResultInputs::current().IsMetric() ? QStringLiteral("0.00") : QStringLiteral("0.0");
}

namespace {
int tolDecimals() {
    return ResultInputs::current().IsMetric() ? 2 : 1;
}
}  // namespace

void Tolerance::Init() {
    State& s = state();
    if (s.bound)
        return;
    s.owned = std::make_unique<CustomTolerancesModel>();
    s.bound = s.owned.get();
    s.bound->OnEnable();
}

CustomTolerancesModel& Tolerance::customTolerances() {
    Init();
    return *state().bound;
}

void Tolerance::SetCustomTolerancesModel(CustomTolerancesModel* model) {
    // The caller keeps ownership and must keep the model alive while it is bound. After nullptr
    // the next customTolerances() creates a new built-in model.
    state().bound = model;
}

float Tolerance::GetAngular(int ToleranceLevel, bool isMetric) {
    if (isBuiltIn(ToleranceLevel))
        return builtIn(isMetric ? kAngleMm : kAngleInch, ToleranceLevel);
    const std::optional<CustomTolerance> row = customRow(ToleranceLevel);
    if (!row)
        return 0.0f;
    // Custom angles are kept in mm per 100 mm; times 10 gives mils per inch, as 0.05 / 100 = 0.5 /
    // 1000.
    return isMetric ? row->Angle : row->Angle * 10.0f;
}

float Tolerance::GetOffset(int ToleranceLevel, bool isMetric) {
    // The result is mm in both unit systems: 2 mils become 0.0508 mm. Custom offsets are already
    // in mm.
    if (isBuiltIn(ToleranceLevel))
        return isMetric ? builtIn(kOffsetMm, ToleranceLevel)
                        : builtIn(kOffsetInch, ToleranceLevel) * kMilsToMm;
    const std::optional<CustomTolerance> row = customRow(ToleranceLevel);
    return row ? row->Offset : 0.0f;
}

QString Tolerance::getRpmTol(int level, bool isMetric) {
    if (isBuiltIn(level)) {
        const char* text = nullptr;
        (isMetric ? kRpmMm : kRpmInch).TryGetIndex(level, text);
        return QString::fromLatin1(text);
    }
    const std::optional<CustomTolerance> row = customRow(level);
    return row ? row->Label : QString();
}

QString Tolerance::getAngleTol(int level, bool isMetric) {
    if (isBuiltIn(level)) {
        const float angle = builtIn(isMetric ? kAngleMm : kAngleInch, level);
        return NumberText::Fixed(shownAngle(angle, isMetric), tolDecimals());
    }
    const std::optional<CustomTolerance> row = customRow(level);
    if (!row)
        return {};
    return TolFormattedString(isMetric ? row->Angle : row->Angle * 10.0f);
}

QString Tolerance::getOffsetTol(int level, bool isMetric) {
    if (isBuiltIn(level)) {
        // Shown in the table's own unit, without the conversion GetOffset() makes; custom offsets
        // are in mm and leave the conversion to the text format.
        const float offset = builtIn(isMetric ? kOffsetMm : kOffsetInch, level);
        return NumberText::Fixed(offset, tolDecimals());
    }
    const std::optional<CustomTolerance> row = customRow(level);
    return row ? textFormat().offsetUnsigned(row->Offset, isMetric) : QString();
}

QString Tolerance::TolFormattedString(float input) {
    if (std::isnan(input))
        return QStringLiteral("?");
    const bool metric = ResultInputs::current().IsMetric();
    return NumberText::Fixed(shownAngle(input, metric), tolDecimals());
}

ErrorLevel Tolerance::GetOffsetErrorLevel(float value, int ToleranceLevel, bool isMetric) {
    return levelOf(value, GetOffset(ToleranceLevel, isMetric));
}

ErrorLevel Tolerance::GetAngleErrorLevel(float value, int ToleranceLevel, bool isMetric) {
    return levelOf(value, GetAngular(ToleranceLevel, isMetric) / angleDivisor(isMetric));
}

LevelVector2 Tolerance::GetOffsetErrorLevelVector2(const Vector2& value, int ToleranceLevel,
                                                   bool isMetric) {
    return {GetOffsetErrorLevel(value.x, ToleranceLevel, isMetric),
            GetOffsetErrorLevel(value.y, ToleranceLevel, isMetric)};
}

LevelVector2 Tolerance::GetAngleErrorLevelVector2(const Vector2& value, int ToleranceLevel,
                                                  bool isMetric) {
    return {GetAngleErrorLevel(value.x, ToleranceLevel, isMetric),
            GetAngleErrorLevel(value.y, ToleranceLevel, isMetric)};
}

ErrorLevel Tolerance::GetSsSpecialOffsetErrorLevel(float value, int ToleranceLevel, bool isMetric) {
    // The angle tolerance as a slope, in both unit systems, over the spacer.
    const double slope = GetAngular(ToleranceLevel, isMetric) / angleDivisor(isMetric);
    // Slope times length is the offset that the angle tolerance allows over the spacer: 0.0005 *
    // 500 = 0.25 mm. While SS() is NaN the limit is NaN too, and a value that is not NaN gets
    // level 0.
    return levelOf(value, slope * SpacerShaft::SS());
}

// The tables give a first choice from the two levels, then a foot inside the offset tolerance
// overrides it. Both feet are worked out because the size depends on which one is heavier. Any
// footType but LEFT counts as right.
int Tolerance::getArrowType(int footType, int OffsetErrorLevel, int AngleErrorLevel,
                            float FootLeftValue, float FootRightValue, int ToleranceLevel,
                            bool isMetric) {
    const float t = GetOffset(ToleranceLevel, isMetric);
    const int c = gridRow(OffsetErrorLevel);
    const int d = gridRow(AngleErrorLevel);
    const float left = std::fabs(FootLeftValue);
    const float right = std::fabs(FootRightValue);
    const int light = kArrowIndexLightFoot[c][d];
    const int heavy = kArrowIndexHeavyFoot[c][d];

    // With no foot in tolerance this choice stands: offset level 1, angle level 3 and feet 0.2 and
    // 0.5 against 0.1 give 2 and 3. Equal feet make the left one heavy.
    int leftArrow = left < right ? light : heavy;
    int rightArrow = left < right ? heavy : light;
    // Both levels are within 1, so both arrows stay small whatever the foot values are.
    if (light == 1 && heavy == 1) {
        leftArrow = rightArrow = 1;
    } else {
        const bool leftIn = left < t;
        const bool rightIn = right < t;
        const int other =
            (std::abs(OffsetErrorLevel) == 2 || std::abs(AngleErrorLevel) == 2) ? 3 : 2;
        // Both feet are in tolerance though the coupling is not: the smaller gets 1 and the larger
        // 2; on a tie the left gets 2.
        if (leftIn && rightIn) {
            leftArrow = left < right ? 1 : 2;
            rightArrow = left < right ? 2 : 1;
        } else if (leftIn) {
            leftArrow = 1;
            rightArrow = other;
        } else if (rightIn) {
            rightArrow = 1;
            leftArrow = other;
        }
    }
    const bool isLeft = footType == Feet::LEFT;
    const int arrow = isLeft ? leftArrow : rightArrow;
    // Sizes were settled from magnitudes; only here does the foot's own sign come in.
    return (isLeft ? FootLeftValue : FootRightValue) < 0 ? -arrow : arrow;
}

int Tolerance::getArrowTypeOfValues(int footType, float offset, float angle, float FootLeftValue,
                                    float FootRightValue, int ToleranceLevel, bool isMetric) {
    const ErrorLevel offsetLevel = GetOffsetErrorLevel(offset, ToleranceLevel, isMetric);
    const ErrorLevel angleLevel = GetAngleErrorLevel(angle, ToleranceLevel, isMetric);
    if (!offsetLevel || !angleLevel || std::isnan(FootLeftValue) || std::isnan(FootRightValue))
        return 0;
    return getArrowType(footType, std::abs(*offsetLevel), std::abs(*angleLevel), FootLeftValue,
                        FootRightValue, ToleranceLevel, isMetric);
}

int Tolerance::getArrowType(int footType, int OffsetErrorLevel, int AngleErrorLevel,
                            float FootLeftValue, float FootRightValue, int ToleranceLevel,
                            bool isMetric, int SpacerAngle1Level, int SpacerAngle2Level,
                            float LiveOffsetHorizontal) {
    const bool isLeft = footType == Feet::LEFT;
    const int s = (isLeft ? FootLeftValue : FootRightValue) < 0 ? -1 : 1;
    if (std::abs(SpacerAngle1Level) <= 1 && std::abs(SpacerAngle2Level) <= 1)
        return s;
    const ErrorLevel live =
        GetSsSpecialOffsetErrorLevel(LiveOffsetHorizontal, ToleranceLevel, isMetric);
    if (!live)
        return 0;
    const int L = std::abs(*live);
    // The offset dominates, so both feet get the same size: offset level 3 with L = 2 gives 2,
    // signed per foot.
    if (std::abs(AngleErrorLevel) <= 1 && std::abs(OffsetErrorLevel) > L)
        return L <= 2 ? 2 * s : 3 * s;
    const bool leftHeavier = std::fabs(FootLeftValue) >= std::fabs(FootRightValue);
    // The comparison holds for the heavier foot: with 0.4 left and -0.9 right, the left gets 2 and
    // the right -3. On a tie the left counts as heavier.
    return (isLeft == leftHeavier ? 3 : 2) * s;
}

// The default distances equal angleDivisor(), so shownAngle() changes nothing beyond rounding
// until another format is set. Offsets arrive in mm and show as mils for inch, 0.0508 as 2.0.
Tolerance::TextFormat Tolerance::DefaultTextFormat() {
    return {
        [](bool isMetric) { return isMetric ? 100.0f : 1000.0f; },
        [](double mm, bool isMetric) {
            return isMetric ? NumberText::Fixed(mm, 2) : NumberText::Fixed(mm * 39.3701, 1);
        },
    };
}

void Tolerance::SetTextFormat(TextFormat format) {
    textFormat() = std::move(format);
}
