#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "calc/TargetValuesCoupling.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "platform/Assets.h"
#include "platform/FrameLoop.h"
#include "platform/ScreenshotToolkit.h"
#include "storage/SaveManager.h"
#include "tests/core/RunningModel.h"
#include "view/entry/InAppTextKeyboard.h"
#include "view/entry/NativeKeyboardController.h"

namespace {

// Writes what it is asked for only when the test says the toolkit is done.
struct FakeToolkit : platform::ScreenshotToolkit {
    QStringList asked;
    void SaveScreenshot(const QString& relativeName, const QString&, const QString&) override {
        asked << relativeName;
    }
    bool SavePng(const QImage&, const QString&) override { return false; }
    QImage LoadImage(const QString&) override { return {}; }
    // The toolkit's file with its time tail, then the saved event.
    void Finish() {
        const QString path = platform::Paths::dataFile(asked.takeFirst()) +
                             TimeTail(QDateTime::currentDateTime(), QStringLiteral("jpg"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("jpeg");
        f.close();
        Q_EMIT ScreenshotSaved(path);
    }
};

class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        platform::Paths::setDataDir(data.path());
        running.model.targetValuesCoupling = &coupling;
        dims.SetS2M(300);
        dims.SetC2M(120);
        dims.SetM2F(250);
        dims.SetF2F(400);
    }
    void tick(double seconds = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            platform::FrameLoop::instance().tick(1.0 / 60);
    }
    // Starts a save and answers the prompt: a name, or none (cancelled).
    void save(const std::optional<QString>& name) {
        manager.Save([this](bool saved) { outcomes << saved; });
        tick();
        ASSERT_TRUE(field.isOpen());
        EXPECT_EQ(field.text(), "Untitled");
        if (name) {
            field.SetText(*name);
            field.Done();
        } else {
            field.Cancel();
        }
        tick();
    }
    QString folder() const { return data.filePath(QStringLiteral("UnspecifiedMeasurements")); }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir data;
    testsupport::RunningModel running;
    Models::TargetValuesCoupling coupling;
    ZevMachineDimensionsModel dims;
    InAppTextKeyboard field;
    NativeKeyboardController keyboard{nullptr, &field};
    FakeToolkit toolkit;
    SaveManager manager{{&running.model, &keyboard, &dims, &toolkit}};
    QList<bool> outcomes;
};

}  // namespace

TEST_F(SaveManagerTest, SavesRecordAndPictureUnderOneUniqueName) {
    save(QStringLiteral("Run.jpg"));
    EXPECT_TRUE(manager.panelVisible());
    EXPECT_EQ(manager.texts().value("MeasurementName"), "Run");
    EXPECT_EQ(files(), QStringList{"Run.txt"});
    tick(1.9);
    EXPECT_TRUE(toolkit.asked.isEmpty()) << "the overlay stands for two seconds first";
    tick(0.2);
    ASSERT_EQ(toolkit.asked, QStringList{"UnspecifiedMeasurements/Run"});
    EXPECT_TRUE(manager.screenshotMode());
    EXPECT_TRUE(outcomes.isEmpty());
    toolkit.Finish();
    tick();
    EXPECT_EQ(outcomes, QList<bool>{true});
    EXPECT_FALSE(manager.panelVisible());
    EXPECT_FALSE(manager.screenshotMode());

    save(QStringLiteral("Run.jpg"));
    tick(2.1);
    toolkit.Finish();
    tick();
    EXPECT_EQ(outcomes, (QList<bool>{true, true}));
    EXPECT_EQ(files(), (QStringList{"Run(1).jpg", "Run(1).txt", "Run.jpg", "Run.txt"}));
    QFile record(folder() + "/Run(1).txt");
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_TRUE(record.readAll().contains("Filename:\tRun(1).txt\nDate:\t"));
}

TEST_F(SaveManagerTest, ACancelledPromptSavesOnlyUnderAnEarlierName) {
    save(std::nullopt);
    EXPECT_EQ(outcomes, QList<bool>{false});
    EXPECT_TRUE(files().isEmpty());

    save(QStringLiteral("Pump"));
    tick(2.1);
    toolkit.Finish();
    tick();
    save(QStringLiteral("Cancelled"));
    tick(2.1);
    ASSERT_EQ(toolkit.asked, QStringList{"UnspecifiedMeasurements/Pump(1)"});
}

