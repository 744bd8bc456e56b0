// Reduction of many positions to three: the least-squares sinusoid of the
// multipoint methods and the units' own sweep fits.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/MeasurementExtensions.h"
#include "calc/MultiPointCalculations.h"
#include "platform/Log.h"
#include "tests/support/ClockCase.h"
#include "tests/support/Sinusoid.h"

namespace {

using testsupport::ResultScene;
constexpr float NaN = Measurement::NaN;

using Curve = testsupport::Sinusoid;

// One reading curve per unit and axis, as one shaft misalignment makes them.
struct Readings {
    Curve sy{0.05, -0.12, 0.08};
    Curve my{-0.20, 0.31, 0.17};
    // The X curves are not the Y curves shifted by a quarter turn: sy turned back 90° would have b
    // = -0.08 and c = -0.12. A test can therefore tell X fitted from its own readings from X
    // derived out of Y.
    Curve sx{0.01, 0.04, -0.06};
    Curve mx{0.30, -0.09, 0.21};

    MeasurementPtr at(double deg) const {
        auto m = std::make_shared<Measurement>();
        m->MR = m->SR = static_cast<float>(deg);
        m->SY = sy.at(deg);
        m->MY = my.at(deg);
        m->SX = sx.at(deg);
        m->MX = mx.at(deg);
        return m;
    }
    MeasurementPointList at(std::initializer_list<double> angles) const {
        MeasurementPointList points;
        for (double deg : angles)
            points.append(at(deg));
        return points;
    }
};

// Each point is compared at its own angle, so this holds wherever the reduction places the three
// points. A failing ASSERT leaves only this helper; the calling test goes on.
void expectOnCurves(const MeasurementPointList& points, const Readings& r, double tol = 2e-6) {
    ASSERT_EQ(points.size(), 3);
    for (const MeasurementPtr& p : points) {
        ASSERT_TRUE(p);
        SCOPED_TRACE(p->MR);
        EXPECT_EQ(p->SR, p->MR);
        EXPECT_NEAR(p->SY, r.sy.at(p->MR), tol);
        EXPECT_NEAR(p->MY, r.my.at(p->MR), tol);
        EXPECT_NEAR(p->SX, r.sx.at(p->MR), tol);
        EXPECT_NEAR(p->MX, r.mx.at(p->MR), tol);
    }
}

// The reduced points lie 120° apart and end at e, without wrapping into ±180: e = 35 gives -205,
// -85 and 35. ANGLES() is static and holds the angles of the latest reduction, so call this before
// the next one.
void expectAngles(const MeasurementPointList& points, float e) {
    ASSERT_EQ(points.size(), 3);
    const float expected[3] = {e - 240.0f, e - 120.0f, e};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(points[i]->MR, expected[i]);
        EXPECT_FLOAT_EQ(MultiPointCalculations::ANGLES()[static_cast<std::size_t>(i)], expected[i]);
    }
}

void expectAllNaN(const MeasurementPointList& points) {
    for (const MeasurementPtr& p : points) {
        for (float v : {p->SY, p->MY, p->SX, p->MX})
            EXPECT_TRUE(std::isnan(v)) << "at " << p->MR;
    }
}

TEST(MultiPoint, SpreadPositionsGiveTheClockResultOfTheSameMisalignment) {
    const Readings r;
    ResultScene s;
    s.dims.SetS2M(300);
    s.dims.SetC2M(120);
    ResultInputs::store().points = r.at({-90, 0, 90});
    // These results are computed from the stored points, so they must be copied out before the
    // reduced points replace those.
    const float clock[4] = {Coupling::getVAResult(), Coupling::getHAResult(),
                            Coupling::getVOResult(), Coupling::getHOResult()};

    const MeasurementPointList reduced =
        MultiPointCalculations::MultiPointsToThreePoints(r.at({10, 30, 50, 70, 90, 110, 130, 150}));
    // With no end angle given, the last position, 150, sets it. The points fall at -90, 30 and
    // 150, the first of them well outside the measured arc from 10 to 150.
    expectAngles(reduced, 150);
    expectOnCurves(reduced, r);
    ResultInputs::store().points = reduced;
    const float multipoint[4] = {Coupling::getVAResult(), Coupling::getHAResult(),
                                 Coupling::getVOResult(), Coupling::getHOResult()};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(multipoint[i], clock[i], 1e-6) << "result " << i;
}

