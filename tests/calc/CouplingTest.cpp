/*
 * Checks the coupling, foot and spacer shaft results against reference numbers and against
 * relations between them. The result functions are static and read shared inputs, so each test
 * first builds a ClockCase or ResultScene, then sets distances, points or targets, and only then
 * asks for results. NaN stands for "no result" throughout. Several expectations are derived from
 * the reference angle and offset, so a changed reference value carries over to them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/MUnitGeneration.h"
#include "calc/TargetValuesCoupling.h"
#include "tests/support/ClockCase.h"

namespace {

using testsupport::ClockCase;
using testsupport::ResultScene;

// Reference values of the clock case (no unit: rod offset 10.3).
constexpr double kVA = 0.000536865, kHA = 0.000178955, kVO = -0.0588941, kHO = 0.0803686;
// The feet lie on the line through the coupling offset with the coupling angle as its slope, at
// 370 and 770: kVO + kVA * 370 = -0.0588941 + 0.1986401 = 0.139746, and 400 further on 0.354492.
constexpr double kF1V = 0.139746, kF2V = 0.354492, kF1H = 0.146582, kF2H = 0.218164;

// The angles are a few ten-thousandths, so they need the tighter tolerance of 1e-8; 1e-6 is enough
// for the offsets and feet.
TEST(Coupling, ClockCaseResults) {
    ClockCase c;
    EXPECT_NEAR(Coupling::getVAResult(), kVA, 1e-8);
    EXPECT_NEAR(Coupling::getHAResult(), kHA, 1e-8);
    EXPECT_NEAR(Coupling::getVOResult(), kVO, 1e-6);
    EXPECT_NEAR(Coupling::getHOResult(), kHO, 1e-6);
    EXPECT_NEAR(Feet::GetF1V(), kF1V, 1e-6);
    EXPECT_NEAR(Feet::GetF2V(), kF2V, 1e-6);
    EXPECT_NEAR(Feet::GetF1H(), kF1H, 1e-6);
    EXPECT_NEAR(Feet::GetF2H(), kF2H, 1e-6);
}

// A reading of 0.4 that does not change over the rotation must cancel out completely. M2F and F2F
// are not set, so only the coupling results are asked for.
TEST(Coupling, EqualReadingsAreAligned) {
    ResultScene s;
    s.dims.SetS2M(300);
    s.dims.SetC2M(120);
    for (int i = 0; i < 3; ++i)
        SetMeasurementPoint(i, {0.4f, 0.4f, -90.0f + 90.0f * i});
    EXPECT_FLOAT_EQ(Coupling::getVAResult(), 0);
    EXPECT_FLOAT_EQ(Coupling::getHAResult(), 0);
    EXPECT_NEAR(Coupling::getVOResult(), 0, 1e-7);
    EXPECT_NEAR(Coupling::getHOResult(), 0, 1e-7);
}

TEST(Coupling, MissingOrUnusableMeasurementsGiveNoResult) {
    struct Case {
        const char* what;
        void (*setup)();
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in Case.
    const Case cases[] = {
        {"no points", [] {}},
        {"NaN readings",
         [] {
             for (int i = 0; i < 3; ++i)
                 SetMeasurementPoint(i, {Measurement::NaN, 0.1f, -90.0f + 90.0f * i});
         }},
        {"equal angles",
         [] {
             // The readings differ (0, 0.1, 0.2), but all are taken at angle 0, so they say
             // nothing about the rotation.
             for (int i = 0; i < 3; ++i)
                 SetMeasurementPoint(i, {0.1f * i, 0.0f, 0.0f});
         }},
        {"one point missing",
         [] {
             // Point 1 stays null from the reset in the loop; two points are not enough for a
             // result.
             SetMeasurementPoint(0, {0.1f, 0.0f, -90.0f});
             SetMeasurementPoint(2, {0.1f, 0.0f, 90.0f});
         }},
    };
    for (const Case& c : cases) {
        ResultScene s;
        // All distances the results need are entered, so a NaN below can come only from the
        // points.
        s.dims.SetS2M(300);
        s.dims.SetC2M(120);
        s.dims.SetM2F(250);
        s.dims.SetF2F(400);
        s.dims.SetSS(200);
        // Empties the shared points before the setup, so that "no points" and "one point missing"
        // do not see points left there earlier.
        ResultInputs::store().points = {nullptr, nullptr, nullptr};
        c.setup();
        for (float v :
             {Coupling::getVAResult(), Coupling::getHAResult(), Coupling::getVOResult(),
              Coupling::getHOResult(), Feet::GetF1V(), Feet::GetF2H(), SpacerShaft::getVA1Result()})
            EXPECT_TRUE(std::isnan(v)) << c.what;
    }
}

TEST(Coupling, UnenteredDistancesGiveNoResult) {
    ResultScene s;
    SetMeasurementPoint(0, {0.10f, 0.05f, -90.0f});
    SetMeasurementPoint(1, {0.20f, -0.05f, 0.0f});
    SetMeasurementPoint(2, {0.30f, 0.15f, 90.0f});
    EXPECT_TRUE(std::isnan(Coupling::getVAResult()));
    // 20.6 is twice the rod offset of 10.3, so the distance to divide by becomes 0. The result
    // must be NaN, not the infinity that a plain division of a nonzero value would give.
    s.dims.SetS2M(20.6f);  // S2MOffset 0
    EXPECT_TRUE(std::isnan(Coupling::getVAResult()));
}

// The offset is projected over C2MOffset, 109.7 here. Had it used the angle after its target of
// 0.0002 was taken off, it would be off by 0.0002 * 109.7, about 0.022, far outside the tolerance.
TEST(Coupling, TargetsAreSubtractedAndVOUsesTheAngleBeforeTarget) {
    ClockCase c;
    Models::TargetValuesCoupling& t = *ResultInputs::store().coupling;
    t.SetVerticalAngle(0.0002f);
    t.SetVerticalOffset(0.01f);
    t.SetHorizontalAngle(-0.0001f);
    t.SetHorizontalOffset(0.02f);
    EXPECT_NEAR(Coupling::getVAResult(), kVA - 0.0002, 1e-8);
    EXPECT_NEAR(Coupling::getHAResult(), kHA + 0.0001, 1e-8);
    EXPECT_NEAR(Coupling::getVOResult(), kVO - 0.01, 1e-6);
    EXPECT_NEAR(Coupling::getHOResult(), kHO - 0.02, 1e-6);
}

TEST(Coupling, SpacerShaftMovesTheCouplingCentre) {
    ClockCase c;
    c.dims.SetSS(200);
    c.dims.SetSS2M(40);  // C2MOffsetSS = 40 + 100 - 10.3
    ResultInputs::store().spacerShaft = true;
    // The flag in the store alone changes nothing: 120 - 10.3 = 109.7 still holds. Coupling and
    // Feet each keep their own offset, so both handlers have to run.
    EXPECT_FLOAT_EQ(Coupling::C2MOffset(), 109.7f);  // copied only on a change
    c.coupling.OnSpacerShaftToggled(true);
    c.feet.OnSpacerShaftToggled(true);
    EXPECT_FLOAT_EQ(Coupling::C2MOffset(), 129.7f);
    EXPECT_FLOAT_EQ(Feet::C2MOffset(), 129.7f);
    // The centre moved by 129.7 - 109.7 = 20, and the offset follows the angle over that distance.
    EXPECT_NEAR(Coupling::getVOResult(), kVO - kVA * 20, 1e-6);
}

TEST(Coupling, UnitConnectedAfterStartGivesTheSameResultAsBefore) {
    MUnitGeneration::instance().Set(false, true);
    // Holds the results of a case built with the unit already connected. The inner scope ends that
    // case before the next one is built, as both use the same shared inputs.
    double before[4];
    {
        ClockCase c;
        before[0] = Coupling::getVAResult();
        before[1] = Coupling::getVOResult();
        before[2] = Feet::GetF1V();
        before[3] = Feet::GetF2H();
    }
    MUnitGeneration::instance().Set(false, false);
    ClockCase c;
    // Connecting after construction changes the rod offset from 10.3 to 23.62. The case must take
    // that over by itself, down to practically equal doubles.
    MUnitGeneration::instance().Set(false, true);
    EXPECT_DOUBLE_EQ(Coupling::getVAResult(), before[0]);
    EXPECT_DOUBLE_EQ(Coupling::getVOResult(), before[1]);
    EXPECT_DOUBLE_EQ(Feet::GetF1V(), before[2]);
    EXPECT_DOUBLE_EQ(Feet::GetF2H(), before[3]);
}

TEST(Feet, MultiFeetAddTheSpacingsUpToThePair) {
    ClockCase c;
    c.dims.SetMultiFeet(1, 100);
    c.dims.SetMultiFeet(2, 50);
    // Indexes outside the foot pairs, here 0 and 6, fall back to the first foot.
    EXPECT_FLOAT_EQ(Feet::GetFMultiV(0), Feet::GetF1V());
    EXPECT_FLOAT_EQ(Feet::GetFMultiV(6), Feet::GetF1V());
    // The spacings add up from the first foot at 370: 370 + 100 = 470 for pair 1, and 470 + 50 =
    // 520 for pair 2.
    EXPECT_NEAR(Feet::GetFMultiV(1), kVO + kVA * 470, 1e-6);
    EXPECT_NEAR(Feet::GetFMultiV(2), kVO + kVA * 520, 1e-6);
    EXPECT_TRUE(std::isnan(Feet::GetFMultiV(3)));  // pair 3 not entered
}

TEST(SpacerShaft, AnglesAtBothCouplings) {
    ClockCase c;
    c.dims.SetSS(200);
    // The offset is carried on by 100, half of the 200 set above, and divided by the full 200:
    // (-0.0588941 + 0.0536865) / 200 is about -0.000026.
    const double va1 = (kVO + kVA * 100) / 200;
    EXPECT_NEAR(SpacerShaft::getVA1Result(), va1, 1e-8);
    // The second angle is what remains of the whole angle after the first. Slopes are turned into
    // angles before subtracting and back afterwards.
    EXPECT_NEAR(SpacerShaft::getVA2Result(), std::tan(std::atan(kVA) - std::atan(va1)), 1e-8);
    const double ha1 = (kHO + kHA * 100) / 200;
    EXPECT_NEAR(SpacerShaft::getHA1Result(), ha1, 1e-8);
    EXPECT_NEAR(SpacerShaft::getHA2Result(), std::tan(std::atan(kHA) - std::atan(ha1)), 1e-8);

    const Vector2 a1 = SpacerShaft::getAlignmentAngle({0.1f, -0.1f}, {0.001f, 0.0f});
    // The second 0.1 is the angle 0.001 over half of 200, so x is 0.2 / 200 = 0.001. In y the
    // angle is 0 and only the offset counts.
    EXPECT_FLOAT_EQ(a1.x, (0.1f + 0.1f) / 200);
    EXPECT_FLOAT_EQ(a1.y, -0.1f / 200);
    const Vector2 a2 = SpacerShaft::getAlignmentAngle2({0.001f, 0.0f}, a1);
    EXPECT_NEAR(a2.x, std::tan(std::atan(0.001) - std::atan(a1.x)), 1e-9);
}

TEST(SpacerShaft, MotorPosition) {
    struct Case {
        int a1, a2, a, o;
        SpacerShaft::MotorPosition expected;
    };
    // One row for each expected position. The first two rows share a1 and a2 and differ only in a
    // and o, so the position cannot be found from the first pair alone.
    const Case cases[] = {
        {2, 0, -2, 1, SpacerShaft::NEGANGLE},  {2, 0, 1, 0, SpacerShaft::NEGOFFSET},
        {1, -1, 3, 3, SpacerShaft::STRAIGHT},  {0, 2, -1, 2, SpacerShaft::POSOFFSET},
        {-3, 0, 2, -2, SpacerShaft::POSANGLE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpacerShaft::getMotorPosition(c.a1, c.a2, c.a, c.o), c.expected)
            << c.a1 << c.a2 << c.a << c.o;
}

}  // namespace
