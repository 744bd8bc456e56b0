#include <cmath>

#include "core/model/SensorData.h"
#include "tests/units/UnitsFixture.h"
#include "units/IDataSampler.h"
#include "units/SampleEnquer.h"
#include "units/SystemTest.h"

namespace {

using testsupport::UnitsFixture;
using SamplingState = AppModel::SamplingState;
using S = SensorStatus;

struct RecordingSampler : Communication::IDataSampler {
    void HandleMessage(const QString&) override {}
    void EnqueueBatterySampling() override {}
    void EnqueueFirmwareVersionSampling() override { ++versionPolls; }
    int versionPolls = 0;
};

// The pair QX-M9-12345 and QX-S9-54321 selected and connected, the raw queues filled by
// the readings, and the system test over them.
class SystemTestTest : public UnitsFixture {
protected:
    SystemTestTest() {
        SampleEnquer::Init();
        connect(QStringLiteral("QX-M9-12345"), 2);
        model.SetBatteryM(36);
        model.SetFwVerM(QStringLiteral("0.1"));
    }

    void connect(const QString& name, int socket) {
        SensorPtr unit = addUnit(name);
        unit->SetSocket(socket);
        unit->SetStatus(S::SELECTED);
        unit->SetStatus(S::CONNECTED);
    }

    // Readings of both units, as the sampler writes them: R, then Y (and X when given).
    void read(int times, float y, float r, float x = NAN) {
        for (int i = 0; i < times; ++i) {
            for (SensorData* unit : {model.SensorDataS(), model.SensorDataM()}) {
                unit->SetCurrentR(r);
                unit->SetCurrentY(y);
                if (!std::isnan(x))
                    unit->SetCurrentX(x);
            }
        }
    }

    const SystemTest::Panel& panel() const { return test.panel(); }

