// The flange results of a vertically mounted machine: angles and offsets in two
// planes and one correction per bolt, by the clock and the tri-point method.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/diz/Result.h"
#include "tests/support/Sinusoid.h"

namespace {

using DataHelpers::MeasurementType;
using DataHelpers::DIZ::ClockCalculator;
using DataHelpers::DIZ::Result;
using DataHelpers::DIZ::ResultCalculator;
using DataHelpers::DIZ::TriPointCalculator;

// The readings one physical misalignment gives at a rotation θ (degrees): each
// unit's Y reading is a + b cos θ + c sin θ.
struct Misalignment {
    // The two units have separate curves, so a test can set what they share apart from what
    // differs between them.
    double ma, mb, mc;  // M unit
    double sa, sb, sc;  // S unit

    MeasurementPtr at(double deg) const {
        auto p = std::make_shared<Measurement>();
        p->MR = p->SR = static_cast<float>(deg);
        p->MY = testsupport::Sinusoid{ma, mb, mc}.at(deg);
        p->SY = testsupport::Sinusoid{sa, sb, sc}.at(deg);
        return p;
    }
    MeasurementPointList at(double t0, double t1, double t2) const {
        return {at(t0), at(t1), at(t2)};
    }
};

struct Flange {
    DizMachineDimensionsModel dims;
    // S2M 250 turns a reading difference into an angle, C2M 90 carries an offset along, and half
    // the diameter, 200, is the lever arm of a bolt.
    Flange(int bolts) {
        dims.SetS2M(250);
        dims.SetC2M(90);
        dims.SetMachineDiameter(400);
        dims.SetNumberOfBolts(bolts);
    }
    void give(ResultCalculator& calc, const MeasurementPointList& points) {
        calc.SetModel(&dims);
        calc.MeasurementPoints = points;
    }
};

TEST(Flange, BothMethodsGiveTheSameResultForTheSameMisalignment) {
    const Misalignment cases[] = {
        {0.10, 0.20, -0.05, 0.02, -0.08, 0.11},
        {-0.30, 0.0, 0.40, 0.10, 0.0, -0.20},
        {0.05, -0.25, 0.0, -0.05, 0.15, 0.0},
    };
    for (int bolts : {4, 6}) {
        for (const Misalignment& mis : cases) {
            SCOPED_TRACE(bolts);
            Flange f(bolts);
            ClockCalculator clock;
            TriPointCalculator tri;
            // The clock method gets its fixed positions, the tri-point method uneven ones, 155°
            // and 90° apart. Equal results show that the second solves for the curve from the
            // angles it is given.
            f.give(clock, mis.at(-90, 0, 90));  // 9, 12, 3 o'clock
            f.give(tri, mis.at(-135, 20, 110));

            // Plane 1 (9-3 o'clock) holds the sine part of the difference curve.
            const double db = mis.mb - mis.sb, dc = mis.mc - mis.sc;
            // At ±90° a curve reads a ± c, so half the difference of those readings is c, and the
            // reading at 0 less a is b. First case: dc = -0.05 - 0.11 = -0.16 gives A1 = -0.00064,
            // and db = 0.28 gives A2 = 0.00112.
            EXPECT_NEAR(clock.GetA1Result(), dc / 250, 1e-6);
            EXPECT_NEAR(clock.GetA2Result(), db / 250, 1e-6);
            // The offset starts from the M curve, not the difference, and takes off the angle's
            // share over C2M. First case: O1 = -0.05 + 0.00064 * 90 = 0.0076.
            EXPECT_NEAR(clock.GetO1Result(), mis.mc - dc / 250 * 90, 1e-5);
            EXPECT_NEAR(clock.GetO2Result(), mis.mb - db / 250 * 90, 1e-5);

            EXPECT_NEAR(tri.GetA1Result(), clock.GetA1Result(), 1e-6);
            EXPECT_NEAR(tri.GetA2Result(), clock.GetA2Result(), 1e-6);
            EXPECT_NEAR(tri.GetO1Result(), clock.GetO1Result(), 1e-5);
            EXPECT_NEAR(tri.GetO2Result(), clock.GetO2Result(), 1e-5);

            const QList<float> a = clock.GetBoltsResult();
            const QList<float> b = tri.GetBoltsResult();
            ASSERT_EQ(a.size(), bolts);
            ASSERT_EQ(b.size(), bolts);
            // It has to start below 0: from 0, the check after the loop would pass even if no bolt
            // lay at the top.
            float highest = -1;
            for (int i = 0; i < bolts; ++i) {
                EXPECT_NEAR(b[i], a[i], 1e-4) << "bolt " << i;
                EXPECT_LE(a[i], 0.0f);
                highest = std::max(highest, a[i]);
            }
            EXPECT_FLOAT_EQ(highest, 0.0f);
        }
    }
}

TEST(Flange, BoltsAroundTheCircle) {
    // Plane 1 only: the bolt at 0 lies highest, the opposite one lowest.
    Flange f(4);
    ClockCalculator clock;
    f.give(clock, Misalignment{0, 0, 0.5, 0, 0, 0}.at(-90, 0, 90));
    // A1 is 0.002, so the heights R * A1 * cos φ are 0.4, 0, -0.4 and 0; less the top of 0.4 they
    // become 0, -0.4, -0.8 and -0.4.
    const double R = 200, A1 = 0.5 / 250;
    ASSERT_NEAR(clock.GetA2Result(), 0, 1e-9);
    const QList<float> bolts = clock.GetBoltsResult();
    ASSERT_EQ(bolts.size(), 4);
    EXPECT_NEAR(bolts[0], 0, 1e-6);
    EXPECT_NEAR(bolts[1], -R * A1, 1e-5);
    EXPECT_NEAR(bolts[2], -2 * R * A1, 1e-5);
    EXPECT_NEAR(bolts[3], -R * A1, 1e-5);

    // Six bolts with plane 2 only: bolt i at i × 60°, R × (−A2 sin φ) less the top.
    Flange six(6);
    f.give(clock, Misalignment{0, 0.3, 0, 0, 0, 0}.at(-90, 0, 90));
    clock.SetModel(&six.dims);
    // With R * A2 = 0.24 the top is 0.2078, reached at 240° and 300°. Bolts 4 and 5 thus read 0,
    // bolts 1 and 2 read -0.4157.
    const double A2 = 0.3 / 250, top = R * A2 * std::sin(std::numbers::pi / 3);
    const QList<float> b6 = clock.GetBoltsResult();
    ASSERT_EQ(b6.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(b6[i], -R * A2 * std::sin(i * std::numbers::pi / 3) - top, 1e-5) << i;
}

TEST(Flange, WithoutBoltsOrInputsThereIsNoResult) {
    const MeasurementPointList points = Misalignment{0.1, 0.2, 0.3, 0, 0, 0}.at(-90, 0, 90);
    for (int bolts : {0, -2}) {
        Flange f(bolts);
        ClockCalculator clock;
        f.give(clock, points);
        EXPECT_TRUE(clock.GetBoltsResult().isEmpty());
    }
    ClockCalculator noModel;
    noModel.MeasurementPoints = points;
    EXPECT_TRUE(noModel.GetBoltsResult().isEmpty());
    EXPECT_TRUE(std::isnan(noModel.GetA1Result()));

    Flange f(4);
    TriPointCalculator tri;
    // With a point missing the bolt count is still known, so the list keeps four entries, each
    // NaN. An empty list stands for a missing model or a bolt count of 0 or less.
    f.give(tri, {points[0], points[1], nullptr});
    EXPECT_TRUE(std::isnan(tri.GetA1Result()));
    EXPECT_TRUE(std::isnan(tri.GetO2Result()));
    const QList<float> bolts = tri.GetBoltsResult();
    ASSERT_EQ(bolts.size(), 4);
    for (float b : bolts)
        EXPECT_TRUE(std::isnan(b));
    // Equal angles do not determine the curve.
    f.give(tri, Misalignment{0.1, 0.2, 0.3, 0, 0, 0}.at(10, 10, 10));
    EXPECT_TRUE(std::isnan(tri.GetA2Result()));
}

TEST(Flange, EqualDifferencesAreNoAngle) {
    Flange f(4);
    ClockCalculator clock;
    // The units differ by 0.2 at each of the three rotations. That constant lies in a and cancels.
    f.give(clock, Misalignment{0.3, 0, 0, 0.1, 0, 0}.at(-90, 0, 90));
    EXPECT_FLOAT_EQ(clock.GetA1Result(), 0);
    EXPECT_FLOAT_EQ(clock.GetA2Result(), 0);
}

TEST(FlangeResult, OneCalculatorPerMethod) {
    // This has to come before SetMeasurementMethod below, because the method is static state and
    // the check is on its value before the change.
    EXPECT_EQ(Result::MeasurementMethod(), MeasurementType::CLOCK);
    const auto clock = Result::GetCalculator();
    ASSERT_TRUE(dynamic_cast<ClockCalculator*>(clock.get()));
    EXPECT_EQ(Result::GetCalculator(), clock);

    Result::SetMeasurementMethod(MeasurementType::TRI_POINT);
    const auto tri = Result::GetCalculator();
    ASSERT_TRUE(dynamic_cast<TriPointCalculator*>(tri.get()));
    EXPECT_EQ(Result::ResultCalculatorFactory::CreateCalculator(MeasurementType::TRI_POINT), tri);

    EXPECT_EQ(Result::ResultCalculatorFactory::CreateCalculator(MeasurementType::UNINITIALIZED),
              nullptr);
    // The local clock still holds the first object, so a newly made one cannot share its address.
    // Asking for the type in use returns the same calculator, but one left behind by a method
    // change is not handed out again.
    EXPECT_NE(Result::ResultCalculatorFactory::CreateCalculator(MeasurementType::CLOCK), clock);
}

}  // namespace