TEST(MultiPoint, PositionSetsThatSpanTheCurveAreSolved) {
    const Readings r;
    // Sets whose sines add up to 0 (symmetric about 0), half turns and a narrow one.
    const std::initializer_list<double> sets[] = {
        {-90, 0, 90}, {-60, 0, 60}, {-170, -10, 0, 10, 170}, {0, 180, 90}, {40, 45, 50, 55},
    };
    // A sine sum of 0 must not be taken as a sign that the curve cannot be solved. The narrow set
    // covers 15° only, which magnifies the rounding of the float readings and calls for the wider
    // tolerance of 1e-4.
    for (const auto& set : sets) {
        const MeasurementPointList points = r.at(set);
        SCOPED_TRACE(points.size());
        const auto a = MeasurementExtensions::a(points);
        const auto b = MeasurementExtensions::b(points);
        const auto c = MeasurementExtensions::c(points);
        EXPECT_NEAR(a[MultiPointCalculations::S], r.sy.a, 1e-4);
        EXPECT_NEAR(b[MultiPointCalculations::S], r.sy.b, 1e-4);
        EXPECT_NEAR(c[MultiPointCalculations::S], r.sy.c, 1e-4);
        EXPECT_NEAR(a[MultiPointCalculations::M], r.my.a, 1e-4);
        EXPECT_NEAR(b[MultiPointCalculations::M], r.my.b, 1e-4);
        EXPECT_NEAR(c[MultiPointCalculations::M], r.my.c, 1e-4);
        // For the narrow set the points land at -185, -65 and 55, so an error in the fit shows up
        // far from the readings.
        expectOnCurves(MultiPointCalculations::MultiPointsToThreePoints(points), r, 1e-4);
    }
}

