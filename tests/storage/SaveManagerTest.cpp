/*
 * Runs whole saves through the SaveManager without a real screen or real waiting. A test answers
 * the in-app keyboard field with a name or a cancel, moves time on through the FrameLoop, and lets
 * the fake toolkit decide whether the picture arrives. The usual order is save(), a tick of 2.1
 * seconds so that the picture is asked for, Finish() or Fail(), then one more frame before results
 * are read. Results are the callback's values, the manager's overlay and message, and the files in
 * a temporary data directory.
 */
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
#include "tests/support/FileSizeLimit.h"
#include "view/entry/InAppTextKeyboard.h"
#include "view/entry/NativeKeyboardController.h"

namespace {

// Writes what it is asked for only when the test says the toolkit is done.
struct FakeToolkit : platform::ScreenshotToolkit {
    // Requests not yet answered, oldest first. Finish() and Fail() each take one off, so a test
    // sees just the open ones; neither may be called while the list is empty.
    QStringList asked;
    void SaveScreenshot(const QString& relativeName, const QString&, const QString&,
                        const QRect&) override {
        asked << relativeName;
    }
    bool SavePng(const QImage&, const QString&) override { return false; }
    QImage LoadImage(const QString&) override { return {}; }
    // The toolkit's file with its time tail, then the saved event.
    void Finish() {
        // The asked name is relative to the data directory and has no ending, so this file gets
        // the time tail behind it. The tests later find plain Run.jpg, so the manager has to give
        // the picture its record's base name.
        const QString path = platform::Paths::dataFile(asked.takeFirst()) +
                             TimeTail(QDateTime::currentDateTime(), QStringLiteral("jpg"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("jpeg");
        f.close();
        Q_EMIT ScreenshotSaved(path);
    }
    // The picture could not be written: no file, and the event that says so.
    void Fail() {
        Q_EMIT ScreenshotNotSaved(platform::Paths::dataFile(asked.takeFirst()) +
                                  TimeTail(QDateTime::currentDateTime(), QStringLiteral("jpg")));
    }
};

class SaveManagerTest : public ::testing::Test {
protected:
    // Runs after the members are constructed: the manager already exists when the data directory
    // is set, so it has to look the path up when it saves.
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        platform::Paths::setDataDir(data.path());
        running.model.targetValuesCoupling = &coupling;
        dims.SetS2M(300);
        dims.SetC2M(120);
        dims.SetM2F(250);
        dims.SetF2F(400);
    }
    // Moves the frame loop on in steps of 1/60 second, so tick(0.2) makes 12 steps and no real
    // time passes. The 1e-9 margin absorbs rounding in the summed t, which could otherwise add a
    // step.
    void tick(double seconds = 1.0 / 60) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            platform::FrameLoop::instance().tick(1.0 / 60);
    }
    // Starts a save and answers the prompt: a name, or none (cancelled).
    void save(const std::optional<QString>& name) {
        // The prompt is expected one frame after Save(), and the answer gets one frame to take
        // effect. A refused name has reported false by the time this helper returns.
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
    // Holds the addresses of members declared above, so it must stay below them: it is built after
    // them and destroyed before them.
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
    // 1.9 and 0.2 seconds bracket the two-second overlay: the first stops just short of it, the
    // second passes it.
    tick(0.2);
    ASSERT_EQ(toolkit.asked, QStringList{"UnspecifiedMeasurements/Run"});
    EXPECT_TRUE(manager.screenshotMode());
    EXPECT_TRUE(outcomes.isEmpty());
    toolkit.Finish();
    tick();
    EXPECT_EQ(outcomes, QList<bool>{true});
    EXPECT_FALSE(manager.panelVisible());
    EXPECT_FALSE(manager.screenshotMode());

    // The same typed name again: Run is taken, so both new files become Run(1), and the record
    // states that final name, not the typed one.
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
    // With no save before it there is no earlier name to use, so the cancel reports false.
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
    // Looks one level above the save folder, where "../Run" would have put its record had the path
    // been followed.
    EXPECT_TRUE(QDir(data.path()).entryList(QDir::Files).isEmpty());
}

// One save, one name: the record and its picture get one base name that no record or
// picture in the folder has, whatever ending was typed (".txt", ".jpg" or ".png" is cut
// once), so an earlier record is never overwritten nor paired with another picture.
TEST_F(SaveManagerTest, TheRecordAndItsPictureShareOneFreeName) {
    QFile older(folder() + "/Old.txt");  // an earlier record whose picture is gone
    QDir().mkpath(folder());
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.close();
    struct Case {
        const char* typed;
        const char* base;
    };
    // Traced in order: Run is free; Run.txt loses its ending and finds Run taken, so Run(1);
    // Run.png gives Run(2). Run.jpg.png loses only .png, so its files are Run.jpg.txt and
    // Run.jpg.jpg, and the next time the base is Run.jpg(1). Old has a record but no picture,
    // which is enough to make the name taken.
    for (const Case& c : {Case{"Run", "Run"}, Case{"Run.txt", "Run(1)"}, Case{"Run.png", "Run(2)"},
                          Case{"Run.jpg.png", "Run.jpg"}, Case{"Run.jpg.png", "Run.jpg(1)"},
                          Case{"Note.txt.txt", "Note.txt"}, Case{"Old", "Old(1)"}}) {
        SCOPED_TRACE(c.typed);
        const QString base = QString::fromUtf8(c.base);
        save(QString::fromUtf8(c.typed));
        EXPECT_EQ(manager.texts().value("MeasurementName"), base);
        tick(2.1);
        ASSERT_EQ(toolkit.asked, QStringList{"UnspecifiedMeasurements/" + base});
        toolkit.Finish();
        tick();
        EXPECT_TRUE(QFile::exists(folder() + "/" + base + ".jpg"));
        QFile record(folder() + "/" + base + ".txt");
        ASSERT_TRUE(record.open(QIODevice::ReadOnly));
        EXPECT_TRUE(record.readAll().contains("\nFilename:\t" + base.toUtf8() + ".txt\n"));
    }
    EXPECT_EQ(outcomes, QList<bool>(7, true));
    // Seven saves of two files each, plus the earlier Old.txt.
    EXPECT_EQ(files().size(), 15);
    QFile first(folder() + "/Run.txt");
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_TRUE(first.readAll().contains("\nFilename:\tRun.txt\n"));
}

// A name whose files would not fit in the file system, or that holds format characters,
// is refused at once: nothing is written and no picture is waited for.
TEST_F(SaveManagerTest, NamesTooLongForTheirFilesOrWithFormatCharactersAreRefused) {
    const int longest = platform::ScreenshotHandler::kMaxNameBytes;
    const QString fits(longest, u'n');
    // The limit counts bytes: U+00E9 takes two in UTF-8, so longest / 2 + 1 of them exceed it with
    // about half the characters. With .txt cut off, the third name is still one byte too long. The
    // last three hold a right-to-left override, a right-to-left isolate and a zero-width joiner.
    for (const QString& name :
         {QString(longest + 1, u'n'), QString(longest / 2 + 1, QChar(0xE9)),
          QString(longest + 1, u'n') + ".txt", QStringLiteral("Run\u202Etxt.exe"),
          QStringLiteral("\u2067Run"), QStringLiteral("Ru\u200Dn")}) {
        save(name);
        EXPECT_FALSE(manager.message().isEmpty()) << name.size();
    }
    EXPECT_EQ(outcomes, QList<bool>(6, false));
    EXPECT_TRUE(toolkit.asked.isEmpty());
    EXPECT_TRUE(files().isEmpty());

    outcomes.clear();
    // The typed ending is cut before the length is judged, so a name of exactly the limit passes
    // with .jpg behind it.
    save(fits + ".jpg");
    tick(2.1);
    ASSERT_EQ(toolkit.asked, QStringList{"UnspecifiedMeasurements/" + fits});
    toolkit.Finish();
    tick();
    save(fits);  // its free name, with "(1)", would be too long
    EXPECT_EQ(outcomes, (QList<bool>{true, false}));
    EXPECT_EQ(manager.message(), "\"" + fits + "\" is too long for a file name");
    EXPECT_EQ(files(), (QStringList{fits + ".jpg", fits + ".txt"}));
}

TEST_F(SaveManagerTest, NoPictureInTimeRemovesTheRecordAndRestoresTheScreen) {
    save(QStringLiteral("Run"));
    tick(2.1);
    ASSERT_EQ(toolkit.asked.size(), 1);
    // The picture is asked for about two seconds into the save and waited for about five more:
    // after 4.8 seconds the save is still open, and 0.3 later it has ended as failed.
    tick(4.8);
    EXPECT_TRUE(outcomes.isEmpty());
    tick(0.3);
    EXPECT_EQ(outcomes, QList<bool>{false});
    EXPECT_TRUE(files().isEmpty());
    EXPECT_FALSE(manager.panelVisible());
    EXPECT_FALSE(manager.screenshotMode());
    EXPECT_FALSE(manager.IsSaving());
}

// A disk that is full, or fills, when the record is written: the save ends at once with
// the message, and neither a record nor a picture is left.
// A picture that cannot be written ends the save at once, without its record, and its
// name is free for the next save.
TEST_F(SaveManagerTest, APictureThatCannotBeWrittenEndsTheSaveAndFreesTheName) {
    save(QStringLiteral("Run"));
    tick(2.1);
    toolkit.Fail();
    tick();
    EXPECT_EQ(outcomes, QList<bool>{false});
    EXPECT_EQ(manager.message(), "The picture of the measurement could not be saved");
    EXPECT_FALSE(manager.screenshotMode());
    EXPECT_TRUE(files().isEmpty());
    // The failed save's record is gone, so the request is for Run again and not for Run(1).
    save(QStringLiteral("Run"));
    tick(2.1);
    EXPECT_EQ(toolkit.asked, QStringList{"UnspecifiedMeasurements/Run"});
}

TEST_F(SaveManagerTest, AFailedRecordTakesNoPicture) {
    // A limit of 0 stops the record at its first byte, while 100 lets it begin and then break off;
    // the partial file must not stay behind either.
    for (const rlim_t limit : {rlim_t(0), rlim_t(100)}) {
        {
            testsupport::FileSizeLimit full(limit);
            save(QStringLiteral("Run"));
        }
        tick(2.1);
        EXPECT_EQ(manager.message(), "The measurement could not be saved");
    }
    EXPECT_EQ(outcomes, (QList<bool>{false, false}));
    EXPECT_TRUE(toolkit.asked.isEmpty());
    EXPECT_FALSE(manager.panelVisible());
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(SaveManagerTest, TheFolderOfAMachineDeletedMeanwhileIsMadeAgain) {
    // The folder is not created here, so the save has to make it, parents included. The toolkit is
    // asked for the part of the path below the data directory.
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

    // This path does not lie below the data directory, and a save into it ends with false.
    running.model.CurrentSaveFolder = QDir::tempPath();
    save(QStringLiteral("Run"));
    EXPECT_EQ(outcomes, (QList<bool>{true, false}));
}

TEST_F(SaveManagerTest, ASaveWhileOneRunsIsIgnored) {
    save(QStringLiteral("Run"));
    bool second = false;
    // Calls the manager directly with a callback of its own. The call is dropped, not queued: the
    // callback is still silent once the first save has ended.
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
    // Read while the overlay stands. A key absent from the map also reads as false, so the keys
    // must be spelt exactly as the manager spells them, odd ones included.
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
    // Angles are shown times 100 with two decimals, so -0.0003 becomes -0.03. The offset of 0.1 is
    // not scaled and ends the record as +0.10; a zero carries no sign.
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
