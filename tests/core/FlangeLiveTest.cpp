// The live flange angle and offset while a vertically mounted machine is moved.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/diz/ResultCalculator.h"
#include "core/live/diz/AlignmentCalculator.h"
#include "tests/core/LiveFixture.h"

namespace {

using DataHelpers::DIZ::AlignmentCalculator;

TEST(FlangeLive, UnchangedReadingsAt12OClockAreTheMeasuredPlane2) {
    testsupport::LiveScene s;
    DizMachineDimensionsModel dims;
    dims.SetS2M(250);
    dims.SetC2M(90);
    SetMeasurementPoint(0, {0.12f, 0.02f, -90.0f});
    SetMeasurementPoint(1, {0.31f, -0.04f, 0.0f});
    SetMeasurementPoint(2, {0.05f, 0.07f, 90.0f});
    DataHelpers::DIZ::ClockCalculator clock;
    clock.SetModel(&dims);
    clock.MeasurementPoints = s.model.MeasurementPoints();

    AlignmentCalculator live(&dims);
    // These are the M and S readings of point 1, the one at angle 0, so the live result has no
    // movement to add to the measured one.
    s.model.SensorDataM()->SetCurrentY(0.31f);
    s.model.SensorDataS()->SetCurrentY(-0.04f);
    EXPECT_NEAR(live.GetLiveAngle(), clock.GetA2Result(), 1e-7);
    EXPECT_NEAR(live.GetLiveOffset(), clock.GetO2Result(), 1e-6);

    // Raising the M side by 0.05 mm tilts the machine by 0.05 / S2M.
    s.model.SensorDataM()->SetCurrentY(0.36f);
    EXPECT_NEAR(live.GetLiveAngle(), clock.GetA2Result() + 0.05 / 250, 1e-7);
    // The tilt is 0.05 / 250 = 0.0002. Over the 90 mm of C2M it takes back 0.018 of the 0.05 mm
    // rise, so the offset grows by 0.032 mm.
    EXPECT_NEAR(live.GetLiveOffset(), clock.GetO2Result() + 0.05 - 0.05 / 250 * 90, 1e-6);

    AlignmentCalculator noDimensions;
    EXPECT_TRUE(std::isnan(noDimensions.GetLiveAngle()));
    // The dimensions are still set here, so the missing points alone make the offset NaN.
    s.model.SetMeasurementPoints({nullptr, nullptr, nullptr});
    EXPECT_TRUE(std::isnan(live.GetLiveOffset()));
}

}  // namespace