TEST(MultiPoint, PositionsThatDoNotDetermineTheCurveGiveNaN) {
    const Readings r;
    // The curve has three unknowns, so it takes three different angles; repeats do not count. At 0
    // and 180 the sine is 0 both times, which leaves c open however many readings there are.
    const struct {
        const char* what;
        MeasurementPointList points;
    } cases[] = {
        {"none", {}},
        {"one", r.at({30})},
        {"two", r.at({-90, 90})},
        {"three at one angle", r.at({20, 20, 20})},
        {"four at two angles", r.at({0, 180, 0, 180})},
        {"a point without readings",
         [&] {
             // The other three positions would be enough for a fit, yet one point without readings
             // turns the whole result into NaN; it is not skipped.
             MeasurementPointList p = r.at({-90, 0, 90, 120});
             p[1]->MY = p[1]->SY = p[1]->MX = p[1]->SX = NaN;
             return p;
         }()},
        {"an empty slot",
         [&] {
             // An empty slot counts the same way as a point without readings, and must not be
             // dereferenced.
             MeasurementPointList p = r.at({-90, 0, 90, 120});
             p[2] = nullptr;
             return p;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MeasurementExtensions::Fit y = MeasurementExtensions::FitY(c.points);
        for (float v : {y.a[0], y.a[1], y.b[0], y.b[1], y.c[0], y.c[1]})
            EXPECT_TRUE(std::isnan(v));
        expectAllNaN(MultiPointCalculations::MultiPointsToThreePoints(c.points));
    }
}

TEST(MultiPoint, RederivationFollowsTheEndAngleOverTheStoredData) {
    const Readings r;
    // Called for its side effect: it stores the four points that the next call fits again. The
    // offsets of 9 passed there are far off the curves, so using them would fail the check.
    MultiPointCalculations::MultiPointsToThreePoints(r.at({-100, -40, 20, 80}));
    // X needs no offset here: the fit of the stored X readings holds it.
    const MeasurementPointList points =
        MultiPointCalculations::RecalculateMultiPointsToThreePoints(35, false, 9.0f, 9.0f);
    expectAngles(points, 35);
    expectOnCurves(points, r);
}

TEST(MultiPoint, RederivationWithoutStoredDataKeepsTheCurrentPoints) {
    ResultScene s;
    SetMeasurementPoint(2, {0.1f, 0.2f, 90.0f});
    // The records are held by shared pointer, so comparing the lists below asks for the same
    // records back, not for equal copies. The requested end angle of 10 has no effect.
    const MeasurementPointList before = ResultInputs::current().MeasurementPoints();
    platform::LogCapture log;
    const MeasurementPointList after =
        MultiPointCalculations::RecalculateMultiPointsToThreePoints(10, false, 0, 0);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(
        log.contains("zqt RecalculateMultiPointsToThreePoints() was called whithout "
                     "stored multipoint data."));
}

TEST(MultiPoint, SweepFormsReduceAtTheirAngles) {
    const Readings r;
    const MeasurementPointList points = r.at({-120, -60, 0, 60, 120});
    const MeasurementPointList atGiven =
        MultiPointCalculations::SweepPointsToThreePoints(points, 45);
    // The given end angle replaces the last position, 120. The sweep points are also stored, as
    // the multiPoints() check shows, which is what a later rederivation works from.
    expectAngles(atGiven, 45);
    expectOnCurves(atGiven, r);
    EXPECT_EQ(MultiPointCalculations::multiPoints(), points);

    // X from the Y curves a quarter turn apart: S back, M ahead.
    const MeasurementPointList withX = MultiPointCalculations::AddXValuesToSweepPoints(points);
    expectAngles(withX, 120);
    // The fitted X readings are replaced here: at 120° SX is the S curve at 30° and MX the M curve
    // at 210°. No live reading shifts them.
    for (const MeasurementPtr& p : withX) {
        EXPECT_NEAR(p->SY, r.sy.at(p->MR), 2e-6);
        EXPECT_NEAR(p->SX, r.sy.at(p->MR - 90), 2e-6);
        EXPECT_NEAR(p->MX, r.my.at(p->MR + 90), 2e-6);
    }
}

TEST(Sweep, CoefficientsGiveThreePointsWithTheLiveXAtTheThird) {
    const Curve s{0.02, 0.15, -0.07};
    const Curve m{-0.11, -0.26, 0.09};
    MultiPointCalculations::SetSweepFitS(s.a, s.b, s.c);
    MultiPointCalculations::SetSweepFitM(m.a, m.b, m.c);
    EXPECT_FLOAT_EQ(MultiPointCalculations::Mb(), -0.26f);

    // Both ways must agree: the direct call, and the rederivation whose true flag selects the
    // sweep coefficients instead of stored points.
    const float e = 30.0f, mxOffset = 0.4f, sxOffset = -0.25f;
    for (const MeasurementPointList& points :
         {MultiPointCalculations::ThreePointsFromSweepFit(e, mxOffset, sxOffset),
          MultiPointCalculations::RecalculateMultiPointsToThreePoints(e, true, mxOffset,
                                                                      sxOffset)}) {
        expectAngles(points, e);
        for (const MeasurementPtr& p : points) {
            SCOPED_TRACE(p->MR);
            EXPECT_NEAR(p->SY, s.at(p->MR), 2e-6);
            EXPECT_NEAR(p->MY, m.at(p->MR), 2e-6);
            // X follows the curve a quarter turn away, moved onto the live reading.
            EXPECT_NEAR(p->SX, s.at(p->MR - 90) - s.at(e - 90) + sxOffset, 2e-6);
            // Subtracting the curve's value for the end angle removes a and leaves the offset
            // alone at the third point. For SX at -90: s(-180) - s(-60) - 0.25 = -0.13 - 0.1556 -
            // 0.25 = -0.5356.
            EXPECT_NEAR(p->MX, m.at(p->MR + 90) - m.at(e + 90) + mxOffset, 2e-6);
        }
        EXPECT_FLOAT_EQ(points[2]->MX, mxOffset);
        EXPECT_FLOAT_EQ(points[2]->SX, sxOffset);
    }
}

// The first check needs coefficients that no earlier call has set, so it has to precede the
// setters below.
TEST(Sweep, MissingCoefficientsStayMissing) {
    // No unit has reported a fit yet.
    expectAllNaN(MultiPointCalculations::ThreePointsFromSweepFit(0, 0.1f, 0.1f));
    MultiPointCalculations::SetSweepFitS(0.1f, 0.2f, 0.3f);
    // Only a is missing, but MX becomes NaN too: a would cancel in the subtraction, yet NaN less
    // NaN is NaN. The S unit is unaffected, as each unit has its own coefficients.
    MultiPointCalculations::SetSweepFitM(NaN, 0.2f, 0.3f);
    const MeasurementPointList points = MultiPointCalculations::ThreePointsFromSweepFit(0, 0, 0);
    for (const MeasurementPtr& p : points) {
        EXPECT_FALSE(std::isnan(p->SY));
        EXPECT_TRUE(std::isnan(p->MY));
        EXPECT_TRUE(std::isnan(p->MX));
    }
}

}  // namespace
