/*
 * Checks the chain from measured clock readings to displayed text: Coupling and Feet compute the
 * errors, the format classes turn them into strings, and Tolerance grades them. The calculation
 * functions take no scene argument; they read the state set up by the ClockCase or ResultScene
 * object, so that object has to be created first and stay alive through the checks. Unit system,
 * targets and missing data are varied one test at a time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/Shim.h"
#include "calc/Tolerance.h"
#include "core/formats/ValueFormats.h"
#include "tests/support/ClockCase.h"

namespace {

using testsupport::ClockCase;

// The texts of the result and shims screens for the clock case, tolerance level 1.
TEST(ResultTexts, ClockCaseMetric) {
    ClockCase c;
    EXPECT_EQ(AngleErrorFormat::ToString(Coupling::getVAResult(), true), QStringLiteral("+0.05"));
    EXPECT_EQ(AngleErrorFormat::GetPerDistText(true), QStringLiteral("/100"));
    EXPECT_EQ(AngleErrorFormat::ToString(Coupling::getHAResult(), true), QStringLiteral("+0.02"));
    EXPECT_EQ(OffsetErrorFormat::ToString(Coupling::getVOResult(), true), QStringLiteral("-0.06"));
    EXPECT_EQ(OffsetErrorFormat::ToString(Coupling::getHOResult(), true), QStringLiteral("+0.08"));

    EXPECT_EQ(FeetFormat::ToString(Feet::GetF1V(), true), QStringLiteral("+0.14"));
    EXPECT_EQ(FeetFormat::ToString(Feet::GetF2V(), true), QStringLiteral("+0.35"));
    EXPECT_EQ(FeetFormat::ToString(Feet::GetF1H(), true), QStringLiteral("+0.15"));
    EXPECT_EQ(FeetFormat::ToString(Feet::GetF2H(), true), QStringLiteral("+0.22"));

    // Shim texts carry no sign and are coarser than the foot values above: +0.14 becomes 0.15 and
    // +0.22 becomes 0.20, the nearest multiple of 0.05.
    EXPECT_EQ(ShimFormat::ToString(Feet::GetF1V(), true), QStringLiteral("0.15"));
    EXPECT_EQ(ShimFormat::ToString(Feet::GetF2V(), true), QStringLiteral("0.35"));
    EXPECT_EQ(ShimFormat::ToString(Feet::GetF1H(), true), QStringLiteral("0.15"));
    EXPECT_EQ(ShimFormat::ToString(Feet::GetF2H(), true), QStringLiteral("0.20"));

    EXPECT_EQ(Tolerance::GetAngleErrorLevel(Coupling::getVAResult(), 1, true), 1);
    EXPECT_EQ(Tolerance::GetAngleErrorLevel(Coupling::getHAResult(), 1, true), 1);
    // The level takes the sign of the error: -0.06 gives -1, while +0.08 gives 2.
    EXPECT_EQ(Tolerance::GetOffsetErrorLevel(Coupling::getVOResult(), 1, true), -1);
    EXPECT_EQ(Tolerance::GetOffsetErrorLevel(Coupling::getHOResult(), 1, true), 2);
}

TEST(ResultTexts, ClockCaseImperial) {
    ClockCase c;
    // The unit is given twice, here for the calculation inputs and as the last argument of the
    // format and tolerance calls; both have to agree.
    c.inputs().isMetric = false;
    EXPECT_EQ(OffsetErrorFormat::ToString(Coupling::getVOResult(), false), QStringLiteral("-2.3"));
    EXPECT_EQ(OffsetErrorFormat::ToString(Coupling::getHOResult(), false), QStringLiteral("+3.2"));
    // Foot values are whole thousandths of an inch: 0.14 / 0.0254 is about 5.5 and shows as +6,
    // 0.35 / 0.0254 is about 13.8 and shows as +14. Offsets keep one decimal.
    EXPECT_EQ(FeetFormat::ToString(Feet::GetF1V(), false), QStringLiteral("+6"));
    EXPECT_EQ(FeetFormat::ToString(Feet::GetF2V(), false), QStringLiteral("+14"));
    EXPECT_EQ(ShimFormat::ToString(Feet::GetF1V(), false), QStringLiteral("6"));
    // The same levels as in the metric test, so the unit does not change the grading of this case.
    EXPECT_EQ(Tolerance::GetOffsetErrorLevel(Coupling::getVOResult(), 1, false), -1);
    EXPECT_EQ(Tolerance::GetAngleErrorLevel(Coupling::getVAResult(), 1, false), 1);
}

TEST(ResultTexts, FeetTargetsShiftTheClockCase) {
    ClockCase c;
    c.dims.SetFs2Fs(300);
    c.dims.SetFs2F(500);
    c.inputs().targetValues = TargetValuesType::FEET;
    // A reference into the inputs, so the setters below change the very targets that the
    // calculation reads.
    Models::TargetValuesFeet& t = *c.inputs().feet;
    t.SetVerticalFootM1(0.10f);
    t.SetVerticalFootM2(0.30f);
    t.SetVerticalFootS1(0.05f);
    t.SetVerticalFootS2(0.0f);
    // Compared with the metric test, the targets move the angle from +0.05 to +0.02, the offset
    // from -0.06 to +0.10, the first foot from +0.14 to +0.17 and the second from +0.35 to +0.25.
    EXPECT_EQ(AngleErrorFormat::ToString(Coupling::getVAResult(), true), QStringLiteral("+0.02"));
    EXPECT_EQ(OffsetErrorFormat::ToString(Coupling::getVOResult(), true), QStringLiteral("+0.10"));
    EXPECT_EQ(FeetFormat::ToString(Feet::GetF1V(), true), QStringLiteral("+0.17"));
    EXPECT_EQ(FeetFormat::ToString(Feet::GetF2V(), true), QStringLiteral("+0.25"));
    // The horizontal plane has no foot targets.
    EXPECT_EQ(OffsetErrorFormat::ToString(Coupling::getHOResult(), true), QStringLiteral("+0.08"));
}

TEST(ResultTexts, AMissingMeasurementShowsAQuestionMarkAndNoLevel) {
    // Only two dimensions are filled in and no measurement is taken.
    testsupport::ResultScene s;
    s.dims.SetS2M(300);
    s.dims.SetC2M(120);
    EXPECT_EQ(AngleErrorFormat::ToString(Coupling::getVAResult(), true), QStringLiteral("?"));
    EXPECT_EQ(OffsetErrorFormat::ToString(Coupling::getVOResult(), true), QStringLiteral("?"));
    EXPECT_EQ(FeetFormat::ToString(Feet::GetF1V(), false), QStringLiteral("?"));
    EXPECT_EQ(ShimFormat::ToString(Feet::GetF2V(), true), QStringLiteral("?"));
    // An empty optional keeps "no result" apart from every numeric level.
    EXPECT_EQ(Tolerance::GetOffsetErrorLevel(Coupling::getVOResult(), 1, true), std::nullopt);
    EXPECT_EQ(Shim::GetShimArrow(Feet::LEFT), 0);
}

}  // namespace
