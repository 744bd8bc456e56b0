/*
 * Checks the report screen from its list of files to the finished PDF. Files are gathered from
 * measurement folders, sorted by time and turned into rows; ticked rows, the title and the info
 * rows then go into a report saved under a typed name. The file times are set by hand so that the
 * order is certain. Saving is spread over frames, so the tests drive the frame loop before they
 * look at the recorded writer and share calls. The current scene and the preferences also steer
 * the results.
 */
#include <QDir>
#include <QFile>

#include "core/dispatch/ContextConfiguration.h"
#include "core/model/AppModel.h"
#include "core/ports/ICloudSession.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "report/PdfReportController.h"
#include "storage/CloudHelpers.h"
#include "tests/report/ReportFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ReportFakes.h"

namespace {

class LoggedIn : public ICloudSession {
public:
    bool IsUserLogged() const override { return true; }
};

class Launchable : public PdfReportController::ThermalCamera {
public:
    bool IsLaunchable() const override { return true; }
};

class ReportScreenTest : public testsupport::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        parts.model = &model;
        parts.toolkit = &toolkit;
    }

    // A file of some bytes, last written at the given minute of one day.
    QString file(const QString& relative, int minute, const QByteArray& bytes = "x") {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile f(full);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Written out before the time is set; otherwise the buffered bytes would reach the file on
        // closing and replace the time with the present one.
        f.flush();
        EXPECT_TRUE(f.setFileTime(at(minute), QFileDevice::FileModificationTime));
        return full;
    }
    static QDateTime at(int minute) {
        return QDateTime(QDate(2026, 5, 4), QTime(10, 0)).addSecs(60 * minute);
    }
    QStringList relative(const QStringList& paths) const {
        QStringList out;
        for (const QString& p : paths)
            out << QDir(data.path()).relativeFilePath(p);
        return out;
    }
    // Joins a row's text and icon as "h:HorizontalImage", or gives the text alone when the row has
    // no icon.
    QStringList rowTexts(const ReportFileRows& rows) const {
        QStringList out;
        for (int i = 0; i < rows.count(); ++i)
            out << rows.text(i) + (rows.icon(i).isEmpty() ? QString() : ":" + rows.icon(i));
        return out;
    }
    // Steps the frame loop by hand at 60 frames a second, so 0.3 seconds is about 18 frames and no
    // real time passes.
    void runFor(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            platform::FrameLoop::instance().tick(1.0 / 60);
    }

    AppModel model;
    // Filled in SetUp with pointers to the members above; a test may add to it before it builds a
    // controller.
    PdfReportController::Parts parts;
};

TEST_F(ReportScreenTest, FilesComeFromTheSearchFolderOrElseEveryMeasurementFolderNewestFirst) {
    file("UnspecifiedMeasurements/d.png", 3);
    file("LocalMachines/Mdir_A/a.png", 5);
    file("LocalMachines/Mdir_B/b.png", 1);
    file("LocalMachines/loose.png", 9);  // not in a machine's folder
    // A work order folder of the logged-in user, which counts only when a session says that a user
    // is logged in.
    file("Users/" + CloudHelpers::UserFolderName() + "/WOdir7/w.png", 4);
    // Equal times keep the order they were gathered in: the default folder first.
    file("UnspecifiedMeasurements/same.png", 2);
    file("LocalMachines/Mdir_A/same.png", 2);

    // Without a session the list runs by minute, 5, 3, 2, 2, 1; the loose file at minute 9 would
    // come first if it were taken.
    EXPECT_EQ(relative(PdfReportController::getSortedFiles(model, nullptr)),
              (QStringList{"LocalMachines/Mdir_A/a.png", "UnspecifiedMeasurements/d.png",
                           "UnspecifiedMeasurements/same.png", "LocalMachines/Mdir_A/same.png",
                           "LocalMachines/Mdir_B/b.png"}));
    // With a session the work order's picture, minute 4, goes between 5 and 3.
    const LoggedIn session;
    EXPECT_EQ(relative(PdfReportController::getSortedFiles(model, &session)).mid(0, 3),
              (QStringList{"LocalMachines/Mdir_A/a.png",
                           "Users/" + CloudHelpers::UserFolderName() + "/WOdir7/w.png",
                           "UnspecifiedMeasurements/d.png"}));

    model.PdfSearchFolder = path("LocalMachines/Mdir_A");
    // The search folder replaces the other folders, even for a logged-in user.
    EXPECT_EQ(relative(PdfReportController::getSortedFiles(model, &session)),
              (QStringList{"LocalMachines/Mdir_A/a.png", "LocalMachines/Mdir_A/same.png"}));
    // A search folder that was deleted since: every folder again.
    model.PdfSearchFolder = path("LocalMachines/Gone");
    EXPECT_EQ(PdfReportController::getSortedFiles(model, nullptr).size(), 5);

    // The vertical product looks in the default folder alone, search folder or not.
    ContextConfiguration::SetCurrentScene(QLatin1String(ContextConfiguration::DIZ_SCENE_NAME));
    model.PdfSearchFolder = path("LocalMachines/Mdir_A");
    EXPECT_EQ(relative(PdfReportController::getSortedFiles(model, &session)),
              (QStringList{"UnspecifiedMeasurements/d.png", "UnspecifiedMeasurements/same.png"}));
}

