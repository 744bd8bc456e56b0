/*
 * Checks the reading record, the three point slots built from it, the order in which points are
 * taken, the loading of measurement method descriptions and the angle converters. NaN stands for
 * an unset value throughout, and it has to survive means, lookups and conversions. The slots and
 * the current point index live in ResultInputs::store(), which the tests write to directly or
 * through SetMeasurementPoint, so what one test leaves there can be seen by the next in the same
 * process. Method descriptions are read by name or from JSON text, where a bad field falls back
 * and unreadable text gives no object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/AngleConverters.h"
#include "calc/Measurement.h"
#include "calc/MeasurementMethod.h"
#include "calc/MeasurementPoint.h"
#include "calc/ResultInputs.h"
#include "platform/Log.h"

namespace {

constexpr float NaN = Measurement::NaN;

TEST(Measurement, StartsUnsetAndListsSetTheirMeans) {
    Measurement m;
    for (float v : {m.MY, m.MX, m.MR, m.SY, m.SX, m.SR, m.MRG, m.SRG})
        EXPECT_TRUE(std::isnan(v));

    // Each list setter stores the samples and puts their mean in the plain field: (1 + 2 + 3 + 6)
    // / 4 = 3. An empty list has no mean and gives NaN, and a single NaN sample makes the whole
    // mean NaN.
    m.SetMYValues({1, 2, 3, 6});
    m.SetSRGuideValues({-90, -92});
    m.SetMXValues({});
    m.SetSYValues({0.1f, NaN});
    EXPECT_FLOAT_EQ(m.MY, 3.0f);
    EXPECT_FLOAT_EQ(m.SRG, -91.0f);
    EXPECT_TRUE(std::isnan(m.MX));
    EXPECT_TRUE(std::isnan(m.SY));
    EXPECT_EQ(m.MYValues().size(), 4);
}

TEST(Measurement, ResetKeepsXReadingsAndSamples) {
    Measurement m;
    m.SetMYValues({1});
    m.SetMXValues({2});
    m.SX = 3;
    m.MR = m.SR = m.MRG = m.SRG = 90;
    // After a reset MY is NaN while its sample list still has one entry, so the list's size does
    // not tell whether a reading is set.
    m.reset();
    for (float v : {m.MY, m.MR, m.SY, m.SR, m.MRG, m.SRG})
        EXPECT_TRUE(std::isnan(v));
    EXPECT_FLOAT_EQ(m.MX, 2);
    EXPECT_FLOAT_EQ(m.SX, 3);
    EXPECT_EQ(m.MYValues().size(), 1);
}

TEST(Measurement, TakenAndGuideAnglesOfTheModelPoints) {
    EXPECT_TRUE(std::isnan(Measurement::GetTakenAngle(0)));  // empty slot
    // The values go in as MY, SY, then MR. The guide angle has no place in this short form, so MRG
    // is written to the record itself.
    ASSERT_TRUE(SetMeasurementPoint(1, {0.1f, 0.2f, 12.0f}));
    ResultInputs::store().points[1]->MRG = 10;
    EXPECT_FLOAT_EQ(Measurement::GetTakenAngle(1), 12);
    EXPECT_FLOAT_EQ(Measurement::GetGuideAngle(1), 10);
    // Valid slots are 0 to 2; an index on either side gives NaN, just as an empty slot does.
    EXPECT_TRUE(std::isnan(Measurement::GetGuideAngle(-1)));
    EXPECT_TRUE(std::isnan(Measurement::GetTakenAngle(3)));
}

TEST(Measurement, SetMeasurementPointFillsTheSlot) {
    ASSERT_TRUE(SetMeasurementPoint(2, {0.3f, 0.15f, 90.0f}));
    const MeasurementPtr p = ResultInputs::store().points[2];
    ASSERT_TRUE(p);
    EXPECT_FLOAT_EQ(p->MY, 0.3f);
    EXPECT_FLOAT_EQ(p->SY, 0.15f);
    EXPECT_FLOAT_EQ(p->MR, 90);
    EXPECT_FLOAT_EQ(p->SR, 90);  // defaults to MR
    EXPECT_FLOAT_EQ(p->MX, 0);
    EXPECT_FLOAT_EQ(p->SX, 0);

    // The same record is updated in place.
    ASSERT_TRUE(SetMeasurementPoint(2, {1, 2, 3, 4, 5, 6}));
    // The slot keeps its pointer, so a holder of p sees the new values. The fifth value is SX and
    // the sixth SR, which here replaces the default taken from MR.
    EXPECT_EQ(ResultInputs::store().points[2], p);
    EXPECT_FLOAT_EQ(p->SR, 6);
    EXPECT_FLOAT_EQ(p->SX, 5);

    EXPECT_FALSE(SetMeasurementPoint(3, {}));
    EXPECT_FALSE(SetMeasurementPoint(-1, {}));
}

TEST(MeasurementPoint, CurrentAndNextByPointIndex) {
    struct Case {
        int index;
        MeasurementPoint::PointOrder current, next;
    };
    // At -1 no point has been taken, so current and next are both First. After that next runs one
    // ahead of current, until index 2 has no successor.
    const Case cases[] = {
        {-1, MeasurementPoint::First, MeasurementPoint::First},
        {0, MeasurementPoint::First, MeasurementPoint::Second},
        {1, MeasurementPoint::Second, MeasurementPoint::Third},
        {2, MeasurementPoint::Third, MeasurementPoint::Undefined},
        {3, MeasurementPoint::Undefined, MeasurementPoint::Undefined},
        {7, MeasurementPoint::Undefined, MeasurementPoint::Undefined},
    };
    for (const Case& c : cases) {
        ResultInputs::store().currentMeasurementPointIndex = c.index;
        EXPECT_EQ(MeasurementPoint::getCurrent(), c.current) << c.index;
        EXPECT_EQ(MeasurementPoint::getNext(), c.next) << c.index;
        // The enumerator's own number is the target angle, so changing an enumerator's value moves
        // the target.
        EXPECT_FLOAT_EQ(MeasurementPoint::getTargetAngle(), static_cast<float>(c.current));
    }
}

TEST(MeasurementMethod, EveryPackagedDescriptionLoads) {
    struct Case {
        const char* name;
        MeasurementMethod::MethodType type;
        bool calculations, guiding;
    };
    const Case cases[] = {
        {"XPress", MeasurementMethod::XPRESS, true, true},
        {"TriPoint", MeasurementMethod::TRIPOINT, true, true},
        {"ClockWithInclinometers", MeasurementMethod::CLOCK_INCL, false, true},
        {"ClockBasic", MeasurementMethod::CLOCK_NO_INCL, false, false},
        {"Multipoint", MeasurementMethod::MULTIPOINT, true, true},
        {"MultipointXPress", MeasurementMethod::MULTIPOINTXPRESS, true, true},
        {"Sweep", MeasurementMethod::SWEEP, true, true},
        {"SweepXPress", MeasurementMethod::SWEEPXPRESS, true, true},
        {"ClockBasicVertical", MeasurementMethod::CLOCK_NO_INCL, false, false},
    };
    // ClockBasic and ClockBasicVertical share one type, so the type alone does not identify a
    // description; AssetPath does.
    for (const Case& c : cases) {
        const auto method = MeasurementMethod::Load(QString::fromLatin1(c.name));
        ASSERT_TRUE(method) << c.name;
        EXPECT_EQ(method->Type, c.type) << c.name;
        EXPECT_EQ(method->UseInclinometersForCalculations, c.calculations) << c.name;
        EXPECT_EQ(method->UseInclinometersForGuiding, c.guiding) << c.name;
        EXPECT_GE(method->MaxNumberOfMeasurmentPoints, method->MinNumberOfMeasurmentPoints);
        EXPECT_EQ(method->AssetPath, QStringLiteral("MeasurmentMethods/") + c.name);
    }
    // A name that already carries the folder loads as well as the bare one.
    EXPECT_TRUE(MeasurementMethod::Load(QStringLiteral("MeasurmentMethods/TriPoint")));
}

TEST(MeasurementMethod, BrokenDescriptionsLogAndFallBack) {
    platform::LogCapture cap;
    EXPECT_FALSE(MeasurementMethod::Load(QStringLiteral("NoSuchMethod")));
    EXPECT_TRUE(cap.contains(
        QStringLiteral("Measurement method MeasurmentMethods/NoSuchMethod not found")));
    EXPECT_FALSE(MeasurementMethod::FromJson("{not json", QStringLiteral("x")));

    // The text parses, so an object comes back and the faults are handled field by field: the
    // unknown type becomes TRIPOINT, the minimum of -2 becomes 3 and the guiding flag ends up
    // true.
    const auto bad = MeasurementMethod::FromJson(
        R"({"Type":"SIDEWAYS","MinNumberOfMeasurmentPoints":-2,"UseInclinometersForGuiding":"yes"})",
        QStringLiteral("bad"));
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->Type, MeasurementMethod::TRIPOINT);
    EXPECT_EQ(bad->MinNumberOfMeasurmentPoints, 3);
    EXPECT_TRUE(bad->UseInclinometersForGuiding);
    EXPECT_TRUE(cap.contains(QStringLiteral("Measurement method bad: bad field Type")));

    // Type may also be a number. 6 selects SWEEP, while 8 matches no type and falls back to
    // TRIPOINT like an unknown name.
    const auto numbered = MeasurementMethod::FromJson(R"({"Type":6})", QStringLiteral("n"));
    ASSERT_TRUE(numbered);
    EXPECT_EQ(numbered->Type, MeasurementMethod::SWEEP);
    EXPECT_EQ(MeasurementMethod::FromJson(R"({"Type":8})", QStringLiteral("n"))->Type,
              MeasurementMethod::TRIPOINT);
}

TEST(AngleConverters, UnitRolesPassReadingsThrough) {
    for (const char* role : {"M", "S"}) {
        const IConverter* c = AngleConverters::GetConverter(QString::fromLatin1(role));
        ASSERT_TRUE(c);
        EXPECT_FLOAT_EQ(c->Convert(12.5f), 12.5f);
    }
    EXPECT_EQ(AngleConverters::GetConverter(QStringLiteral("SR")), nullptr);

    // One radian is 180 / π = 57.29578°, and 1000 milliradians must give the same.
    EXPECT_FLOAT_EQ(RadiansToDegreesConverter().Convert(1.0f), 57.29578f);
    EXPECT_FLOAT_EQ(MilliRadiansToDegreesConverter().Convert(1000.0f), 57.29578f);
    EXPECT_TRUE(std::isnan(RadiansToDegreesConverter().Convert(NaN)));
    EXPECT_TRUE(std::isnan(MilliRadiansToDegreesConverter().Convert(NaN)));
}

}  // namespace
