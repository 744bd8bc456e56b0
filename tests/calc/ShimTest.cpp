#include <gtest/gtest.h>

#include <cmath>

#include "calc/Shim.h"
#include "tests/support/ClockCase.h"

namespace {

TEST(Shim, MetricRoundsToTheNearestHalfTenth) {
    struct Case {
        double value;
        bool allowNegative;
        double expected;
    };
    const Case cases[] = {
        {0.123, false, 0.10}, {0.125, false, 0.10},  // 12.5 hundredths: half to even
        {0.126, false, 0.15}, {0.175, false, 0.20}, {0.128, false, 0.15},  {0.0, false, 0.0},
        {0.02, false, 0.0},   {0.98, false, 1.0},   {-0.126, true, -0.15}, {-0.126, false, 0.15},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Shim::RoundToShimMetric(c.value, c.allowNegative), c.expected, 1e-12)
            << c.value << " " << c.allowNegative;
    EXPECT_TRUE(std::isnan(Shim::RoundToShimMetric(NAN, true)));
}

TEST(Shim, ImperialRoundsHalvesToEven) {
    EXPECT_EQ(Shim::RoundToShimImperial(2.5), 2);
    EXPECT_EQ(Shim::RoundToShimImperial(3.5), 4);
    EXPECT_EQ(Shim::RoundToShimImperial(-2.6), -3);
}

TEST(Shim, ArrowsOfTheClockCase) {
    testsupport::ClockCase c;
    // Level 1 metric: VO level -1, VA level 1; F1V 0.14 and F2V 0.35 both outside
    // 0.07 mm, so the grid decides: light front foot small, heavy rear foot small.
    EXPECT_EQ(Shim::GetShimArrow(Feet::LEFT), 1);
    EXPECT_EQ(Shim::GetShimArrow(Feet::RIGHT), 1);

    ResultInputs::store().toleranceLevel = 3;  // 0.03 mm, 0.05 per 100 mm
    EXPECT_EQ(Shim::GetShimArrow(Feet::LEFT), 2);
    EXPECT_EQ(Shim::GetShimArrow(Feet::RIGHT), 3);
}

TEST(Shim, NoArrowWithoutAResult) {
    testsupport::ResultScene s;
    EXPECT_EQ(Shim::GetShimArrow(Feet::LEFT), 0);
    EXPECT_EQ(Shim::GetShimArrow(Feet::RIGHT), 0);
}

}  // namespace
