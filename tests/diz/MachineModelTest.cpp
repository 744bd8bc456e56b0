// The vertical machine model on the hand-driven clock: where the unit model turns, the
// guide sticks and the ghost units.
#include <gtest/gtest.h>

#include "calc/Measurement.h"
#include "core/config/MethodDescriptions.h"
#include "core/model/SensorData.h"
#include "diz/machine/MachineModel.h"
#include "platform/FrameLoop.h"
#include "tests/diz/DizFixture.h"

namespace {

using V = AppModel::ViewId;
using DIZ::MachineModel;

MethodPtr load(const char* path) {
    return MethodDescriptions::Load(QString::fromLatin1(path));
}

// Rotations are the same when their quaternions are, up to sign.
::testing::AssertionResult sameRotation(const QQuaternion& a, const QQuaternion& b) {
    const float dot = std::abs(QQuaternion::dotProduct(a.normalized(), b.normalized()));
    if (dot > 1 - 1e-5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "Euler " << a.toEulerAngles().x() << " " << a.toEulerAngles().y() << " "
           << a.toEulerAngles().z() << " against " << b.toEulerAngles().x() << " "
           << b.toEulerAngles().y() << " " << b.toEulerAngles().z();
}

struct Machine : ::testing::Test {
    Machine() {
        rig.Start();
        unitModel.Start();
        model().SetMeasurementPoints({std::make_shared<Measurement>(),
                                      std::make_shared<Measurement>(),
                                      std::make_shared<Measurement>()});
        shaft.setLocalRotation(MachineModel::Orientation(-90));
    }
    AppModel& model() { return rig.model(); }
    void tick(double seconds, double dt = 0.25) {
        for (double t = 0; t < seconds - 1e-9; t += dt)
            platform::FrameLoop::instance().tick(dt);
    }
    // Point k taken at the M rotation r.
    void taken(int k, float r) {
        MeasurementPointList points = model().MeasurementPoints();
        points[k]->MR = r;
        model().SetMeasurementPoints(points);
    }
    void at(int index, int samplesLeft) {
        model().SetCurrentMeasurementPointIndex(index);
        model().SetSamplesLeft(samplesLeft);
    }

    testsupport::DizRig rig;
    platform::Node shaft{QStringLiteral("Shaft")};
    platform::Node stick1{QStringLiteral("GuideStick1")};
    platform::Node stick2{QStringLiteral("GuideStick2")};
    platform::Node ghosts{QStringLiteral("GhostUnits")};
    MachineModel unitModel{&model(), MachineModel::Parts{&shaft, &stick1, &stick2, &ghosts}};
};

TEST_F(Machine, TheUnitModelTurnsToTheRotationOfItsStep) {
    struct Case {
        const char* method;  // null: the basic clock without inclinometers
        int index;
        V view;
        float r;  // the M unit's rotation
        float expected;
    } cases[] = {
        {MethodDescriptions::TRI_POINT, -1, V::DIALS9_OCLOCK, 30, -90},
        {MethodDescriptions::TRI_POINT, 0, V::DIALS12_OCLOCK, 5, -85},
        {MethodDescriptions::CLOCK_BASIC_VERTICAL, 1, V::DIALS3_OCLOCK, 5, 5},
        {MethodDescriptions::TRI_POINT, 2, V::ALIGNMENT, 5, 90},
        {MethodDescriptions::TRI_POINT, 2, V::RESULT, 20, 20},
        // Without an inclinometer the second point's position stands in.
        {nullptr, 2, V::RESULT, 20, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        if (c.method) {
            model().SetMeasurementMethod(load(c.method));
        } else {
            model().SetUseInclinometerWithoutNotify(false, false);
            at(1, -1);
        }
        model().SetActiveView(c.view);
        model().SetCurrentMeasurementPointIndex(c.index);
        model().SensorDataM()->SetCurrentR(c.r);
        tick(10);
        EXPECT_TRUE(sameRotation(shaft.localRotation(), MachineModel::Orientation(c.expected)));
    }
}

TEST_F(Machine, TheUnitModelEasesWithinItsPlaneAndStandsStillWhileSamplingOrOnTheShims) {
    model().SetMeasurementMethod(load(MethodDescriptions::TRI_POINT));
    model().SetActiveView(V::DIALS12_OCLOCK);
    model().SetCurrentMeasurementPointIndex(0);
    model().SensorDataM()->SetCurrentR(60);  // the unit model's 30
    // Each frame takes its share of the way, every step a turn about the shaft alone.
    platform::FrameLoop::instance().tick(0.5);
    EXPECT_TRUE(sameRotation(
        shaft.localRotation(),
        QQuaternion::nlerp(MachineModel::Orientation(-90), MachineModel::Orientation(-30), 0.5f)));
    tick(10, 1.0 / 60);
    EXPECT_TRUE(sameRotation(shaft.localRotation(), MachineModel::Orientation(-30)));

    for (const bool shims : {false, true}) {
        model().StopGXRotationFromInput = !shims;
        model().SetActiveView(shims ? V::SHIMS : V::DIALS12_OCLOCK);
        model().SensorDataM()->SetCurrentR(120);
        tick(2);
        EXPECT_TRUE(sameRotation(shaft.localRotation(), MachineModel::Orientation(-30))) << shims;
    }
    model().SetActiveView(V::DIALS12_OCLOCK);
    tick(10);
    EXPECT_TRUE(sameRotation(shaft.localRotation(), MachineModel::Orientation(30)));

    // A rotation off the shaft's plane is never taken for a step of the turn.
    const QQuaternion tilted = QQuaternion::fromEulerAngles(30, 0, 0);
    shaft.setLocalRotation(tilted);
    tick(2);
    EXPECT_TRUE(sameRotation(shaft.localRotation(), tilted));
}

TEST_F(Machine, TheSticksMarkThePointsTaken) {
    taken(0, -88);
    taken(1, 2);
    struct Case {
        int index, samplesLeft;
        bool first, second;
    } cases[] = {
        {-1, -1, false, false}, {0, 4, false, false}, {0, -1, true, false},  {1, 4, true, false},
        {1, -1, true, true},    {2, 4, true, true},   {2, -1, false, false},
    };
    for (const bool basicClock : {false, true}) {
        model().SetMeasurementMethod(load(basicClock ? MethodDescriptions::CLOCK_BASIC_VERTICAL
                                                     : MethodDescriptions::TRI_POINT));
        const float offset = basicClock ? 90 : 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << basicClock << " " << c.index << " " << c.samplesLeft);
            stick1.setLocalRotation({});
            stick2.setLocalRotation({});
            at(c.index, c.samplesLeft);
            EXPECT_EQ(stick1.active(), c.first);
            EXPECT_EQ(stick2.active(), c.second);
            // The first stick is not turned again while the third point is sampled.
            if (c.first) {
                EXPECT_TRUE(sameRotation(stick1.localRotation(),
                                         c.index < 2
                                             ? QQuaternion::fromEulerAngles(0, -88 + offset, 90)
                                             : QQuaternion()));
            }
            if (c.second) {
                EXPECT_TRUE(sameRotation(stick2.localRotation(),
                                         QQuaternion::fromEulerAngles(0, 2 + offset, 90)));
            }
        }
    }
}

TEST_F(Machine, TheGhostUnitsSwingToTheNextPositionOrHideAfterAWrongFirstPoint) {
    // A clock guided by the inclinometers but calculated without them aims at the
    // positions as seen from the first point.
    model().SetMeasurementMethod(load(MethodDescriptions::CLOCK_WITH_INCLINOMETERS));
    taken(0, -88);
    model().SetActiveView(V::DIALS12_OCLOCK);
    at(0, -1);
    EXPECT_TRUE(ghosts.active());
    tick(7, 1.0 / 60);
    EXPECT_TRUE(sameRotation(ghosts.localRotation(), MachineModel::Orientation(2)));
    model().SetActiveView(V::DIALS3_OCLOCK);
    at(1, -1);
    tick(7, 1.0 / 60);
    EXPECT_TRUE(sameRotation(ghosts.localRotation(), MachineModel::Orientation(92)));
    model().SetActiveView(V::RESULT);
    model().SetSamplesLeft(-1);
    EXPECT_FALSE(ghosts.active());

    // The basic clock shows no ghosts; a swing started for it aims as well.
    model().SetMeasurementMethod(load(MethodDescriptions::CLOCK_BASIC_VERTICAL));
    model().SetActiveView(V::DIALS12_OCLOCK);
    at(0, -1);
    EXPECT_FALSE(ghosts.active());
    unitModel.StartGhostAnimation(0);
    tick(7, 1.0 / 60);
    EXPECT_TRUE(sameRotation(ghosts.localRotation(), MachineModel::Orientation(2)));

    // Measured with the inclinometers, a first point far from 9 o'clock sends them away
    // for the other two positions.
    model().SetMeasurementMethod(load(MethodDescriptions::TRI_POINT));
    ASSERT_TRUE(model().UseInclinometer());
    taken(0, -40);
    for (const auto& [view, index] : {std::pair{V::DIALS12_OCLOCK, 0}, {V::DIALS3_OCLOCK, 1}}) {
        model().SetActiveView(view);
        at(index, -1);
        tick(0.5);
        EXPECT_FALSE(ghosts.active()) << index;
    }
    taken(0, -88);
    model().SetSamplesLeft(-1);
    tick(0.5);
    EXPECT_TRUE(ghosts.active());
}

}  // namespace