TEST_F(SaveManagerTest, RefusedNamesWriteNothing) {
    for (const char* name : {"../Run", "a/b", "  ", ".."}) {
        save(QString::fromUtf8(name));
        tick(2.1);
        EXPECT_FALSE(manager.message().isEmpty()) << name;
    }
    EXPECT_EQ(outcomes, (QList<bool>{false, false, false, false}));
    EXPECT_TRUE(toolkit.asked.isEmpty());
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(QDir(data.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SaveManagerTest, NoPictureInTimeRemovesTheRecordAndRestoresTheScreen) {
    save(QStringLiteral("Run"));
    tick(2.1);
    ASSERT_EQ(toolkit.asked.size(), 1);
    tick(4.8);
    EXPECT_TRUE(outcomes.isEmpty());
    tick(0.3);
    EXPECT_EQ(outcomes, QList<bool>{false});
    EXPECT_TRUE(files().isEmpty());
    EXPECT_FALSE(manager.panelVisible());
    EXPECT_FALSE(manager.screenshotMode());
    EXPECT_FALSE(manager.IsSaving());
}

TEST_F(SaveManagerTest, AFailedRecordTakesNoPicture) {
    QDir().mkpath(folder() + "/Run.txt");  // a folder where the record would go
    save(QStringLiteral("Run"));
    tick(2.1);
    EXPECT_EQ(outcomes, QList<bool>{false});
    EXPECT_TRUE(toolkit.asked.isEmpty());
    EXPECT_FALSE(manager.panelVisible());
    EXPECT_FALSE(manager.message().isEmpty());
}

TEST_F(SaveManagerTest, TheFolderOfAMachineDeletedMeanwhileIsMadeAgain) {
    const QString machine = data.filePath(QStringLiteral("LocalMachines/Mdir_Fan"));
    running.model.CurrentSaveFolder = machine;
    save(QStringLiteral("Run"));
    tick(2.1);
    ASSERT_EQ(toolkit.asked, QStringList{"LocalMachines/Mdir_Fan/Run"});
    toolkit.Finish();
    tick();
    EXPECT_EQ(outcomes, QList<bool>{true});
    EXPECT_TRUE(QFile::exists(machine + "/Run.txt"));
    EXPECT_TRUE(QFile::exists(machine + "/Run.jpg"));

    running.model.CurrentSaveFolder = QDir::tempPath();
    save(QStringLiteral("Run"));
    EXPECT_EQ(outcomes, (QList<bool>{true, false}));
}

TEST_F(SaveManagerTest, ASaveWhileOneRunsIsIgnored) {
    save(QStringLiteral("Run"));
    bool second = false;
    manager.Save([&second](bool) { second = true; });
    tick(2.1);
    toolkit.Finish();
    tick();
    EXPECT_EQ(outcomes, QList<bool>{true});
    EXPECT_FALSE(second);
}

TEST_F(SaveManagerTest, TheOverlayInSpacerShaftModeWithCouplingTargets) {
    running.model.SetSpacerShaft(true);
    running.model.TargetValues = TargetValuesType::COUPLING;
    coupling.SetVerticalAngle(-0.0003f);
    coupling.SetHorizontalOffset(0.1f);
    running.model.SetToleranceLevel(1);
    save(QStringLiteral("Run"));
    const QVariantMap shown = manager.shown();
    EXPECT_TRUE(shown.value("VA2SS").toBool());
    EXPECT_TRUE(shown.value("HA2SS").toBool());
    EXPECT_TRUE(shown.value("TargetValeusCoupling").toBool());
    EXPECT_FALSE(shown.value("TargetValeusFeet").toBool());
    EXPECT_FALSE(shown.value("StationaryDistances").toBool());
    EXPECT_FALSE(shown.value("MachineName").toBool());
    const QVariantMap texts = manager.texts();
    EXPECT_EQ(texts.value("OffsetTol"), "");
    EXPECT_EQ(texts.value("RPM"), "2000-\r\n3000");
    EXPECT_EQ(texts.value("TdmName"), "-----");
    EXPECT_EQ(texts.value("ToVa"), "-0.03");
    EXPECT_EQ(texts.value("ToHa"), "0.00");
    EXPECT_TRUE(manager.turned().value("ToVaPic").toBool());
    EXPECT_FALSE(manager.turned().value("ToHoPic").toBool());
    tick(2.1);
    toolkit.Finish();
    tick();
    QFile record(folder() + "/Run.txt");
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray text = record.readAll();
    EXPECT_TRUE(text.contains("\nDist SS\t"));
    EXPECT_TRUE(text.contains("\nSSHorizontal Angle 2\t"));
    EXPECT_TRUE(text.contains("\nSensor type M:\t-----\n"));
    EXPECT_TRUE(text.endsWith("TO V A\t-0.03\nTO V O\t0.00\nTO H A\t0.00\nTO H O\t+0.10\n"));
}
