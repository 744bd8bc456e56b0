/*
 * Checks the target angles and offsets that shift a coupling result, along with the models they
 * come from. The targets are read either straight from the coupling form or worked out from the
 * feet form, where the machine distances turn foot heights into a line and the S line is
 * subtracted from the M line. The form in use, both models and the distances are reached through
 * the shared input store, so a test sets those up before it asks for a target. The remaining tests
 * cover change signals, copying from a work order and the sign test for floats.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "calc/TargetValuesExtensions.h"
#include "tests/support/ClockCase.h"

namespace {

using DataHelpers::TargetValues;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

class Targets : public ::testing::Test {
protected:
    // Members are initialised in this order, so the scene must stay first: the references below
    // point into the store it sets up.
    testsupport::ResultScene scene;
    ResultInputsStore& in = ResultInputs::store();
    Models::TargetValuesCoupling& coupling = *in.coupling;
    Models::TargetValuesFeet& feet = *in.feet;

    void setFeet(float m1, float m2, float s1, float s2) {
        feet.SetVerticalFootM1(m1);
        feet.SetVerticalFootM2(m2);
        feet.SetVerticalFootS1(s1);
        feet.SetVerticalFootS2(s2);
    }
};

TEST_F(Targets, CouplingFormUnsetOrNotFiniteCountsAsZero) {
    in.targetValues = TargetValuesType::COUPLING;
    EXPECT_FLOAT_EQ(TargetValues::TOVA(), 0);
    coupling.SetVerticalAngle(0.0003f);
    coupling.SetHorizontalOffset(Inf);
    coupling.SetVerticalOffset(-Inf);
    // An infinite value counts as 0 just like an unset one, whatever its sign.
    EXPECT_FLOAT_EQ(TargetValues::TOVA(), 0.0003f);
    EXPECT_FLOAT_EQ(TargetValues::TOHO(), 0);
    EXPECT_FLOAT_EQ(TargetValues::TOVO(), 0);
    in.targetValues = TargetValuesType::UNDEFINED;  // the coupling form still applies
    EXPECT_FLOAT_EQ(TargetValues::TOVA(), 0.0003f);
}

TEST_F(Targets, FeetFormIsTheMachineLineRelativeToTheSLine) {
    in.targetValues = TargetValuesType::FEET;
    scene.dims.SetC2M(120);
    scene.dims.SetM2F(250);
    scene.dims.SetF2F(1000);
    setFeet(0.1f, 0.3f, NaN, NaN);
    // The slope is (0.3 - 0.1) / 1000 = 0.0002. The coupling lies C2M + M2F = 370 before the first
    // foot, so the offset is 0.1 - 0.074 = 0.026.
    EXPECT_FLOAT_EQ(TargetValues::TOVA(), 0.0002f);
    EXPECT_FLOAT_EQ(TargetValues::TOVO(), 0.1f - 0.0002f * 370);
    EXPECT_FLOAT_EQ(TargetValues::TOHA(), 0);

    // The S line takes part once both S distances exist.
    scene.dims.SetFs2Fs(300);
    scene.dims.SetFs2F(500);
    setFeet(0.2f, 0.2f, 0.2f, 0.2f);  // lifted evenly
    EXPECT_NEAR(TargetValues::TOVA(), 0, 1e-9);
    EXPECT_NEAR(TargetValues::TOVO(), 0, 1e-7);
    feet.SetHorizontalFootS1(0.05f);
    // S2 is unset and counts as 0, so the S line climbs 0.05 over 300 towards S1. The coupling is
    // 300 + 500 - 370 = 430 from S2, which puts the S line at 0.0717 there; the M line is flat at
    // 0, hence both minus signs.
    EXPECT_NEAR(TargetValues::TOHA(), -0.05 / 300, 1e-9);
    EXPECT_NEAR(TargetValues::TOHO(), -0.05 / 300 * 430, 1e-7);
}

TEST_F(Targets, FeetFormWithoutMachineDistancesGivesZero) {
    in.targetValues = TargetValuesType::FEET;
    setFeet(0.1f, 0.3f, 0.05f, 0.0f);
    // Nothing reached the component yet.
    for (float t :
         {TargetValues::TOVA(), TargetValues::TOVO(), TargetValues::TOHA(), TargetValues::TOHO()})
        EXPECT_FLOAT_EQ(t, 0);
    // An F2F of 0 is handled like a missing one, as the slope would divide by it. The S line does
    // not count on its own either, although Fs2Fs is set and its feet differ.
    scene.dims.SetF2F(0);
    scene.dims.SetFs2Fs(500);
    EXPECT_FLOAT_EQ(TargetValues::TOVA(), 0);
    EXPECT_FLOAT_EQ(TargetValues::TOVO(), 0);
    EXPECT_FLOAT_EQ(TargetValues::F2F(), 0);
    EXPECT_FLOAT_EQ(TargetValues::Fs2Fs(), 500);
}

// With the S feet in the form, the S line's height at the coupling needs Fs2F:
// without it there is no offset target (shown as "?"), not one that takes it as 0.
TEST_F(Targets, AMissingFs2FGivesNoOffsetTarget) {
    in.targetValues = TargetValuesType::FEET;
    scene.dims.SetC2M(120);
    scene.dims.SetM2F(250);
    scene.dims.SetF2F(1000);
    scene.dims.SetFs2Fs(300);
    setFeet(0.1f, 0.3f, 0.05f, 0.0f);
    EXPECT_TRUE(std::isnan(TargetValues::TOVO()));
    // No horizontal foot was set, yet this is NaN too: the missing distance decides, not the foot
    // values.
    EXPECT_TRUE(std::isnan(TargetValues::TOHO()));
    // The angle needs no Fs2F.
    EXPECT_FALSE(std::isnan(TargetValues::TOVA()));
    scene.dims.SetFs2F(500);
    EXPECT_FALSE(std::isnan(TargetValues::TOVO()));
}

TEST_F(Targets, SettersRaiseEveryTimeResetRaisesNothing) {
    // The spies must be attached before the first setter call, or the counts below come out short.
    QSignalSpy angle(&coupling, &Models::TargetValuesCoupling::OnVerticalAngleChangedEvent);
    QSignalSpy foot(&feet, &Models::TargetValuesFeet::OnHorizontalFootS2ChangedEvent);
    coupling.SetVerticalAngle(0.1f);
    coupling.SetVerticalAngle(0.1f);
    feet.SetHorizontalFootS2(0.2f);
    feet.Reset();
    EXPECT_EQ(angle.count(), 2);
    EXPECT_FLOAT_EQ(angle.at(1).at(0).toFloat(), 0.1f);
    EXPECT_EQ(foot.count(), 1);
    EXPECT_TRUE(std::isnan(feet.HorizontalFootS2()));
    // OnEnable clears the values as silently as Reset does, so a listener has to read them again
    // by itself.
    coupling.OnEnable();
    EXPECT_TRUE(std::isnan(coupling.VerticalAngle()));
    EXPECT_EQ(angle.count(), 2);
}

TEST(TargetValuesExtensions, WorkOrderCopies) {
    // These local types stand in for a work order; the copy functions reach the fields by name, so
    // the names must match what they read.
    struct Distance {
        float S2M = 300, C2M = 120, M2F = 250, F2F = 400, Fs2Fs = 310, Fs2F = 510, Diameter = 100;
    };
    struct Coupling {
        float TOHA = 0.2f, TOHO = 0.03f, TOVA = -0.1f, TOVO = NaN;
    };
    struct WorkOrder {
        Distance Distances;
        Coupling TVCoupling;
    };
    struct Feet {
        float TOHFM1 = 1, TOHFM2 = 2, TOHFS1 = 3, TOHFS2 = 4, TOVFM1 = 5, TOVFM2 = 6, TOVFS1 = 7,
              TOVFS2 = 8;
    };

    ZevMachineDimensionsModel dims;
    QSignalSpy changed(&dims, &MachineDimensionsModel::ValuesChanged);
    WorkOrder wo;
    ViewControllers::MachineDimensionExtensions::CopyFrom(dims, wo.Distances);
    // One signal for each of the six distances copied. Diameter is not among them; it only serves
    // to scale the angles.
    EXPECT_EQ(changed.count(), 6);
    EXPECT_FLOAT_EQ(dims.Fs2F(), 510);
    EXPECT_TRUE(std::isnan(dims.SS()));

    Models::TargetValuesCoupling c;
    ViewControllers::TargetValuesExtensions::CopyFrom(c, wo);
    // Angles are divided by the diameter, 0.2 / 100 = 0.002, while offsets are copied as they are,
    // NaN included.
    EXPECT_FLOAT_EQ(c.HorizontalAngle(), 0.002f);
    EXPECT_FLOAT_EQ(c.VerticalAngle(), -0.001f);
    EXPECT_FLOAT_EQ(c.HorizontalOffset(), 0.03f);
    EXPECT_TRUE(std::isnan(c.VerticalOffset()));

    // A coupling diameter of 0 or less is refused: the angles stay unset.
    for (float diameter : {0.0f, -25.0f, NaN}) {
        // c still holds valid angles from the copy above, so NaN here shows that a refused
        // diameter clears them instead of leaving old values.
        wo.Distances.Diameter = diameter;
        ViewControllers::TargetValuesExtensions::CopyFrom(c, wo);
        EXPECT_TRUE(std::isnan(c.HorizontalAngle())) << diameter;
        EXPECT_TRUE(std::isnan(c.VerticalAngle())) << diameter;
    }

    Models::TargetValuesFeet f;
    QSignalSpy events(&f, &Models::TargetValuesFeet::OnVerticalFootS2ChangedEvent);
    ViewControllers::TargetValuesExtensions::CopyFrom(f, Feet{});
    EXPECT_FLOAT_EQ(f.HorizontalFootS1(), 3);
    EXPECT_FLOAT_EQ(f.VerticalFootM2(), 6);
    EXPECT_EQ(events.count(), 1);
}

TEST(DoubleExtensions, IsNegativeIsTheSignBit) {
    using ::TargetValues::DoubleExtensions::IsNegative;
    // A comparison with 0 would answer false for both -0.0 and -NaN; only the sign bit tells them
    // from their positive forms.
    EXPECT_TRUE(IsNegative(-0.0f));
    EXPECT_FALSE(IsNegative(0.0f));
    EXPECT_TRUE(IsNegative(-1e-30f));
    EXPECT_FALSE(IsNegative(NaN));
    EXPECT_TRUE(IsNegative(-NaN));
}

TEST_F(Targets, FeetTargetsShiftTheClockCase) {
    testsupport::ClockCase c;
    c.dims.SetFs2Fs(300);
    c.dims.SetFs2F(500);
    in.targetValues = TargetValuesType::FEET;
    setFeet(0.10f, 0.30f, 0.05f, 0.0f);
    // TOVA = 0.2/400 - 0.05/300, TOVO = 0.1 - 0.0005 * 370 - 0.05/300 * 430.
    EXPECT_NEAR(Coupling::getVAResult(), 0.000536865 - 0.000333333, 1e-8);
    // The targets are subtracted from the measured result. TOVO is 0.1 - 0.185 - 0.0717 = -0.1567,
    // so the offset rises to 0.0978.
    EXPECT_NEAR(Coupling::getVOResult(), -0.0588941 + 0.156667, 1e-5);
    // The foot value follows the shifted line: 0.0978 + 0.0002035 * 370 = 0.1731.
    EXPECT_NEAR(Feet::GetF1V(), 0.0977726 + 0.000203532 * 370, 1e-5);
}

}  // namespace
