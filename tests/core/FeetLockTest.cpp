// Feet lock: every foot against the line through the two locked feet, for the
// shims and for the live values.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/Coupling.h"
#include "calc/Feet.h"
#include "calc/Tolerance.h"
#include "core/live/Alignment.h"
#include "core/live/FeetLock.h"
#include "tests/core/LiveFixture.h"

namespace {

using testsupport::LiveScene;

void lock(AppModel& model, std::initializer_list<int> feet) {
    QList<bool> status(4, false);
    for (int f : feet)
        status[f] = true;
    model.SetFeetStatus(status);
}

// S feet at 0 and 100 mm, M feet at 300 and 700 mm, with 0.2 and 0.4 mm at F1, F2.
const FeetLock::Positions kX{0, 100, 300, 700};
const FeetLock::Values kY{0, 0, 0.2f, 0.4f};

TEST(FeetLock, EveryPairOfLockedFeet) {
    struct Case {
        int a, b;
        FeetLock::Values expected;
    };
    // Worked by hand from the line through the two locked feet.
    const Case cases[] = {
        {0, 1, {0, 0, 0.2f, 0.4f}},
        {0, 2, {0, -0.0666667f, 0, -0.0666667f}},
        {0, 3, {0, -0.0571429f, 0.0285714f, 0}},
        {1, 2, {0.1f, 0, 0, -0.2f}},
        {1, 3, {0.0666667f, 0, 0.0666667f, 0}},
        {2, 3, {-0.05f, -0.1f, 0, 0}},
    };
    auto expectedFor = [&](int a, int b) {
        for (const Case& c : cases) {
            if ((c.a == a && c.b == b) || (c.a == b && c.b == a))
                return c.expected;
        }
        ADD_FAILURE() << "no case " << a << b;
        return FeetLock::Values{};
    };
    LiveScene s;
    for (bool flipped : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.a << c.b << (flipped ? " flipped" : ""));
            s.model.ScreenFlipped = flipped;
            lock(s.model, {c.a, c.b});
            // On a flipped screen box i is foot 3 − i.
            const FeetLock::Values e = flipped ? expectedFor(3 - c.a, 3 - c.b) : c.expected;
            for (int foot = 0; foot < 4; ++foot)
                EXPECT_NEAR(FeetLock::getFeetLockFloatValue(foot, kX, kY), e[foot], 1e-6)
                    << "foot " << foot;
        }
    }
}

TEST(FeetLock, OnlyTwoLockedFeetMakeALine) {
    LiveScene s;
    for (auto feet : {std::initializer_list<int>{}, {2}, {0, 1, 3}, {0, 1, 2, 3}}) {
        lock(s.model, feet);
        for (int foot = 0; foot < 4; ++foot)
            EXPECT_EQ(FeetLock::getFeetLockFloatValue(foot, kX, kY), 0.0f);
    }
    // Two feet at one place give no line.
    lock(s.model, {0, 1});
    EXPECT_FALSE(std::isfinite(FeetLock::getFeetLockFloatValue(2, {0, 0, 300, 700}, kY)));
    EXPECT_TRUE(std::isnan(FeetLock::getFeetLockFloatValue(4, kX, kY)));
}

struct Train : LiveScene {
    ZevMachineDimensionsModel dims;
    Coupling coupling{&dims};
    Feet feet{&dims};
    DataHelpers::FeetLockShims shims{&dims};
    Alignment alignment{&dims};

    Train() {
        dims.SetS2M(300);
        dims.SetC2M(120);
        dims.SetM2F(250);
        dims.SetF2F(400);
        dims.SetFs2Fs(200);
        dims.SetFs2F(150);
        for (auto* c :
             std::initializer_list<ResultComponent*>{&coupling, &feet, &shims, &alignment})
            c->Start();
        ConnectM();
        SetMeasurementPoint(0, {0.10f, 0.05f, -90.0f});
        SetMeasurementPoint(1, {0.20f, -0.05f, 0.0f});
        SetMeasurementPoint(2, {0.30f, 0.15f, 90.0f});
        Rotation(90);
        Readings(0.32f, 0.15f, 0, 0, 6);
    }
};

TEST(FeetLock, ShimsUseTheMeasuredVerticalCorrections) {
    Train t;
    lock(t.model, {0, 1});
    EXPECT_FLOAT_EQ(DataHelpers::FeetLockShims::getFeetLockShimsFloatValue(2), Feet::GetF1V());
    EXPECT_FLOAT_EQ(DataHelpers::FeetLockShims::getFeetLockShimsFloatValue(3), Feet::GetF2V());
    // Locked at the M machine, its feet stay and the S feet take the correction.
    lock(t.model, {2, 3});
    const float f1 = Feet::GetF1V(), f2 = Feet::GetF2V();
    const float slope = (f2 - f1) / 400;
    EXPECT_NEAR(DataHelpers::FeetLockShims::getFeetLockShimsFloatValue(1), -(f1 - 150 * slope),
                1e-6);
    EXPECT_NEAR(DataHelpers::FeetLockShims::getFeetLockShimsFloatValue(0), -(f1 - 350 * slope),
                1e-6);
    EXPECT_NEAR(DataHelpers::FeetLockShims::getFeetLockShimsFloatValue(3), 0, 1e-7);

    EXPECT_EQ(DataHelpers::FeetLockShims::GetFLShimArrow(Feet::LEFT, 0.3f, -0.5f),
              Tolerance::getArrowTypeOfValues(Feet::LEFT, Coupling::getVOResult(),
                                              Coupling::getVAResult(), 0.3f, -0.5f, 1, true));
    EXPECT_EQ(DataHelpers::FeetLockShims::GetFLShimArrow(Feet::RIGHT, 0.3f, NAN), 0);
}

TEST(FeetLock, LiveValuesInThePlaneOfTheAngle) {
    Train t;
    lock(t.model, {0, 1});
    // Guided by the inclinometer at 3 o'clock: horizontal (one-axis, off point 3's angle).
    t.Rotation(60);
    ASSERT_FALSE(t.model.UseTwoAxisCalculations());
    EXPECT_FLOAT_EQ(Alignment::getFeetLockAlignFloatValue(2, 90), Alignment::GetAlignF1Vector2().x);
    EXPECT_FLOAT_EQ(Alignment::getFeetLockAlignFloatValue(3, 0), Alignment::GetAlignF2Vector2().y);
    // With two-axis calculation the model's plane decides, whatever the angle.
    t.Rotation(90);
    ASSERT_TRUE(t.model.UseTwoAxisCalculations());
    t.model.isVertical = true;
    EXPECT_FLOAT_EQ(Alignment::getFeetLockAlignFloatValue(3, 90), Alignment::GetAlignF2Vector2().y);
    t.model.isVertical = false;
    EXPECT_FLOAT_EQ(Alignment::getFeetLockAlignFloatValue(2, 0), Alignment::GetAlignF1Vector2().x);
    EXPECT_FLOAT_EQ(Alignment::getFeetLockAlignFloatValue(0, 0), 0);
}

}  // namespace
