/*
 * Checks the file side of the storage code in a temporary data folder: the names of user, work
 * order and machine folders, the text format of work orders, the gathering of measurements and
 * reports, and writing that either completes or leaves the old file alone. Paths depend on two
 * pieces of shared state, the data folder and the source of the user name; SetUp sets the first
 * and TearDown clears the second. The gathering tests depend on file times, which the fixture's
 * file helper sets explicitly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "storage/CloudHelpers.h"
#include "storage/TextFiles.h"
#include "tests/support/FileSizeLimit.h"

namespace {

// Stands in for the session as the source of the user name, since the folder names are derived
// from it.
struct Named : CloudHelpers::UserName {
    QString name;
    QString GetUserName() const override { return name; }
};

class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        platform::Paths::setDataDir(data.path());
        folder = data.filePath(QStringLiteral("f"));
        QDir().mkpath(folder);
    }
    // The source may be a local variable of the test body, which is gone by now; clearing it keeps
    // later tests from reading a dead pointer.
    void TearDown() override { CloudHelpers::SetUserNameSource(nullptr); }

    // A file in the folder, written minutes ago.
    void file(const QString& name, const QByteArray& bytes, int minutesAgo) {
        QFile f(QDir(folder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Buffered bytes written only on closing would set the modification time to now again, so
        // they go out before the time is set.
        f.flush();
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                                  QFileDevice::FileModificationTime));
    }
    // Eight filler lines put the given text on the ninth, where these tests place the measurement
    // type; a tenth line follows.
    static QByteArray record(const char* line9) {
        return QByteArray("1\n2\n3\n4\n5\n6\n7\n8\n") + line9 + "\n10\n";
    }

    QTemporaryDir data;
    QString folder;
};

}  // namespace

TEST_F(FoldersTest, UserFolderNames) {
    // The folder name is the user name followed by its hash in upper-case hex. With no user the
    // name part is empty and the hash stands alone.
    EXPECT_EQ(CloudHelpers::UserFolderName(QStringLiteral("abc")), "abc418632AA");
    EXPECT_EQ(CloudHelpers::UserFolderName(QString()), "162A16FE");
    // Characters such as @ and / become underscores, but the hash is taken from the name as given.
    // So "a@b" and "a_b", which both begin with a_b, still get different folders.
    EXPECT_EQ(CloudHelpers::UserFolderName(QStringLiteral("a@b/c")),
              QStringLiteral("a_b_c") +
                  QString::number(CloudHelpers::NameHash(QStringLiteral("a@b/c")), 16).toUpper());
    EXPECT_NE(CloudHelpers::NameHash(QStringLiteral("a@b")),
              CloudHelpers::NameHash(QStringLiteral("a_b")));

    // No name source is set yet, so the path is that of the empty user name.
    EXPECT_EQ(CloudHelpers::UserSavePath(), data.filePath("Users/162A16FE"));
    Named user;
    user.name = QStringLiteral("abc");
    CloudHelpers::SetUserNameSource(&user);
    EXPECT_EQ(CloudHelpers::WorkOrderSavePath(12), data.filePath("Users/abc418632AA/WOdir12"));
}

TEST_F(FoldersTest, FolderListsAndMachineNames) {
    EXPECT_TRUE(CloudHelpers::GetLocalWorkOrderDirectories().isEmpty());
    EXPECT_TRUE(CloudHelpers::GetLocalMachineDirectories().isEmpty());
    QDir().mkpath(CloudHelpers::WorkOrderSavePath(3));
    // A folder beside the work orders that does not follow their naming; the list below must leave
    // it out.
    QDir().mkpath(CloudHelpers::UserSavePath() + "/other");
    QDir().mkpath(CloudHelpers::LocalMachineSavePath(QStringLiteral("Fan 2")));
    EXPECT_EQ(CloudHelpers::GetLocalWorkOrderDirectories(),
              QStringList{CloudHelpers::WorkOrderSavePath(3)});
    const QStringList machines = CloudHelpers::GetLocalMachineDirectories();
    ASSERT_EQ(machines.size(), 1);
    EXPECT_EQ(CloudHelpers::getMachineName(machines.first()), "Fan 2");
    EXPECT_EQ(CloudHelpers::getMachineName(CloudHelpers::DefaultSavePath()), "");
    // The test does not create this folder itself: one of the helper calls above has done so.
    EXPECT_TRUE(QDir(data.filePath("UnspecifiedMeasurements")).exists());
}

TEST_F(FoldersTest, RefusedMachineNamesGiveNoPath) {
    for (const char* name : {"", "..", "a/b", "..\\x", "a\nb", "x/../../etc"})
        EXPECT_TRUE(CloudHelpers::LocalMachineSavePath(QString::fromUtf8(name)).isEmpty()) << name;
    // A refused name must not leave anything behind either, not even the parent folder of the
    // machines.
    EXPECT_FALSE(QDir(CloudHelpers::MachineSavePath()).exists());
}

TEST_F(FoldersTest, WorkOrderFileRoundTrips) {
    const QString path = QDir(folder).filePath("work.order");
    CloudHelpers::WorkOrder wo;
    wo.Id = 12;
    // The file keeps one field a line, so a line break inside a field would shift the fields after
    // it. A break is written as one space, and the pair \r\n in the description also gives one
    // space, not two.
    wo.Title = QStringLiteral("Pump\nrow 3");
    wo.CreatorName = QStringLiteral("Ann");
    wo.Description = QStringLiteral("Realign after\r\nrepair");
    wo.MachineName = QStringLiteral("P-3");
    ASSERT_TRUE(CloudHelpers::writeWoToFile(wo, path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "12\nPump row 3\n\nAnn\nRealign after repair\nP-3\n");
    f.close();

    auto back = CloudHelpers::readWoFromFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Id, 12);
    // The empty third line of the file reads back as no due date, not as an error.
    EXPECT_FALSE(back->DueDate);
    EXPECT_EQ(back->MachineName, "P-3");

    wo.DueDate = QDateTime(QDate(2026, 5, 1), QTime(8, 30), Qt::OffsetFromUTC, 7200);
    ASSERT_TRUE(CloudHelpers::writeWoToFile(wo, path));
    back = CloudHelpers::readWoFromFile(path);
    ASSERT_TRUE(back && back->DueDate);
    EXPECT_EQ(*back->DueDate, *wo.DueDate);
    // Comparing two QDateTime values compares the moment only, so the offset of 7200 s (+02:00)
    // needs a check of its own.
    EXPECT_EQ(back->DueDate->offsetFromUtc(), 7200);
}

TEST_F(FoldersTest, WorkOrderFilesThatDoNotRead) {
    const QString path = QDir(folder).filePath("work.order");
    EXPECT_FALSE(CloudHelpers::readWoFromFile(path));
    // The file needs at least five lines, a numeric id and a third line that is empty or a date.
    // The last three cases each break one of these.
    const struct {
        const char* text;
        bool reads;
    } cases[] = {{"7\nT\n\nC\nD\n", true},  // five lines: no machine name
                 {"7\nT\n\nC\n", false},
                 {"x\nT\n\nC\nD\nM\n", false},
                 {"7\nT\nsoon\nC\nD\nM\n", false}};
    for (const auto& c : cases) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        const auto wo = CloudHelpers::readWoFromFile(path);
        EXPECT_EQ(wo.has_value(), c.reads) << c.text;
        if (wo) {
            EXPECT_EQ(wo->MachineName, "");
        }
    }
}

TEST_F(FoldersTest, GatheringMeasurements) {
    // Five records, of which two count. "new" has two pictures and the png wins, "soft" is a
    // softfoot record, "lost" has no picture, "short" has eight lines and so no ninth, and "old"
    // is complete.
    platform::LogCapture log;
    file("new.txt", record("Measurement type:\tHorizontal"), 1);
    file("new.jpg", "J-new", 1);
    file("new.png", "P-new", 1);
    file("soft.txt", record("Measurement type:\tSoftfoot"), 2);
    file("soft.jpg", "J-soft", 2);
    file("lost.txt", record("Measurement type:\tHorizontal"), 3);
    file("short.txt", "1\n2\n3\n4\n5\n6\n7\n8\n", 4);
    file("short.jpg", "J-short", 4);
    file("old.txt", record("Measurement type:\tHorizontal"), 5);
    file("old.jpg", "J-old", 5);

    const auto gathered = CloudHelpers::getMeasurements(folder);
    ASSERT_EQ(gathered.size(), 2);
    EXPECT_EQ(gathered[0].MeasurementImage, "P-new");
    EXPECT_EQ(gathered[0].MeasurementData, record("Measurement type:\tHorizontal"));
    EXPECT_EQ(gathered[1].MeasurementImage, "J-old");
    // The newest measurement comes first.
    EXPECT_GT(gathered[0].Timestamp, gathered[1].Timestamp);
    EXPECT_TRUE(log.contains("Ignoring softfoot file: soft.txt"));
    EXPECT_TRUE(log.contains("Ignoring measurement without image: lost.txt"));
}

TEST_F(FoldersTest, GatheringTheReportAndMachineData) {
    auto report = CloudHelpers::getReport(folder);
    EXPECT_FALSE(report.Report);
    EXPECT_FALSE(report.AttachedAlignmentData);

    const QDateTime t1(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::OffsetFromUTC, 3600);
    const QDateTime t2 = t1.addSecs(90);
    // Two reports with different ages: the newer one has to win, together with its own .meta file,
    // which holds one time a line.
    file("a.pdf", "old", 10);
    file("a.pdf.meta", (CloudHelpers::DateTimeText(t1) + "\n").toUtf8(), 10);
    file("b.pdf", "new", 1);
    file("b.pdf.meta",
         (CloudHelpers::DateTimeText(t1) + "\n" + CloudHelpers::DateTimeText(t2) + "\n").toUtf8(),
         1);
    report = CloudHelpers::getReport(folder);
    EXPECT_EQ(report.Report, "new");
    ASSERT_TRUE(report.AttachedAlignmentData);
    EXPECT_EQ(*report.AttachedAlignmentData, (QList<QDateTime>{t1, t2}));

    const QString machine = QDir(folder).filePath("machine.data");
    EXPECT_FALSE(CloudHelpers::getMachineData(machine));
    file("machine.data", "Application:\tHorizontal\n", 0);
    const auto data = CloudHelpers::getMachineData(machine);
    // The machine data comes back as a list with one entry that holds the whole file and no
    // picture.
    ASSERT_TRUE(data && data->size() == 1);
    EXPECT_EQ(data->first().MeasurementData, "Application:\tHorizontal\n");
    EXPECT_FALSE(data->first().MeasurementImage);
}

TEST_F(FoldersTest, AWriteStoppedBeforeItsRenameLeavesTheOldFileWhole) {
    const QString path = QDir(folder).filePath("machine.data");
    ASSERT_TRUE(storage::WriteLines(path, {"old", "record"}));
    {
        // The new text goes to a temporary file first. Leaving the block without a commit must
        // drop that file and not touch the target.
        storage::AtomicTextFile file(path);
        ASSERT_TRUE(file.Open());
        file.Write({"new"});
    }  // never committed
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old\nrecord\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"machine.data"});
}

// A full disk in the middle of a write: every writer of the folder's fixed files fails and
// says so, the old file stays as it was and no temporary file is left beside it. Small
// files used to fail only in the last flush, which the rename did not notice.
TEST_F(FoldersTest, AWriteThatFailsPartWayFailsAndLeavesTheOldFileWhole) {
    CloudHelpers::WorkOrder wo;
    wo.Id = 12;
    wo.Title = QStringLiteral("Pump row 3");
    wo.MachineName = QStringLiteral("P-3");
    const QString order = QDir(folder).filePath("work.order");
    const QString machine = QDir(folder).filePath("machine.data");
    // Each line takes 16 bytes with its line break, 32000 in all, so this record exceeds even the
    // largest limit of 20000 below.
    const QStringList longRecord(2000, QStringLiteral("Dist S-M\t300.00"));  // beyond a buffer
    const struct {
        const char* what;
        QString path;
        std::function<bool()> write;
    } writers[] = {
        {"lines", machine,
         [&] {
             return storage::WriteLines(machine, {"new", "record"});
         }},
        {"long lines", machine, [&] { return storage::WriteLines(machine, longRecord); }},
        {"work order", order, [&] { return CloudHelpers::writeWoToFile(wo, order); }},
        {"placeholder", machine,
         [&] { return CloudHelpers::CreateDummyDataFile(folder, QStringLiteral("Fan")); }},
    };
    for (const auto& writer : writers) {
        // Zero bytes fails at once, 5 bytes stops within the first lines, and 20000 leaves room
        // for the short files but not for the long record.
        for (const rlim_t limit : {rlim_t(0), rlim_t(5), rlim_t(20000)}) {
            SCOPED_TRACE(testing::Message() << writer.what << ", " << limit << " bytes");
            // The old content is written before the limit applies; under it this write would fail
            // as well.
            ASSERT_TRUE(storage::WriteLines(writer.path, {"old", "record"}));
            platform::LogCapture log;
            bool written = true;
            {
                // The limit has to end with this block, because the checks are followed by the
                // next round's write of the old record.
                testsupport::FileSizeLimit full(limit);
                written = writer.write();
            }
            // QByteArrayView compares the characters; comparing the plain pointers would compare
            // addresses.
            if (limit == 20000 && QByteArrayView(writer.what) != "long lines") {
                EXPECT_TRUE(written) << "a file that fits is written";
                continue;
            }
            EXPECT_FALSE(written);
            QFile f(writer.path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "old\nrecord\n");
            // Hidden files are listed too, so that a leftover temporary file with a leading dot
            // would show up.
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QFileInfo(writer.path).fileName()});
            if (QByteArrayView(writer.what) == "placeholder") {
                EXPECT_EQ(log.lines().filter("Save text file failed ").size(), 1);
            }
        }
        // The next writer may use the other file name, and its folder check allows exactly one
        // file.
        QFile::remove(writer.path);
    }
}

TEST_F(FoldersTest, AFileThatCannotBeWrittenInANewFolderTakesTheFolderWithIt) {
    const QString fresh = data.filePath(QStringLiteral("LocalMachines/Mdir_Fan"));
    QString error;
    // The file's own folder is missing, so its temporary file cannot be made.
    EXPECT_FALSE(storage::WriteLinesInNewFolder(fresh, QStringLiteral("missing/machine.data"),
                                                {QStringLiteral("a")}, &error));
    EXPECT_FALSE(error.isEmpty());
    // The folder was made for this file alone, so the failed write takes it away again.
    EXPECT_FALSE(QDir(fresh).exists());
    // A folder that was there stays.
    EXPECT_FALSE(storage::WriteLinesInNewFolder(folder, QStringLiteral("missing/machine.data"),
                                                {QStringLiteral("a")}));
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(storage::WriteLinesInNewFolder(fresh, QStringLiteral("machine.data"),
                                               {QStringLiteral("a")}));
    EXPECT_TRUE(QFile::exists(fresh + QStringLiteral("/machine.data")));
}
