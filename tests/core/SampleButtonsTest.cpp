// The sampling screen's rule for its sample buttons: which position's button shows
// and whether it takes a press, by method, point, laser, busy angle and rotation.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <functional>
#include <utility>

#include "core/live/SampleButtons.h"
#include "core/live/ScreenFilter.h"
#include "core/model/SensorData.h"
#include "tests/core/CoreFakes.h"

namespace {

class SampleButtonsTest : public ::testing::Test {
protected:
    AppModel& model() { return running.scene.model; }

    // The live filter's M rotations, all at `angle`.
    static void turnTo(float angle) {
        Calculators::ScreenFilter::mrFilterQueue() = QList<float>(10, angle);
    }

    fakes::Methods methods;
    fakes::RunningScene running;
    SampleButtons buttons{&running.scene.model};
};

TEST_F(SampleButtonsTest, TheNextButtonIsPressableByMethodAndState) {
    struct Case {
        const char* name;
        const char* method;
        int index;  // points taken - 1
        float angle;
        bool laser;
        bool busy;
        int samplesLeft;
        bool pressable;
    };
    const Case cases[] = {
        // Without guiding only the laser and a free button count.
        {"unguided anywhere", "ClockBasic", -1, NAN, true, false, -1, true},
        {"unguided busy", "ClockBasic", 0, 40.0f, true, true, -1, true},
        {"no laser", "ClockBasic", -1, -90.0f, false, false, -1, false},
        {"point pending", "ClockBasic", -1, -90.0f, true, false, 4, false},
        {"all three taken", "ClockBasic", 2, 90.0f, true, false, -1, false},
        // Guiding only: within 3 degrees of the position, never while busy.
        {"guided at 9", "ClockWithInclinometers", -1, -87.0f, true, false, -1, true},
        {"guided off 9", "ClockWithInclinometers", -1, -86.9f, true, false, -1, false},
        {"guided at 12", "ClockWithInclinometers", 0, 2.5f, true, false, -1, true},
        {"guided at 3", "ClockWithInclinometers", 1, 93.0f, true, false, -1, true},
        {"guided at 12 for 3", "ClockWithInclinometers", 1, 0.0f, true, false, -1, false},
        {"guided busy", "ClockWithInclinometers", 0, 0.0f, true, true, -1, false},
        {"guided without angle", "ClockWithInclinometers", -1, NAN, true, false, -1, false},
        // Calculating: any angle that is not busy.
        {"calculating anywhere", "TriPoint", 0, 45.0f, true, false, -1, true},
        {"calculating busy", "TriPoint", 0, 45.0f, true, true, -1, false},
        {"calculating no laser", "TriPoint", 0, 45.0f, false, false, -1, false},
        // Express has a button for its first point only; multipoint has none here.
        {"express first", "XPress", -1, -90.0f, true, false, -1, true},
        {"express second", "XPress", 0, 0.0f, true, false, -1, false},
        {"multipoint", "Multipoint", -1, -90.0f, true, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().SetMeasurementMethod(methods.get(QString::fromLatin1(c.method)));
        model().SetCurrentMeasurementPointIndex(c.index);
        model().SetLaserHit(c.laser);
        model().SetCurrentAngleBusy(c.busy);
        model().SetSamplesLeft(c.samplesLeft);
        turnTo(c.angle);
        EXPECT_EQ(buttons.property("nextPressable").toBool(), c.pressable);
    }
}

TEST_F(SampleButtonsTest, EveryEventTheAnswerDependsOnIsPassedOn) {
    const std::pair<const char*, std::function<void()>> events[] = {
        {"laser", [this] { model().SetLaserHit(true); }},
        {"samples left", [this] { model().SetSamplesLeft(4); }},
        {"busy angle", [this] { model().SetCurrentAngleBusy(true); }},
        {"point index", [this] { model().SetCurrentMeasurementPointIndex(0); }},
        {"method", [this] { model().SetMeasurementMethod(methods.get("TriPoint")); }},
        {"M rotation", [this] { model().SensorDataM()->SetCurrentR(12.0f); }},
    };
    for (const auto& [name, raise] : events) {
        SCOPED_TRACE(name);
        QSignalSpy changed(&buttons, &SampleButtons::changed);
        raise();
        EXPECT_GE(changed.count(), 1);
    }
}

}  // namespace
