// The live alignment values after a measurement: one-axis in the direction of
// the last position, two-axis in both planes, the live feet and arrows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calc/Coupling.h"
#include "calc/Feet.h"
#include "calc/TargetValues.h"
#include "calc/TargetValuesCoupling.h"
#include "core/formats/ValueFormats.h"
#include "core/live/Alignment.h"
#include "platform/Statics.h"
#include "tests/core/LiveFixture.h"
#include "tests/support/Sinusoid.h"

namespace {

using testsupport::Sinusoid;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A measured train (no unit connected: rod offset 10.3, S2MOffset 279.4,
// C2MOffset 109.7) whose readings follow one misalignment.
struct LiveAlignment : testsupport::LiveScene {
    // Declared first because the members below take its address. Members are constructed in
    // declaration order and destroyed in reverse, so the dimensions outlive the objects that point
    // to them.
    ZevMachineDimensionsModel dims;
    Coupling coupling{&dims};
    Feet feet{&dims};
    DataHelpers::TargetValues targets{&dims};
    Alignment alignment{&dims};

    // Each reading is a function of the rotation angle: Y and X of the units M and S. Taking the
    // points and the live readings from the same curves is what makes them agree.
    Sinusoid my{0.10, 0.21, -0.14}, sy{-0.05, -0.08, 0.11};
    Sinusoid mx{0.02, -0.13, 0.07}, sx{0.04, 0.09, 0.05};
    // Point 3 of the last measurement. Live adds its moves to these readings, so Measure has to
    // run first.
    PointValues p3;

    LiveAlignment() {
        // These lengths lead to the constants in the tests: 300 - 2 * 10.3 = 279.4 between the
        // units, 120 - 10.3 = 109.7 from coupling to M, and 250 + 10.3 = 260.3 from M to the first
        // foot.
        dims.SetS2M(300);
        dims.SetC2M(120);
        dims.SetM2F(250);
        dims.SetF2F(400);
        coupling.Start();
        feet.Start();
        targets.Start();
        alignment.Start();
        model.SetLaserHit(true);
        // Two-axis values need a connected M unit, and live values need the laser hit set above.
        ConnectM();
    }

    // Three points ending at e, then the units keep reading what they read there.
    void Measure(float e) {
        // The points lie 120 degrees apart and the last one falls exactly on e. For e = 90 they
        // are at -150, -30 and 90.
        for (int i = 0; i < 3; ++i) {
            const float angle = e - 240.0f + 120.0f * i;
            p3 = {my.at(angle), sy.at(angle), angle, mx.at(angle), sx.at(angle)};
            SetMeasurementPoint(i, p3);
        }
        // Stopping at point 3's angle meets the two-axis condition of being near the last point.
        // Feeding that point's own readings then makes the live state equal to the measured one.
        Rotation(e);
        Live(0, 0);
    }
    // The live readings moved from point 3's by dy on M's Y and dx on M's X.
    void Live(float dy, float dx) { Readings(p3.MY + dy, p3.SY, p3.MX + dx, p3.SX, 6); }
};

// Weights that project the two planes on the direction of end angle e: b is the vertical share and
// c the horizontal one. At 0 degrees they are 1 and 0, at 90 degrees 0 and 1.
struct Direction {
    double b, c;
    explicit Direction(float e)
        : b(std::cos(e * std::numbers::pi / 180)), c(std::sin(e * std::numbers::pi / 180)) {}
};

// Runs the check on a fresh train measured to each of several end angles.
template <class Check>
void forEachEnd(Check check) {
    // 90 and 0 isolate the horizontal and the vertical plane, 30 mixes them, and -150 is opposite
    // to 30, so both weights turn negative and sign errors show.
    for (float e : {90.0f, 0.0f, 30.0f, -150.0f}) {
        SCOPED_TRACE(e);
        // Must come before the scene is built. State left from the previous end angle would
        // otherwise mix into the new live values.
        platform::resetStatics();  // the live filter is fed by the first scene only
        LiveAlignment s;
        s.Measure(e);
        check(s, Direction(e));
    }
}

TEST(LiveAlignment, RightAfterAMeasurementTheValuesAreTheMeasuredOnes) {
    forEachEnd([](LiveAlignment&, const Direction& d) {
        const double VA = Coupling::getVAResult(), HA = Coupling::getHAResult();
        const double VO = Coupling::getVOResult(), HO = Coupling::getHOResult();
        // Guards against a train without misalignment, for which the comparisons below would hold
        // trivially.
        ASSERT_GT(std::abs(VA), 1e-4);
        ASSERT_GT(std::abs(HO), 1e-2);
        // The one-axis value is the projection of both planes. At 30 degrees it is 0.866 * VA +
        // 0.5 * HA.
        const double angle = d.b * VA + d.c * HA;
        EXPECT_NEAR(Alignment::getAlignAngleRaw(), angle, 1e-7);
        // The offset is taken out to the M unit in each plane, projected, and brought back to the
        // coupling with the projected angle. The 109.7 terms cancel, leaving b * VO + c * HO.
        EXPECT_NEAR(Alignment::getAlignOffsetRaw(),
                    d.b * (VO + VA * 109.7) + d.c * (HO + HA * 109.7) - angle * 109.7, 1e-5);
        const Vector2 a2 = Alignment::getAlignAngleRaw2axis();
        const Vector2 o2 = Alignment::getAlignOffsetRaw2axis();
        // In the two-axis vectors x is the horizontal plane and y the vertical one.
        EXPECT_NEAR(a2.x, HA, 1e-7);
        EXPECT_NEAR(a2.y, VA, 1e-7);
        EXPECT_NEAR(o2.x, HO, 1e-5);
        EXPECT_NEAR(o2.y, VO, 1e-5);
    });
}

TEST(LiveAlignment, AMoveChangesTheTwoAxisValuesAsTheOneAxisOnes) {
    forEachEnd([](LiveAlignment& s, const Direction& d) {
        // The getters give the current live state, so the values before the move are saved first.
        const double angle1 = Alignment::getAlignAngleRaw();
        const double offset1 = Alignment::getAlignOffsetRaw();
        const Vector2 angle2 = Alignment::getAlignAngleRaw2axis();
        const Vector2 offset2 = Alignment::getAlignOffsetRaw2axis();

        const float dy = 0.04f;
        s.Live(dy, 0);
        const double dAngle1 = Alignment::getAlignAngleRaw() - angle1;
        const double dOffset1 = Alignment::getAlignOffsetRaw() - offset1;
        // M moves by 0.04 over 279.4 between the units, an angle of about 0.000143. The offset at
        // the coupling changes by less than the move, 0.04 - 0.0157 = 0.0243, since the tilt takes
        // part of it back over 109.7.
        EXPECT_NEAR(dAngle1, dy / 279.4, 1e-7);
        EXPECT_NEAR(dOffset1, dy - dy * 109.7 / 279.4, 1e-6);
        // The Y move lies along point 3's direction, in both planes together.
        const Vector2 a = Alignment::getAlignAngleRaw2axis();
        const Vector2 o = Alignment::getAlignOffsetRaw2axis();
        // The one-axis change splits by the direction weights. At 30 degrees half of it goes to
        // the horizontal plane and 0.866 to the vertical.
        EXPECT_NEAR(a.x - angle2.x, d.c * dAngle1, 1e-7);
        EXPECT_NEAR(a.y - angle2.y, d.b * dAngle1, 1e-7);
        EXPECT_NEAR(o.x - offset2.x, d.c * dOffset1, 1e-6);
        EXPECT_NEAR(o.y - offset2.y, d.b * dOffset1, 1e-6);

        // An X move is across it: the one-axis value does not see it.
        const float dx = 0.03f;
        // Live counts from point 3 and not from the previous call, so dy is passed again to keep
        // the first move in place.
        s.Live(dy, dx);
        EXPECT_NEAR(Alignment::getAlignAngleRaw(), angle1 + dAngle1, 1e-7);
        const Vector2 ax = Alignment::getAlignAngleRaw2axis();
        // X is perpendicular to Y, so its weights are b and -c. At 90 degrees the whole move lands
        // in the vertical plane with a minus: -0.03 / 279.4, about -0.000107.
        EXPECT_NEAR(ax.x - a.x, d.b * dx / 279.4, 1e-7);
        EXPECT_NEAR(ax.y - a.y, -d.c * dx / 279.4, 1e-7);
    });
}

TEST(LiveAlignment, OneAxisVectorsCarryThePlaneTheUnitLooksIn) {
    LiveAlignment s;
    s.Measure(90);
    Models::TargetValuesCoupling targets;
    targets.SetHorizontalAngle(0.0001f);
    targets.SetVerticalAngle(0.0002f);
    targets.SetHorizontalOffset(0.01f);
    targets.SetVerticalOffset(0.02f);
    s.model.targetValuesCoupling = &targets;
    s.model.TargetValues = TargetValuesType::COUPLING;
    // The raw values do not contain the targets. The expected vectors below subtract them from
    // these numbers.
    const float angle = Alignment::getAlignAngleRaw();
    const float offset = Alignment::getAlignOffsetRaw();

    struct Case {
        float rotation;
        bool guided, vertical;
        Vector2 angle, offset;
    };
    // One component carries the value and the other stays 0. At -90 and 180 the unit looks from
    // the opposite side, so the live value changes sign while the target is still subtracted
    // unchanged. 135 degrees already leans horizontal, which overrides the vertical model.
    const Case cases[] = {
        {90, true, false, {angle - 0.0001f, 0}, {offset - 0.01f, 0}},
        {135, true, true, {angle - 0.0001f, 0}, {offset - 0.01f, 0}},
        {-90, true, false, {-angle - 0.0001f, 0}, {-offset - 0.01f, 0}},
        {0, true, false, {0, angle - 0.0002f}, {0, offset - 0.02f}},
        {180, true, false, {0, -angle - 0.0002f}, {0, -offset - 0.02f}},
        // Without the inclinometer's guidance the model's plane decides.
        {0, false, false, {angle - 0.0001f, 0}, {offset - 0.01f, 0}},
        {90, false, true, {0, angle - 0.0002f}, {0, offset - 0.02f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        s.UseMethod(MeasurementMethod::TRIPOINT, c.guided);
        s.model.isVertical = c.vertical;
        // Just the angle changes here. The readings stay those of the measurement, so the saved
        // raw values hold for all cases.
        s.Rotation(c.rotation);
        const Vector2 a = Alignment::GetAlignAngleVector2(&s.model, false);
        // A null model gives the result of the current model, the same one the call above receives
        // explicitly.
        const Vector2 o = Alignment::GetAlignOffsetVector2(nullptr, false);
        EXPECT_NEAR(a.x, c.angle.x, 1e-9);
        EXPECT_NEAR(a.y, c.angle.y, 1e-9);
        EXPECT_NEAR(o.x, c.offset.x, 1e-7);
        EXPECT_NEAR(o.y, c.offset.y, 1e-7);
    }
    // Two-axis: both planes, less the targets.
    const Vector2 a2 = Alignment::GetAlignAngleVector2(nullptr, true);
    EXPECT_NEAR(a2.x, Coupling::getHAResult(), 1e-7);
    EXPECT_NEAR(a2.y, Coupling::getVAResult(), 1e-7);
}

TEST(LiveAlignment, LiveFeetCarryTheLiveValuesAlongTheShaft) {
    LiveAlignment s;
    s.dims.SetMultiFeet(1, 100);
    s.Measure(30);
    s.Live(0.03f, -0.02f);
    for (bool twoAxis : {true, false}) {
        SCOPED_TRACE(twoAxis);
        // 60 degrees is 30 away from point 3, which drops the model to one-axis values.
        s.Rotation(twoAxis ? 30 : 60);  // two-axis only within 3 degrees of point 3
        // The feet getters take no axis flag and follow the model. The test stops here if the
        // model's choice differs from the flag used for the expected vectors.
        ASSERT_EQ(s.model.UseTwoAxisCalculations(), twoAxis);
        const Vector2 o = Alignment::GetAlignOffsetVector2(nullptr, twoAxis);
        const Vector2 a = Alignment::GetAlignAngleVector2(nullptr, twoAxis);
        const Vector2 f1 = Alignment::GetAlignF1Vector2();
        const Vector2 f2 = Alignment::GetAlignF2Vector2();
        // The first foot is 109.7 + 260.3 = 370 from the coupling, the second 400 further at 770,
        // and extra foot 1, set 100 past the first, at 470. A foot value is the offset plus that
        // distance times the angle.
        const float toF1 = 109.7f + 260.3f;
        EXPECT_NEAR(f1.x, o.x + toF1 * a.x, 1e-6);
        EXPECT_NEAR(f1.y, o.y + toF1 * a.y, 1e-6);
        EXPECT_NEAR(f2.x, o.x + (toF1 + 400) * a.x, 1e-6);
        EXPECT_NEAR(f2.y, o.y + (toF1 + 400) * a.y, 1e-6);
        // Extra feet in the plane on screen: 60 degrees leans horizontal.
        s.model.isVertical = true;
        const float multi = Alignment::GetAlignMultiFeetFloat(1);
        EXPECT_NEAR(multi, twoAxis ? o.y + (toF1 + 100) * a.y : o.x + (toF1 + 100) * a.x, 1e-6);
        // Index 0 is the first foot itself.
        EXPECT_NEAR(Alignment::GetAlignMultiFeetFloat(0), twoAxis ? f1.y : f1.x, 1e-6);
        // Restored so that the one-axis pass begins with the same plane as the first.
        s.model.isVertical = false;
    }
}

TEST(LiveAlignment, WithoutLaserOrMeasurementThereAreNoValues) {
    LiveAlignment s;
    // No measurement yet.
    EXPECT_TRUE(std::isnan(Alignment::getAlignAngleRaw()));
    EXPECT_TRUE(std::isnan(Alignment::getAlignOffsetRaw2axis().y));
    EXPECT_TRUE(std::isnan(Alignment::GetAlignF1Vector2().y));  // the plane at 12 o'clock

    s.Measure(90);
    // A large move with the laser present must give non-zero arrows. Without this the zeros
    // expected further down would prove nothing.
    s.Live(0.3f, 0.2f);
    for (int foot : {Feet::LEFT, Feet::RIGHT}) {
        const Vector2Int arrow = Alignment::getAlignmentArrow(foot, false);
        EXPECT_NE(arrow.x, 0);
    }
    // The flag alone has to silence the arrows, since the last good readings are still in place.
    s.model.SetLaserHit(false);
    for (int foot : {Feet::LEFT, Feet::RIGHT}) {
        for (bool twoAxis : {false, true}) {
            const Vector2Int arrow = Alignment::getAlignmentArrow(foot, true, twoAxis);
            EXPECT_EQ(arrow.x, 0);
            EXPECT_EQ(arrow.y, 0);
        }
    }

    // The detectors lose the laser: the readings are gone, and so are the values.
    s.model.SetLaserHit(true);
    // The reverse case: the flag says hit but the readings are NaN. The values turn into NaN, and
    // the arrow must become 0 rather than some size derived from NaN.
    s.Readings(NaN, NaN, NaN, NaN, 2);
    EXPECT_TRUE(std::isnan(Alignment::getAlignAngleRaw()));
    EXPECT_TRUE(std::isnan(Alignment::getAlignOffsetRaw()));
    EXPECT_TRUE(std::isnan(Alignment::getAlignAngleRaw2axis().x));
    EXPECT_TRUE(std::isnan(Alignment::GetAlignF2Vector2().x));
    const Vector2Int arrow = Alignment::getAlignmentArrow(Feet::LEFT, true);
    EXPECT_EQ(arrow.x, 0);
    EXPECT_EQ(arrow.y, 0);
}

// An attitude is judged against both opposite clock positions and after wrapping: -181 is 1 degree
// from 180, and 273 is 3 degrees from 270. Leaning starts at exactly 45 and still holds at 135.
// NaN matches nothing.
TEST(Attitude, ClockPositionsOfAUnit) {
    const struct {
        float r;
        bool vertical, horizontal, leaning;
    } cases[] = {
        {0, true, false, false},    {178, true, false, false}, {-2, true, false, false},
        {-181, true, false, false}, {4, false, false, false},  {90, false, true, true},
        {-92, false, true, true},   {273, false, true, true},  {44.9f, false, false, false},
        {45, false, false, true},   {135, false, false, true}, {NaN, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(Alignment::isVerticalAligned(c.r), c.vertical);
        EXPECT_EQ(Alignment::isHorizontalAligned(c.r), c.horizontal);
        EXPECT_EQ(Alignment::isAnyAligned(c.r), c.vertical || c.horizontal);
        EXPECT_EQ(Alignment::isHorizontalLeaning(c.r), c.leaning);
    }
    // The signed form takes the shortest way round the circle, so -179 and 179 are 2 degrees
    // apart, and -85 is 5 degrees from 270, which equals -90. Opposite sides such as 85 and -90 do
    // not match.
    EXPECT_TRUE(Alignment::WithinOffsetFromTargetDegreeSigned(-179, 179, 3));
    EXPECT_TRUE(Alignment::WithinOffsetFromTargetDegreeSigned(179, -179, 3));
    EXPECT_TRUE(Alignment::WithinOffsetFromTargetDegreeSigned(-85, 270, 6));
    EXPECT_FALSE(Alignment::WithinOffsetFromTargetDegreeSigned(85, -90, 6));
    EXPECT_FALSE(Alignment::WithinOffsetFromTargetDegreeSigned(NaN, 0, 3));
    // The unsigned form accepts the opposite side: -88 matches 90 with 2 degrees left over, while
    // 80 against -90 leaves 10.
    EXPECT_TRUE(Alignment::WithinOffsetFromTargetDegree(-88, 90, 3));
    EXPECT_FALSE(Alignment::WithinOffsetFromTargetDegree(80, -90, 3));
}

}  // namespace