TEST_F(ReportScreenTest, OnlyPicturesThatAreNoLogosAreRowsWithTheIconTheirRecordOrNameTells) {
    const QString folder = "UnspecifiedMeasurements/";
    // Counts up with the pictures, so the rows come out in the reverse of the order written here.
    int minute = 0;
    // Besides the logos, these endings must give no row: the match is on small letters, so "y.JPG"
    // is left out, and so is "z.jpeg".
    for (const char* logo : {"logoQuintor.png", "QuintorLogoSimple.png", "TAMRIKSymbol.png",
                             "TAMRIKLogo.png", "y.JPG", "r.pdf", "r.pdf.meta", "z.jpeg"})
        file(folder + logo, minute++);
    file(folder + "h.jpg", minute++);
    file(folder + "h.txt", 0, "Name: h\nMeasurement type: Horizontal\n");
    file(folder + "v.png", minute++);
    file(folder + "v.txt", 0, "Measurement type: Vertical\n");
    file(folder + "s.png", minute++);
    // The type stands on the third line here, on the second for h and on the first for v, so the
    // record is searched and not read at a fixed line.
    file(folder + "s.txt", 0, "a\nb\nMeasurement type: Softfoot\n");
    file(folder + "flir_1.jpg", minute++);
    file(folder + "IMG_1.jpg", minute++);
    file(folder + "n.png", minute++);
    // A record that can be read but names no type gives the plain photo icon, the same as having
    // no record.
    file(folder + "n.txt", 0, "no type here\n");
    file(folder + "u.png", minute++);
    QDir().mkpath(path(folder + "u.txt"));  // a record that cannot be read

    PdfReportController screen(parts);
    platform::LogCapture log;
    screen.SetupScrollContent();
    EXPECT_EQ(
        rowTexts(*screen.images()),
        (QStringList{"u:PhotoImage", "n:PhotoImage", "IMG_1:PhotoImage", "flir_1:ThermalPhotoImage",
                     "s:SoftFootImage", "v:VerticalImage", "h:HorizontalImage"}));
    QStringList failed;
    for (const QString& line : log.lines())
        if (line.startsWith("open file failed "))
            failed << line;
    // Three pictures have no readable record, flir_1, IMG_1 and u, but only two failures are
    // logged, so one of them gets its icon without one.
    EXPECT_EQ(failed.size(), 2) << failed.join('\n').toStdString();
    EXPECT_EQ(screen.images()->path(0), path(folder + "u.png"));

    // The vertical product shows no type icons, nor the import button.
    parts.thermalCamera = new Launchable;
    PdfReportController withCamera(parts);
    // The button needs a camera that can be launched; the first screen in this test was built
    // without one.
    EXPECT_TRUE(withCamera.importIrButton());
    ContextConfiguration::SetCurrentScene(QLatin1String(ContextConfiguration::DIZ_SCENE_NAME));
    // The same controller gives another answer after the scene changes, so the scene is looked up
    // when asked and not kept from construction.
    EXPECT_FALSE(withCamera.importIrButton());
    withCamera.SetupScrollContent();
    // The seven pictures stay in the list for this product; only their icons are gone.
    EXPECT_EQ(withCamera.images()->count(), 7);
    EXPECT_EQ(withCamera.images()->icon(0), QString());
    delete parts.thermalCamera;
}