    RecordingSampler sampler;
    SystemTest test{model, sampler};
};

TEST_F(SystemTestTest, ShowsEachUnitsNameReadingsBatteryAndVersion) {
    test.ShowSystemTest();
    EXPECT_EQ(sampler.versionPolls, 1);
    EXPECT_EQ(model.CurrentSamplingState(), SamplingState::SAMPLING);
    const struct {
        float r;
        const char* shown;
    } rotations[] = {{190.0f, "-170.00°"},
                     {-190.0f, "+170.00°"},
                     {45.5f, "+45.50°"},
                     {-180.0f, "-180.00°"},
                     {NAN, "-----"}};
    for (const auto& c : rotations) {
        read(1, 0.5f, c.r, -0.25f);
        EXPECT_EQ(panel().m.R, QString::fromUtf8(c.shown)) << c.r;
    }
    EXPECT_EQ(panel().m.Name, "M9 12345");
    EXPECT_EQ(panel().m.Y, "+0.500");
    EXPECT_EQ(panel().m.X, "-0.250");
    EXPECT_EQ(panel().m.Batt, "36%");
    EXPECT_EQ(panel().m.Fw, "0.1");
    // No S unit: no name, but the model's values.
    EXPECT_EQ(panel().s.Name, "-----");
    EXPECT_EQ(panel().s.Y, "+0.500");

    model.SetLaserHitM(false);
    read(1, 0.5f, 10.0f, 0.5f);
    EXPECT_EQ(panel().m.Y, "-----");
    EXPECT_EQ(panel().m.X, "-----");
    EXPECT_EQ(panel().m.R, "+10.00°");
    EXPECT_EQ(panel().s.Y, "+0.500");
}

TEST_F(SystemTestTest, ZeroAndRecordUseOnlyTheReadingsSinceTheTestOpened) {
    connect(QStringLiteral("QX-S9-54321"), 1);
    // Readings before the test opened count for nothing either.
    read(6, 2.0f, 0.0f);
    test.ShowSystemTest();
    read(4, 0.5f, 190.0f);
    test.ZeroButtonOnClick();
    EXPECT_TRUE(panel().unZeroVisible);
    read(1, 0.5f, 190.0f);
    EXPECT_EQ(panel().m.Y, "+0.000");
    EXPECT_EQ(panel().s.Y, "+0.000");
    // An axis that sent nothing keeps its zero point at 0.
    read(1, 0.5f, 190.0f, 0.125f);
    EXPECT_EQ(panel().m.X, "+0.125");

    test.RecordButtonOnClick();
    EXPECT_TRUE(panel().spinnersVisible);
    EXPECT_FALSE(panel().valuesVisible);
    EXPECT_FALSE(panel().recordVisible);
    EXPECT_FALSE(panel().zeroInteractable);
    QStringList left;
    for (int i = 0; i < 10; ++i) {
        read(1, 0.75f, 190.0f);
        left << panel().samplesLeft;
    }
    EXPECT_EQ(left, (QStringList{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(panel().liveVisible);
    EXPECT_FALSE(panel().spinnersVisible);
    EXPECT_TRUE(panel().valuesVisible);
    EXPECT_EQ(panel().m.R, "+190.00°");
    EXPECT_EQ(panel().m.Y, "+0.250");
    EXPECT_EQ(panel().s.Y, "+0.250");
    // One X reading among the ten: its mean is that one.
    EXPECT_EQ(panel().m.X, "+0.125");
    // The result stays until Live.
    read(1, 0.0f, 0.0f);
    EXPECT_EQ(panel().m.R, "+190.00°");
    test.LiveButtonOnClick();
    EXPECT_TRUE(panel().zeroInteractable);
    EXPECT_EQ(panel().m.R, "+0.00°");
    test.UnZeroButtonOnClick();
    EXPECT_EQ(panel().m.Y, "+0.000");
    EXPECT_TRUE(panel().zeroVisible);

    // Opened again, the test waits for readings of its own, whatever the queues hold.
    test.HideSystemTest();
    test.ShowSystemTest();
    test.ZeroButtonOnClick();
    EXPECT_TRUE(panel().zeroVisible);
    // An axis without a reading of its own has no mean, whatever its queue holds.
    read(4, 0.5f, 0.0f);
    test.ZeroButtonOnClick();
    test.RecordButtonOnClick();
    read(10, 0.5f, 0.0f);
    ASSERT_TRUE(panel().liveVisible);
    EXPECT_EQ(panel().m.Y, "+0.000");
    EXPECT_EQ(panel().m.X, "-----");
    EXPECT_EQ(panel().s.X, "-----");
}

TEST_F(SystemTestTest, ZeroAndRecordWaitForAPointsReadingsAndALostLaserEndsARecording) {
    connect(QStringLiteral("QX-S9-54321"), 1);
    model.VibrationMode = true;
    test.ShowSystemTest();
    read(11, 0.5f, 0.0f);
    EXPECT_FALSE(test.IsReadyToSample());
    test.ZeroButtonOnClick();
    test.RecordButtonOnClick();
    EXPECT_TRUE(panel().zeroVisible);
    EXPECT_TRUE(panel().recordVisible);
    EXPECT_FALSE(panel().spinnersVisible);
    read(1, 0.5f, 0.0f);
    EXPECT_TRUE(test.IsReadyToSample());

    test.RecordButtonOnClick();
    read(3, 0.5f, 0.0f);
    model.SetLaserHitS(false);
    EXPECT_TRUE(panel().recordVisible);
    EXPECT_FALSE(panel().recordInteractable);
    EXPECT_TRUE(panel().valuesVisible);
    EXPECT_FALSE(panel().spinnersVisible);
    EXPECT_TRUE(panel().zeroInteractable);
    // No result comes of the readings that follow.
    model.SetLaserHitS(true);
    EXPECT_TRUE(panel().recordInteractable);
    read(10, 0.5f, 0.0f);
    EXPECT_FALSE(panel().liveVisible);
}

TEST_F(SystemTestTest, ThreeTapsWithinTwoSecondsOpenItAndCloseTheDrawer) {
    const struct {
        double gaps[4];
        int taps;
        bool opens;
    } cases[] = {
        {{0.0, 0.5, 1.4}, 3, true},
        {{0.0, 1.0, 1.1}, 3, false},
        // The window closed after the second tap: the counter starts again.
        {{0.0, 1.0, 1.1, 0.5}, 4, false},
        {{0.0, 2.5, 0.5, 0.5}, 4, true},
    };
    for (const auto& c : cases) {
        model.SetSettingsDrawerActive(true);
        for (int i = 0; i < c.taps; ++i) {
            run(c.gaps[i]);
            test.SecretButtonOnClick();
        }
        EXPECT_EQ(panel().visible, c.opens);
        EXPECT_EQ(model.settingsDrawerActive(), !c.opens);
        if (panel().visible)
            test.HideSystemTest();
        run(3.0);
    }
}

TEST_F(SystemTestTest, ClosingLeavesSamplingAsItFoundIt) {
    for (const SamplingState before : {SamplingState::SAMPLING, SamplingState::IDLE}) {
        model.SetCurrentSamplingState(before);
        test.ShowSystemTest();
        EXPECT_EQ(model.CurrentSamplingState(), SamplingState::SAMPLING);
        test.HideSystemTest();
        EXPECT_FALSE(panel().visible);
        EXPECT_EQ(model.CurrentSamplingState(), before);
    }
}

}  // namespace
