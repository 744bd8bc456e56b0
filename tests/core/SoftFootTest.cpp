// The soft-foot value of the active foot: a reference group of readings, then
// how far the whole group moves, carried to the foot.
#include <gtest/gtest.h>

#include <cmath>

#include "core/live/SoftFootCalculator.h"
#include "tests/core/LiveFixture.h"

namespace {

using Calculators::ScreenFilter;

// S2M 300 and F2F 400: a change of S − M by δ is 8/3 δ at the foot.
struct SoftFoot : testsupport::LiveScene {
    ZevMachineDimensionsModel dims;
    SoftFootCalculator calculator{&dims};

    SoftFoot() {
        dims.SetS2M(300);
        dims.SetF2F(400);
        calculator.Start();
        StartFoot(1);
    }
    // As the soft-foot navigator does for each foot.
    void StartFoot(int foot) {
        model.SetActiveFoot(foot);
        model.SetSoftFootMax(0);
        model.SetSoftFootMin(10000);
    }
    void Read(float sy, float my, int times) { Readings(my, sy, 0, 0, times); }
    float value() const { return model.SoftFoot1Value(); }
};

TEST(SoftFoot, AStepAfterTheReferenceReachesItsValueAtTheFoot) {
    SoftFoot s;
    s.Read(0.10f, 0.0f, 5);  // skipped
    EXPECT_TRUE(std::isnan(s.model.SoftFootOffset()));
    EXPECT_TRUE(std::isnan(s.value()));
    s.Read(0.10f, 0.0f, 1);  // the reference
    EXPECT_NEAR(s.model.SoftFootOffset(), 0.1 * 8 / 3, 1e-6);
    EXPECT_EQ(s.value(), 0.0f);
    s.Read(0.10f, 0.0f, 3);  // steady
    EXPECT_NEAR(s.value(), 0, 1e-7);

    // The foot is loosened: S − M grows by 0.03 mm. Until the whole group of four
    // has moved, the spread inside it does not count.
    for (int i = 0; i < 3; ++i) {
        s.Read(0.13f, 0.0f, 1);
        EXPECT_NEAR(s.value(), 0, 1e-7) << i;
    }
    s.Read(0.13f, 0.0f, 1);
    EXPECT_NEAR(s.value(), 0.03 * 8 / 3, 1e-6);
    s.Read(0.13f, 0.0f, 4);
    EXPECT_NEAR(s.value(), 0.03 * 8 / 3, 1e-6);
}

// A reading the units could not give never counts as "no soft foot".
TEST(SoftFoot, AMissingReadingIsSkippedNotReadAsZero) {
    SoftFoot s;
    s.Read(NAN, 0.0f, 8);  // skipped, then nothing to form a reference from
    EXPECT_TRUE(std::isnan(s.model.SoftFootOffset()));
    EXPECT_TRUE(std::isnan(s.value()));
    s.Read(0.10f, 0.0f, 1);  // the reference, from the one reading there is
    EXPECT_NEAR(s.model.SoftFootOffset(), 0.1 * 8 / 3, 1e-6);
    EXPECT_EQ(s.value(), 0.0f);
    s.Read(0.10f, 0.0f, 3);  // steady
    s.Read(0.13f, 0.0f, 4);
    EXPECT_NEAR(s.value(), 0.03 * 8 / 3, 1e-6);
    // A blocked laser in the middle of the group leaves the value as it was.
    s.Read(NAN, 0.0f, 2);
    EXPECT_NEAR(s.value(), 0.03 * 8 / 3, 1e-6);
}

TEST(SoftFoot, ReadingsCountOnlyAtTwelveOrSixOClock) {
    SoftFoot s;
    s.Read(0.10f, 0.0f, 7);  // skipped, reference, steady
    ASSERT_FALSE(std::isnan(s.model.SoftFootOffset()));
    // Turned away: the step is not seen, and the skip starts over.
    ScreenFilter::mrFilterQueue() = QList<float>(10, 45.0f);
    s.Read(0.13f, 0.0f, 6);
    EXPECT_NEAR(s.value(), 0, 1e-7);
    ScreenFilter::mrFilterQueue() = QList<float>(10, 178.0f);
    s.Read(0.13f, 0.0f, 5);
    EXPECT_NEAR(s.value(), 0, 1e-7);
    s.Read(0.13f, 0.0f, 1);
    EXPECT_NEAR(s.value(), 0.03 * 8 / 3, 1e-6);

    // A dismissed twelve-o'clock guide lets every reading count.
    ScreenFilter::mrFilterQueue() = QList<float>(10, 45.0f);
    s.model.SetGuideTwelve(AppModel::PopupState::DISMISSED);
    s.Read(0.16f, 0.0f, 4);
    EXPECT_NEAR(s.value(), 0.06 * 8 / 3, 1e-6);
}

TEST(SoftFoot, ANewFootTakesANewReference) {
    SoftFoot s;
    s.Read(0.10f, 0.0f, 6);
    s.StartFoot(3);
    EXPECT_TRUE(std::isnan(s.model.SoftFootOffset()));
    s.Read(0.20f, 0.05f, 1);
    EXPECT_NEAR(s.model.SoftFootOffset(), (0.15 + 3 * 0.1) / 4 * 8 / 3, 1e-6);
    EXPECT_EQ(s.model.SoftFoot3Value(), 0.0f);
    EXPECT_EQ(s.value(), 0.0f);

    // The overview writes nothing.
    s.model.SetActiveFoot(0);
    s.Read(0.40f, 0.0f, 8);
    EXPECT_TRUE(std::isnan(s.model.SoftFootOffset()));
    EXPECT_EQ(s.model.SoftFoot3Value(), 0.0f);
}

TEST(SoftFoot, WithoutTheDistancesThereIsNoValue) {
    for (bool withS2M : {false, true}) {
        SoftFoot s;
        if (withS2M)
            s.dims.SetF2F(NAN);
        else
            s.dims.SetS2M(NAN);
        s.Read(0.10f, 0.0f, 8);
        EXPECT_TRUE(std::isnan(s.value()));
        EXPECT_TRUE(std::isnan(s.model.SoftFootOffset()));
    }
}

}  // namespace