TEST_F(ReportScreenTest, TheListStartsFromTheStoredTitleTodayAndTheMachine) {
    platform::Preferences::instance().SetString("PDFHEADER", "Pump line 4");
    model.CurrentMachineName = "P-101";
    PdfReportController screen(parts);
    screen.SetupScrollContent();
    EXPECT_EQ(screen.title(), "Pump line 4");
    // The rows are in the order of the report's symbols: date, site, machine, user and notes. What
    // is not known starts empty and still keeps its row.
    EXPECT_EQ(screen.infoRows()->Texts(),
              (QStringList{QDate::currentDate().toString("yyyy-MM-dd"), "", "P-101", "", ""}));
}

// Adds what saving needs: a recorder for the PDF calls, a recorder for sharing, and the default
// folder, where reports go while the model names no save folder.
class ReportCreationTest : public ReportScreenTest {
protected:
    void SetUp() override {
        ReportScreenTest::SetUp();
        folder = path("UnspecifiedMeasurements");
    }
    // Shortens a call such as "AddPicture(/tmp/x/old.png,50,385,495,290)" to "AddPicture old.png",
    // so the tests can compare which pictures went in, and in what order, without their places.
    QStringList pictures() const {
        QStringList out;
        for (const QString& call : writer.calls)
            // The footer's logo and the rows' symbols aside.
            if (call.startsWith("AddPicture") && !call.contains("TAMRIKLogo") &&
                !call.contains("PdfReportSymbols"))
                out << call.section('(', 0, 0) + " " +
                           QFileInfo(call.section('(', 1).section(',', 0, 0)).fileName();
        return out;
    }

    fakes::RecordingPdfWriter writer;
    fakes::RecordingShare share{path("public")};
    QString folder;
};

TEST_F(ReportCreationTest, TickedImagesGoInOldestFirstUnderTheHeaderLogoAndTheReportIsOpened) {
    picture("UnspecifiedMeasurements/old.png", at(1));
    picture("UnspecifiedMeasurements/mid.png", at(2));
    picture("UnspecifiedMeasurements/new.png", at(3));
    PdfReportController screen(parts);
    screen.SetupScrollContent();
    ASSERT_EQ(rowTexts(*screen.images()),
              (QStringList{"new:PhotoImage", "mid:PhotoImage", "old:PhotoImage"}));
    // Row 0 is the newest and row 2 the oldest; the middle one stays unticked and must not reach
    // the report.
    screen.images()->row(0)->Check();
    screen.images()->row(2)->Check();
    EXPECT_EQ(screen.title(), "Alignment report");
    screen.setTitle("Line 4");
    screen.infoRows()->setText(4, "after repair");

    screen.savePdf(QStringLiteral("Run.pdf"));
    EXPECT_TRUE(screen.staticWaitImage());
    // Saving only shows the busy image and returns. The writer is called in a later frame, so that
    // the screen can draw the image before the work holds it up.
    EXPECT_TRUE(writer.calls.isEmpty()) << "the busy image is drawn first";
    runFor(0.3);
    EXPECT_FALSE(screen.staticWaitImage());
    EXPECT_TRUE(writer.calls.contains("SaveDocument()"));
    // The list shows the newest first but the report takes the oldest first, so the ticked rows
    // are turned round.
    EXPECT_EQ(pictures(), (QStringList{"AddPictureBottomRight TAMRIKSymbol.png",
                                       "AddPicture old.png", "AddPicture new.png"}));
    EXPECT_TRUE(writer.calls.contains("AddText(Line 4,50,112,24,0)"));
    // Notes are row 4, so the baseline is 180 + 30 * 4 = 300.
    EXPECT_TRUE(writer.calls.contains("AddText(after repair,110,300,18,0)"));
    EXPECT_TRUE(model.PdfCreated);
    // The typed ending is not doubled: "Run.pdf" stays "Run.pdf" in the folder.
    EXPECT_EQ(share.calls.first(), "ViewReport(" + folder + "/Run.pdf)");
    EXPECT_EQ(screen.reportFileName, "Run.pdf") << "the next prompt proposes the text as typed";
    EXPECT_EQ(screen.message(), QString());
}

