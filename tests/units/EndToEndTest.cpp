// Measuring against simulated units, headless on the real frame loop: two units
// are connected through the registry and the connection manager, and three points
// are taken with each of the three-point methods, the test pressing the sample
// button when the sampling screen would let it be pressed.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "core/config/MethodDescriptions.h"
#include "core/live/BusyAngleCalculator.h"
#include "core/live/SampleButtons.h"
#include "tests/support/QtPrinters.h"
#include "tests/units/SimulatedRig.h"

namespace {

using ID = Actions::ID;
using ViewId = AppModel::ViewId;
using testsupport::SimulatedRig;

struct Run {
    const char* m;
    const char* s;
    const char* method;
};

class EndToEnd : public ::testing::TestWithParam<Run> {
protected:
    MeasurementMethod::MethodType type() { return rig.model().MeasurementMethod()->Type; }

    // The user has turned the shaft to the next position, and the sampling screen
    // lets the button be pressed (read as the screen's binding reads it).
    bool buttonPressable() {
        const float position =
            -90.0f + 90.0f * float(rig.model().CurrentMeasurementPointIndex() + 1);
        return std::abs(rig.data.getMr() - position) <= 1e-3f &&
               buttons.property("nextPressable").toBool();
    }

    SimulatedRig rig;
    SampleButtons buttons{&rig.model()};
};

TEST_P(EndToEnd, ThreePointsFromSimulatedUnits) {
    AppModel& model = rig.model();
    ASSERT_TRUE(rig.connectPair(QLatin1String(GetParam().m), QLatin1String(GetParam().s)));
    ASSERT_TRUE(Simulator::Data()->LoadDataSet(2));
    model.SetMeasurementMethod(
        MethodDescriptions::Load(QStringLiteral("MeasurmentMethods/") + GetParam().method));
    ASSERT_TRUE(model.MeasurementMethod());
    Context::DoAction(ID::changeView, QVariant::fromValue(ViewId::DIALS9_OCLOCK));

    QSignalSpy busy(&model, &AppModel::OnCurrentAngleBusyChanged);
    const ViewId views[] = {ViewId::DIALS9_OCLOCK, ViewId::DIALS12_OCLOCK, ViewId::DIALS3_OCLOCK};
    for (int point = 0; point < 3; ++point) {
        ASSERT_EQ(model.activeView(), views[point]);
        ASSERT_TRUE(rig.runUntil([this] { return buttonPressable(); }, 20.0)) << "point " << point;
        // Let the readings settle before the press, as a user holding still does.
        rig.runUntil([] { return false; }, 1.0);
        ASSERT_TRUE(buttonPressable()) << "point " << point;

        QSignalSpy left(&model, &AppModel::OnSamplesLeftChanged);
        Context::DoAction(ID::TryNextMeasurement, QString());
        ASSERT_TRUE(rig.runUntil([&] { return model.SamplesLeft() == -1; }, 20.0)) << point;
        // The countdown, one M-unit Y reading each, and the point taken at 0.
        QList<int> counts;
        for (const auto& args : left)
            counts << args[0].toInt();
        EXPECT_EQ(counts, (QList<int>{4, 3, 2, 1, 0, -1})) << "point " << point;
        ASSERT_TRUE(model.MeasurementPoints()[point]) << "point " << point;
        EXPECT_EQ(model.activeView(), point < 2 ? views[point + 1] : ViewId::RESULT);
    }
    // Let the busy judgement see the last position.
    rig.runUntil([] { return false; }, 1.0);

    // The points hold the data set's readings at the three positions.
    const float my[] = {-0.09f, 0.28f, -0.72f};
    const float sy[] = {1.22f, 0.42f, -0.43f};
    const float angles[] = {-90.0f, 0.0f, 90.0f};
    const MeasurementPointList points = model.MeasurementPoints();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(points[i]->MY, my[i], 1e-4) << i;
        EXPECT_NEAR(points[i]->SY, sy[i], 1e-4) << i;
        EXPECT_NEAR(points[i]->MR, angles[i], 1e-3) << i;
        EXPECT_NEAR(points[i]->SR, angles[i], 1e-3) << i;
        EXPECT_NEAR(points[i]->MRG, angles[i], 1e-3) << i;
    }

    // Busy right after each point is taken, free again at the next position; never
    // for the clock method without inclinometer.
    QList<bool> flags;
    for (const auto& args : busy)
        flags << args[0].toBool();
    if (type() == MeasurementMethod::CLOCK_NO_INCL)
        EXPECT_TRUE(flags.isEmpty());
    else
        EXPECT_EQ(flags, (QList<bool>{true, false, true, false, true}));

    // The units stayed on line: battery and version read from them.
    EXPECT_EQ(model.BatteryM(), 36);
    EXPECT_EQ(model.FwVerS(), "0.1");
}

INSTANTIATE_TEST_SUITE_P(
    Methods, EndToEnd,
    ::testing::Values(Run{"QX-M7-10007", "QX-S7-11007", "ClockBasic"},
                      Run{"QX-M7-10007", "QX-S7-11007", "ClockWithInclinometers"},
                      Run{"QX-M7-10007", "QX-S7-11007", "TriPoint"},
                      Run{"QX-M9-10009", "QX-S9-11009", "ClockBasic"},
                      Run{"QX-M9-10009", "QX-S9-11009", "ClockWithInclinometers"},
                      Run{"QX-M9-10009", "QX-S9-11009", "TriPoint"}),
    [](const auto& info) {
        return std::string(info.param.method) +
               (QLatin1String(info.param.m).contains(u"M9") ? "_GX9" : "_GX7");
    });

}  // namespace
