/*
 * Checks animation curves and splines against values that can be worked out by hand. A curve joins
 * keys of time, value and tangents by cubic Hermite segments and holds its end values outside
 * them. A spline runs through its points and is asked for a position by a fraction from 0 to 1,
 * clamped at both ends. Empty, single-point, zero-length and NaN inputs have defined results,
 * which are checked too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/AnimationCurve.h"
#include "platform/Spline.h"

using namespace platform;

TEST(AnimationCurve, PresetsAndClampingOutsideTheKeys) {
    const AnimationCurve lin = AnimationCurve::linear(1.0, 10.0, 3.0, 20.0);
    const AnimationCurve ease = AnimationCurve::easeInOut(0.0, 0.0, 1.0, 1.0);
    struct Case {
        const AnimationCurve* curve;
        double t;
        double expected;
    };
    // The linear curve rises 10 over 2 units of time, so t = 1.5 gives 10 + 0.5 * 5 = 12.5. The
    // eased one is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const Case cases[] = {
        {&lin, 1.0, 10.0},      {&lin, 1.5, 12.5}, {&lin, 2.0, 15.0}, {&lin, 3.0, 20.0},
        {&lin, -5.0, 10.0},     {&lin, 9.0, 20.0}, {&ease, 0.0, 0.0}, {&ease, 0.5, 0.5},
        {&ease, 0.25, 0.15625}, {&ease, 1.0, 1.0}, {&ease, 2.0, 1.0}, {&ease, -1.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve->evaluate(c.t), c.expected, 1e-12) << c.t;

    // Flat at both ends: it starts and stops slowly.
    EXPECT_LT(ease.evaluate(0.01), 0.001);
    EXPECT_GT(ease.evaluate(0.99), 0.999);

    // A zero-length range gives a constant curve of one key.
    for (const AnimationCurve& c :
         {AnimationCurve::linear(2, 5, 2, 9), AnimationCurve::easeInOut(2, 5, 2, 9)}) {
        // The single key carries the start value 5, and the end value 9 is dropped. No division by
        // the zero length takes place, so every time gives 5.
        EXPECT_EQ(c.keyCount(), 1);
        EXPECT_DOUBLE_EQ(c.evaluate(0.0), 5.0);
        EXPECT_DOUBLE_EQ(c.evaluate(7.0), 5.0);
    }
}

TEST(AnimationCurve, HermiteSegmentsUseTheKeysTangents) {
    // Value 0 with slope 0, then 1 with slope 3: exactly t^3 on [0, 1] ...
    AnimationCurve cubic({Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 3, 3}});
    for (double t : {0.1, 0.5, 0.8})
        EXPECT_NEAR(cubic.evaluate(t), t * t * t, 1e-12);
    // ... and stretched over [0, 2] the slope is per unit of time: (t/2)^3 needs 1.5.
    AnimationCurve stretched({Keyframe{0, 0, 0, 0}, Keyframe{2, 1, 1.5, 1.5}});
    // The tangent is multiplied by the segment's length: 1.5 * 2 = 3, the same as in the cubic
    // above. Time 1 is the middle, so the result is 0.5^3 = 0.125.
    EXPECT_NEAR(stretched.evaluate(1.0), 0.125, 1e-12);

    AnimationCurve empty;
    EXPECT_DOUBLE_EQ(empty.evaluate(0.5), 0.0);
    // NaN must come out as NaN; clamping it to an end key would hide a bad time.
    EXPECT_TRUE(std::isnan(cubic.evaluate(std::nan(""))));
}

TEST(AnimationCurve, KeysStayInTimeOrderAndSmoothTangentsAvoidOvershoot) {
    AnimationCurve c;
    // addKey returns the index at which the key landed. The key at 0.0 goes in front of the one at
    // 2.0 and also gets 0; the key at 1.0 then falls between them and gets 1.
    EXPECT_EQ(c.addKey(2.0, 0.0), 0);
    EXPECT_EQ(c.addKey(0.0, 0.0), 0);
    EXPECT_EQ(c.addKey(1.0, 2.0), 1);  // a peak
    EXPECT_EQ(c.addKey(3.0, 4.0), 3);
    EXPECT_EQ(c.addKey(4.0, 5.0), 4);
    c.smoothTangents();
    const auto& k = c.keys();
    ASSERT_EQ(k.size(), 5u);
    EXPECT_DOUBLE_EQ(k[0].outTangent, 0.0);  // flat ends
    EXPECT_DOUBLE_EQ(k[4].inTangent, 0.0);
    EXPECT_DOUBLE_EQ(k[1].inTangent, 0.0);   // peak at (1, 2)
    // The slopes around this key are -2 and 4. Their mean of 1 would carry the curve below 0 just
    // before the key, so a change of sign gives a flat tangent instead.
    EXPECT_DOUBLE_EQ(k[2].outTangent, 0.0);  // dip at (2, 0)
    EXPECT_DOUBLE_EQ(k[3].inTangent, 2.5);   // mean of slopes 4 and 1
    EXPECT_DOUBLE_EQ(k[3].outTangent, 2.5);
    for (const Keyframe& key : k)
        EXPECT_DOUBLE_EQ(c.evaluate(key.time), key.value);
    // Stops at time 2, because beyond it the curve rises towards 5 and the bound of 2 no longer
    // applies.
    for (double t = 0.0; t <= 2.0; t += 0.05) {
        EXPECT_LE(c.evaluate(t), 2.0 + 1e-12) << t;
        EXPECT_GE(c.evaluate(t), -1e-12) << t;
    }
}

TEST(Spline, PassesThroughItsPointsAndClampsTheFraction) {
    const Spline s(
        {QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(1, 1, 0), QVector3D(0, 1, 2)});
    struct Case {
        double fraction;
        QVector3D expected;
    };
    // Four points make three segments, so the thirds fall exactly on the inner points. A NaN
    // fraction gives the start. At 0.5 the x value is (9 + 9) / 16 = 1.125, outside the points'
    // own range, because a smooth path may bulge.
    const Case cases[] = {
        {0.0, {0, 0, 0}},
        {1.0 / 3.0, {1, 0, 0}},
        {2.0 / 3.0, {1, 1, 0}},
        {1.0, {0, 1, 2}},
        {-0.5, {0, 0, 0}},
        {7.0, {0, 1, 2}},
        {std::nan(""), {0, 0, 0}},
        // Middle of the middle segment: (-p0 + 9 p1 + 9 p2 - p3) / 16.
        {0.5, {1.125, 0.5, -0.125}},
    };
    for (const Case& c : cases) {
        const QVector3D p = s.positionAt(c.fraction);
        EXPECT_NEAR(p.x(), c.expected.x(), 1e-6) << c.fraction;
        EXPECT_NEAR(p.y(), c.expected.y(), 1e-6) << c.fraction;
        EXPECT_NEAR(p.z(), c.expected.z(), 1e-6) << c.fraction;
    }
    EXPECT_EQ(s.positionAt(1.0), QVector3D(0, 1, 2));  // the end exactly
}

TEST(Spline, FewPointsAndEvenlySpacedLines) {
    // No points give the zero vector and one point gives itself for any fraction. Two points give
    // a straight line: a quarter of (4, 8, -4) is (1, 2, -1).
    EXPECT_EQ(Spline().positionAt(0.5), QVector3D());
    EXPECT_EQ(Spline({QVector3D(3, 4, 5)}).positionAt(0.7), QVector3D(3, 4, 5));
    const Spline two({QVector3D(0, 0, 0), QVector3D(4, 8, -4)});
    EXPECT_EQ(two.positionAt(0.25), QVector3D(1, 2, -1));
    // Evenly spaced points on a line: the path moves evenly along it, ends included.
    const Spline line({QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(2, 0, 0)});
    // The first segment has no point before it. Merely repeating the end point would give x = (9 -
    // 2) / 16 = 0.4375 at f = 0.25 instead of 0.5, so this also checks how the ends are continued.
    for (double f : {0.1, 0.25, 0.5, 0.8})
        EXPECT_NEAR(line.positionAt(f).x(), 2 * f, 1e-6) << f;
}