TEST_F(ReportCreationTest, NamesThatCannotBeReportsAreToldAndWriteNothing) {
    PdfReportController screen(parts);
    screen.SetupScrollContent();
    // Covers names that are empty once spaces or the ending are removed, names that lead to
    // another folder, and a control character.
    for (const char* typed : {"", "   ", ".pdf", "../Run", "a/b", "..", "bad\tname"}) {
        SCOPED_TRACE(typed);
        screen.savePdf(QString::fromUtf8(typed));
        EXPECT_FALSE(screen.staticWaitImage());
        EXPECT_NE(screen.message(), QString());
        // Runs the frames a save would need, so that a report started in spite of the refusal
        // would show up below.
        runFor(0.3);
    }
    EXPECT_EQ(writer.calls, QStringList());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
    // A refused name is not remembered, so the next prompt still proposes the default.
    EXPECT_EQ(screen.reportFileName, "AlignmentReport.pdf");

    // A cancelled prompt changes nothing and tells nothing.
    PdfReportController other(parts);
    other.savePdf(std::nullopt);
    // The word "Cancelled" is treated like a cancelled prompt as well, so no report can have that
    // name.
    other.savePdf(QStringLiteral("Cancelled"));
    EXPECT_FALSE(other.staticWaitImage());
    EXPECT_EQ(other.message(), QString());
}

TEST_F(ReportCreationTest, AReportThatCannotBeWrittenHidesTheBusyImageTellsAndLeavesNoFile) {
    writer.saveSucceeds = false;
    PdfReportController screen(parts);
    screen.SetupScrollContent();
    screen.savePdf(QStringLiteral("Run"));
    runFor(0.3);
    EXPECT_FALSE(screen.staticWaitImage());
    // The message repeats the name so the user can tell which report failed.
    EXPECT_TRUE(screen.message().contains("Run")) << screen.message().toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + "/Run.pdf"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/Run.pdf.meta"));
    // The flag is set only for a report that was really written.
    EXPECT_FALSE(model.PdfCreated);
}

TEST_F(ReportScreenTest, DeletingInTheEditViewTakesTheTickedImageAndItsRecordOnly) {
    // The dot in the folder name matters: the record's path must come from the file name's own
    // ending, not from the first dot in the whole path.
    const QString dir = "LocalMachines/a.b/";
    file(dir + "x.png", 2);
    file(dir + "x.txt", 0, "Measurement type: Horizontal\n");
    // This file and b.txt are near misses for the record's name. The record of x.png is x.txt, so
    // both must survive the delete.
    file(dir + "x.png.txt", 0);
    file(dir + "b.txt", 0);
    file(dir + "keep.png", 1);
    PdfReportController screen(parts);
    screen.OnEditModeButtonClicked();
    EXPECT_TRUE(screen.editView());
    // Makes sure that row 0 is x, the newer one, before it is ticked; the delete below acts on
    // whatever is ticked.
    ASSERT_EQ(screen.images()->text(0), "x");
    screen.images()->row(0)->Check();
    screen.RemoveSelctedMeasurements();
    EXPECT_EQ(QDir(path(dir)).entryList(QDir::Files),
              (QStringList{"b.txt", "keep.png", "x.png.txt"}));
    // The list is built again after the delete, so the remaining picture moves up to row 0 and
    // carries no tick over from the deleted one.
    EXPECT_EQ(rowTexts(*screen.images()), QStringList{"keep:PhotoImage"});
    EXPECT_FALSE(screen.images()->AnyChecked());
    EXPECT_TRUE(screen.editView());
}

}  // namespace
