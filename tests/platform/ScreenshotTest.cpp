/*
 * Drives the screenshot code without a real window or clock: a fixed picture takes the place of
 * the grab, a temporary directory holds the data folder, and FrameLoop::tick moves time on by
 * hand. A request goes through ScreenshotHandler to DesktopScreenshotToolkit, which takes the
 * picture on the next tick and reports the final path about half a second of ticks later.
 * FrameLoop is one shared instance, so nothing happens between ticks. The gallery tests build on
 * the same fixture and follow a pick from PickImage to the ImagePicked signal.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/Assets.h"
#include "platform/FrameLoop.h"
#include "platform/ScreenshotHandler.h"
#include "platform/ScreenshotToolkit.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtMessages.h"

using platform::FrameLoop;
using platform::ScreenshotHandler;

namespace {

// The sides differ, 8 by 4, so a mix-up of width and height shows in the clamping test. The width
// also appears in the "taken 8" event.
struct Picture : platform::DesktopScreenshotToolkit::Capture {
    QImage Grab() override {
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }
};

// The handler holds a pointer to this object, so the path can be filled in by SetUp after the
// handler has been built.
struct Folder : ScreenshotHandler::SaveFolder {
    QString path;
    QString CurrentSaveFolder() const override { return path; }
};

class ScreenshotTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running. The save folder lies below the data
    // folder, which is why the tests expect answers such as Machines/A/N.
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        platform::Paths::setDataDir(data.path());
        folder.path = data.filePath(QStringLiteral("Machines/A"));
        QDir().mkpath(folder.path);
    }
    void touch(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Hidden files are left out of this list.
    QStringList files() const { return QDir(folder.path).entryList(QDir::Files, QDir::Name); }
    // Records the order of the callbacks.
    QString shoot(const QString& name) {
        // Returns the name at once, relative to the data folder and without extension, or an empty
        // string for a refusal. The callbacks run later, from a tick.
        return handler.SaveScreenshot(
            name, [this](const QImage& p) { events << QStringLiteral("taken %1").arg(p.width()); },
            [this](const QString& path) { events << QStringLiteral("saved ") + path; });
    }

    QTemporaryDir data;
    Folder folder;
    Picture picture;
    // The toolkit points to picture and the handler to toolkit and folder, so they are declared
    // after what they use and destroyed before it.
    platform::DesktopScreenshotToolkit toolkit{&picture};
    ScreenshotHandler handler{&toolkit, &folder};
    QStringList events;
};

}  // namespace

TEST_F(ScreenshotTest, TakenAtTheFrameEndSavedHalfASecondLaterUnderTheFinalName) {
    touch(folder.path + "/N.jpg");
    // N.jpg exists, so the next free name is N(1). The .png of the request is dropped: the file is
    // written as .jpg.
    EXPECT_EQ(shoot(QStringLiteral("N.png")), "Machines/A/N(1)");
    EXPECT_TRUE(events.isEmpty());
    FrameLoop::instance().tick(1.0 / 60);
    EXPECT_EQ(events, QStringList{"taken 8"});
    // 0.4 s after the picture is too early; the next tick makes it 0.6 s, past the half second,
    // and brings the path.
    FrameLoop::instance().tick(0.4);
    EXPECT_EQ(events.size(), 1);
    FrameLoop::instance().tick(0.2);
    EXPECT_EQ(events, (QStringList{"taken 8", "saved " + folder.path + "/N(1).jpg"}));
    EXPECT_EQ(files(), (QStringList{"N(1).jpg", "N.jpg"}));
    EXPECT_FALSE(toolkit.LoadImage(folder.path + "/N(1).jpg").isNull());
}

TEST_F(ScreenshotTest, NamesAndWhereTheyGo) {
    // .txt is no picture extension, so it stays part of the name and the file becomes N.txt.jpg.
    EXPECT_EQ(handler.ValidateFilename(QStringLiteral("N.txt")), "N.txt");
    touch(folder.path + "/P.png");
    // P.png blocks the name P although the new file would be a .jpg: a name counts as taken under
    // either extension.
    EXPECT_EQ(handler.ValidateFilename(QStringLiteral("P.jpg")), "P(1)");

    shoot(QStringLiteral("N.txt"));
    // A full path below the data folder goes where it says, whatever the save folder.
    const QString other = data.filePath(QStringLiteral("UnspecifiedMeasurements"));
    QDir().mkpath(other);
    touch(other + "/P.jpg");
    EXPECT_EQ(shoot(other + "/P"), "UnspecifiedMeasurements/P(1)");
    // 40 ticks of 1/60 s are about 0.67 s: the first takes the picture, and the other 39 last 0.65
    // s, longer than the wait.
    for (int i = 0; i < 40; ++i)
        FrameLoop::instance().tick(1.0 / 60);
    EXPECT_EQ(files(), (QStringList{"N.txt.jpg", "P.png"}));
    EXPECT_TRUE(QFile::exists(other + "/P(1).jpg"));
}

TEST_F(ScreenshotTest, ANameIsTakenUntilItsFileIsFinal) {
    EXPECT_EQ(shoot(QStringLiteral("Run")), "Machines/A/Run");
    // No file exists yet, so the name must be held by the first request itself.
    EXPECT_EQ(shoot(QStringLiteral("Run")), "Machines/A/Run(1)");
    for (int i = 0; i < 40; ++i)
        FrameLoop::instance().tick(1.0 / 60);
    EXPECT_EQ(files(), (QStringList{"Run(1).jpg", "Run.jpg"}));
    EXPECT_EQ(events.filter("saved").size(), 2);
    EXPECT_EQ(shoot(QStringLiteral("Run")), "Machines/A/Run(2)");
}

TEST_F(ScreenshotTest, RefusedNamesWriteNothing) {
    for (const char* name : {"", "../Run", "a/b", "x\ty", ".."})
        EXPECT_EQ(shoot(QString::fromUtf8(name)), "") << name;
    EXPECT_EQ(shoot(QStringLiteral("/tmp/elsewhere")), "");
    // The text begins with the data folder, but the path leads out of it once the ".." steps are
    // resolved.
    EXPECT_EQ(shoot(data.filePath("Machines/../../x")), "");
    for (int i = 0; i < 40; ++i)
        FrameLoop::instance().tick(1.0 / 60);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(ScreenshotTest, AFileThatAppearedMeanwhileEndsTheRequestWithoutAPath) {
    shoot(QStringLiteral("Run"));
    FrameLoop::instance().tick(1.0 / 60);
    // Created between the picture and the final name. The request must then end with an empty
    // path.
    touch(folder.path + "/Run.jpg");
    FrameLoop::instance().tick(0.6);
    EXPECT_EQ(events, (QStringList{"taken 8", "saved "}));
}

// A disk that fills while the picture is written: no file is left under any name, the
// request ends without a path at once and its name is free again.
TEST_F(ScreenshotTest, APictureThatDoesNotFitLeavesNoFileAndFreesItsName) {
    // The JPEG encoder's own word on the failed write.
    testsupport::expectQtMessage(QStringLiteral("Bogus message code"));
    // A limit of 0 fails at the first byte; 100 lets the start of the file through, so a partly
    // written file has to be removed again.
    for (const rlim_t limit : {rlim_t(0), rlim_t(100)}) {
        SCOPED_TRACE(limit);
        events.clear();
        {
            // The inner block ends the limit before the checks, and before the next pass or the
            // last, successful save.
            testsupport::FileSizeLimit full(limit);
            EXPECT_EQ(shoot(QStringLiteral("Run")), "Machines/A/Run");
            FrameLoop::instance().tick(1.0 / 60);
        }
        // Both events follow from the single tick above, so a failure does not wait for the half
        // second.
        EXPECT_EQ(events, (QStringList{"taken 8", "saved "}));
        // Hidden files are asked for as well, so that a leftover temporary file would be found.
        EXPECT_EQ(QDir(folder.path).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    EXPECT_EQ(shoot(QStringLiteral("Run")), "Machines/A/Run");
    for (int i = 0; i < 40; ++i)
        FrameLoop::instance().tick(1.0 / 60);
    EXPECT_EQ(files(), QStringList{"Run.jpg"});
}

// The toolkit's file carries the time tail, and its temporary file a few more bytes: a
// name is refused when those would not fit in a file name, counted in bytes.
TEST_F(ScreenshotTest, NamesWhoseFilesWouldNotFitAreRefused) {
    const QString longest(ScreenshotHandler::kMaxNameBytes, u'n');
    EXPECT_EQ(shoot(longest + u'n'), "");
    // U+00E9 takes two bytes in UTF-8. With a limit of 100 these would be 51 characters but 102
    // bytes.
    EXPECT_EQ(shoot(QString(ScreenshotHandler::kMaxNameBytes / 2 + 1, QChar(0xE9))), "");
    // The extension is taken off before the length is counted.
    EXPECT_EQ(shoot(longest + QStringLiteral(".jpg")), "Machines/A/" + longest);
    for (int i = 0; i < 40; ++i)
        FrameLoop::instance().tick(1.0 / 60);
    EXPECT_EQ(files(), QStringList{longest + ".jpg"});
    EXPECT_EQ(shoot(longest), "") << "its next free name is longer";
}

// The two times test the edges of the twelve hour clock: 00:05:09 reads 12-05-09 and 23:59:59
// reads 11-59-59. Leading zeros keep the width fixed: 1 + 8 + 1 + 8 + 4 = 22.
TEST(ScreenshotToolkitTest, TheTimeTailIsTwentyTwoCharactersOnATwelveHourClock) {
    EXPECT_EQ(platform::ScreenshotToolkit::TimeTail(QDateTime(QDate(2026, 12, 30), QTime(0, 5, 9)),
                                                    QStringLiteral("jpg")),
              "_12-05-09_30-12-26.jpg");
    EXPECT_EQ(platform::ScreenshotToolkit::TimeTail(QDateTime(QDate(2026, 1, 2), QTime(23, 59, 59)),
                                                    QStringLiteral("jpg")),
              "_11-59-59_02-01-26.jpg");
}

TEST_F(ScreenshotTest, APartOfTheWindowIsClampedToIt) {
    struct Case {
        QRect rect;
        QSize saved;
    };
    // An empty rectangle means the whole picture. The last one spans x from -3 to 17 and y from 1
    // to 21, cut to 0 to 8 and 1 to 4, which leaves 8 by 3.
    const Case cases[] = {
        {{}, {8, 4}},
        {{1, 1, 2, 2}, {2, 2}},
        {{-3, 1, 20, 20}, {8, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.width());
        QString saved;
        QObject::connect(&toolkit, &platform::ScreenshotToolkit::ScreenshotSaved, &toolkit,
                         [&saved](const QString& path) { saved = path; });
        toolkit.SaveScreenshot(QStringLiteral("Part"), QString(), QStringLiteral("png"), c.rect);
        FrameLoop::instance().tick(1.0 / 60);
        FrameLoop::instance().tick(0.6);
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_EQ(toolkit.LoadImage(saved).size(), c.saved);
        QFile::remove(saved);
        // The lambda refers to this pass's saved, so it must be disconnected before that variable
        // goes out of scope.
        QObject::disconnect(&toolkit, nullptr, &toolkit, nullptr);
    }
}

namespace {

// What each pick answered: "<width>x<height> <path>", or "nothing" for no path.
class GalleryPickTest : public ScreenshotTest {
protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        QObject::connect(&toolkit, &platform::ScreenshotToolkit::ImagePicked,
                         [this](const QImage& image, const QString& path) {
                             answers << (path.isEmpty() ? QStringLiteral("nothing")
                                                        : QStringLiteral("%1x%2 %3")
                                                              .arg(image.width())
                                                              .arg(image.height())
                                                              .arg(path));
                         });
    }
    // 6 by 3, unlike the 8 by 4 of the grabbed picture, so the size in an answer shows that this
    // file was read.
    QString picture(const QString& name) {
        const QString file = data.filePath(name);
        QImage image(6, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(file, "PNG"));
        return file;
    }
    QStringList answers;
};

TEST_F(GalleryPickTest, WithoutAPickedPictureNamedThePickWaitsOnTheFileDialog) {
    // A value set outside the test would bypass the dialog.
    qunsetenv("SHAFTALIGN_PICK_IMAGE");
    // The space is percent-encoded in a URL, while the answer has to carry the plain path.
    const QString spaced = picture(QStringLiteral("my logo.png"));
    struct Case {
        const char* what;
        QUrl chosen;
        QString answer;
    };
    const Case cases[] = {
        {"cancelled", QUrl(), "nothing"},
        {"a picture, its name spelt out in the address", QUrl::fromLocalFile(spaced),
         "6x3 " + spaced},
        {"a file since deleted", QUrl::fromLocalFile(data.filePath("gone.png")), "nothing"},
        {"not a local file", QUrl("https://example.org/logo.png"), "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers.clear();
        toolkit.PickImage();
        // Gives queued events the chance to run, so that the empty list below means the pick is
        // really waiting.
        QCoreApplication::processEvents();
        EXPECT_TRUE(toolkit.PickDialogOpen());
        EXPECT_EQ(answers, QStringList()) << "nothing until the dialog closes";
        toolkit.FinishPick(c.chosen);
        EXPECT_FALSE(toolkit.PickDialogOpen());
        EXPECT_EQ(answers, QStringList{c.answer});
        // A second close (the dialog's own) answers nothing more.
        toolkit.FinishPick(QUrl::fromLocalFile(spaced));
        EXPECT_EQ(answers, QStringList{c.answer});
    }
}

TEST_F(GalleryPickTest, APictureNamedForWalksIsPickedWithoutTheDialog) {
    const QString file = picture(QStringLiteral("walk.png"));
    qputenv("SHAFTALIGN_PICK_IMAGE", file.toUtf8());
    toolkit.PickImage();
    // Unset right after the call and before events run, so the pick must not depend on the
    // variable later, and the next test does not inherit it.
    qunsetenv("SHAFTALIGN_PICK_IMAGE");
    EXPECT_FALSE(toolkit.PickDialogOpen());
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, QStringList{"6x3 " + file});
}

}  // namespace
