/*
 * Writes real PDF files to the test folder and reads them back with the poppler command-line
 * tools, so the checks rest on the finished file and not on the writer's own state. Page count,
 * text order, font, pixel colours and embedded images are compared with the layout in points.
 * Other tests make writing fail, through a missing folder or a limit on file size, and look at
 * what remains on disk. These tests need the poppler tools to be installed.
 */
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "core/model/AppModel.h"
#include "platform/PdfWriterPlugin.h"
#include "report/PdfReport.h"
#include "report/PdfReportController.h"
#include "tests/report/ReportFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ReportFakes.h"

namespace {

// What a poppler tool prints for the file.
QString poppler(const QString& tool, const QStringList& args) {
    // Arguments go to the tool as a list without a shell, so a path with spaces needs no quoting.
    // The checks are EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    QProcess p;
    p.start(tool, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class DesktopPdfTest : public testsupport::ReportFixture {
protected:
    // A picture that no compression makes small, so the report grows past a few kB.
    QString noise(const QString& name) {
        // Each pixel's number is computed from the one before, wrapping at 32 bits. The fixed
        // start value makes the picture the same in each run, so the file sizes the limits are set
        // against do not vary.
        QImage image(320, 240, QImage::Format_RGB32);
        quint32 state = 12345;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, state = state * 1664525u + 1013904223u);
        const QString file = path(name);
        // The name may include folders, as in "machines/M1/Run.png", and saving an image does not
        // create them.
        QDir().mkpath(QFileInfo(file).absolutePath());
        EXPECT_TRUE(image.save(file, "PNG"));
        return file;
    }
};

TEST_F(DesktopPdfTest, AReportOfThreePicturesReadsBackInOrder) {
    const QString out = path("Real report.pdf");
    {
        // The inner scope destroys the report before the tools open the file.
        PdfReportProperties props;
        props.footerText = QStringLiteral("https://shaftalign.org/");
        PdfReport report(out, props, config, &toolkit);
        report.HeaderText = QStringLiteral("Pump P-101 Ölpumpe");
        report.HeaderLogoPath = picture("logo.png", {}, {290, 100});
        const QStringList rows{"2026-12-30", "Plant Nord", "Pump P-101", "Åsa Öberg",
                               "Soft foot ok"};
        for (int i = 0; i < rows.size(); ++i)
            report.AddInfoText(i, rows[i]);
        report.AddMeasurement(picture("first.png", {}, {800, 600}));
        report.AddMeasurement(picture("second.png", {}, {600, 800}));
        report.AddMeasurement(picture("third.jpg.png"));
        ASSERT_TRUE(report.Save());
    }
    const QString info = poppler("pdfinfo", {out});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595 x 842 pts")))
        << info.toStdString();

    const QString text = poppler("pdftotext", {out, "-"});
    // Start of the next search. It moves past the start of each match, so a string counts only if
    // it comes after the previous one: the second "Pump P-101" must be the info row, not the
    // heading. After a miss it stays put and the remaining strings are still checked.
    qsizetype at = 0;
    for (const char* wanted : {"Pump P-101 Ölpumpe", "2026-12-30", "Plant Nord", "Pump P-101",
                               "Åsa Öberg", "Soft foot ok", "first.png", "https://shaftalign.org/",
                               "1", "second.png", "third.jpg.png", "2"}) {
        const qsizetype found = text.indexOf(QString::fromUtf8(wanted), at);
        EXPECT_GE(found, 0) << wanted << " after " << at << " in\n" << text.toStdString();
        if (found >= 0)
            at = found + 1;
    }
    // pdftotext ends each page with a form feed.
    EXPECT_EQ(text.count(u'\f'), 2) << "two pages";
    EXPECT_TRUE(poppler("pdffonts", {out}).contains("DejaVuSans")) << "the packaged font";

    // Page 1 at 72 dpi: one pixel a point, from the top-left corner.
    poppler("pdftoppm",
            {"-r", "72", "-png", "-f", "1", "-l", "1", "-singlefile", out, path("page")});
    // With -singlefile, pdftoppm adds only ".png" to the given name, with no page number.
    const QImage page(path("page.png"));
    ASSERT_EQ(page.size(), QSize(595, 842));
    const QColor cyan(Qt::darkCyan);
    struct Probe {
        int x, y;
        QColor colour;
        const char* what;
    };
    // The points sit a few pixels either side of an expected edge. The 800x600 picture is scaled
    // by the smaller of 495/800 and 290/600, giving 387x290 from (50, 385), so its right edge is
    // at 437: x = 434 must be coloured and x = 440 white. The logo, 145 wide and ending at 542,
    // starts at 397, so x = 394 is white.
    for (const Probe& p : {Probe{300, 120, QColor(236, 102, 8), "header line"},
                           Probe{300, 117, Qt::white, "above the 3 pt line"},
                           Probe{540, 110, cyan, "logo's bottom-right corner at (542, 112)"},
                           Probe{394, 110, Qt::white, "left of the 145 pt logo"},
                           Probe{52, 387, cyan, "picture's top-left corner at (50, 385)"},
                           Probe{434, 673, cyan, "800x600 fitted into 495x290: 387x290"},
                           Probe{440, 500, Qt::white, "right of the fitted picture"},
                           Probe{546, 775, Qt::white, "flat cap: the footer line ends at 545"}}) {
        const QColor c = page.pixelColor(p.x, p.y);
        // The summed channel difference leaves room for small rendering deviations, while a mix-up
        // is far larger: dark cyan against white differs by 509.
        EXPECT_LT(std::abs(c.red() - p.colour.red()) + std::abs(c.green() - p.colour.green()) +
                      std::abs(c.blue() - p.colour.blue()),
                  40)
            << p.what << ": " << c.name().toStdString();
    }
}

TEST_F(DesktopPdfTest, AReportThatCannotBeWrittenFailsAndLeavesNoFile) {
    const QString out = path("no such folder/R.pdf");
    PdfReport report(out, PdfReportProperties(), config, &toolkit);
    report.AddMeasurement(picture("a.png"));
    // Saving must not create the missing folder, nor leave a report or its list behind.
    EXPECT_FALSE(report.Save());
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_FALSE(QFileInfo::exists(out + ".meta"));
}

// A disk that fills while the document is written, at its start, in a picture or in the
// trailer: the writer says so and the file that was there stays as it was.
TEST_F(DesktopPdfTest, ADiskThatFillsWhileWritingKeepsTheOldFile) {
    const QString out = path("R.pdf");
    const QString big = noise("big.png");
    for (const rlim_t limit : {rlim_t(0), rlim_t(500), rlim_t(6000)}) {
        SCOPED_TRACE(limit);
        // Written anew in each round before the limit applies, so every round starts from the same
        // old file.
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("old report");
        old.close();
        platform::DesktopPdfWriter writer;
        // Starts as true, so only a failure reported by SaveDocument can satisfy the check below.
        bool saved = true;
        {
            // The limit covers the writer's whole life up to the save, and its scope closes before
            // the old file is read back.
            testsupport::FileSizeLimit full(limit);
            writer.StartNewDocument(out, 595, 842);
            writer.StartNewPage(1);
            writer.AddText(QStringLiteral("Pump"), 50, 112, 24, 0);
            writer.AddPicture(big, 50, 385, 495, 290);
            writer.FinishCurrentPage();
            saved = writer.SaveDocument();
        }
        EXPECT_FALSE(saved);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old report");
        old.close();
        // The pattern also matches leftovers whose names extend the report's, such as
        // "R.pdf.meta", while big.png in the same folder is ignored.
        EXPECT_EQ(QDir(data.path()).entryList({"R.pdf*"}, QDir::Files | QDir::Hidden),
                  QStringList{"R.pdf"});
    }
}

// A report that does not fit on the disk is not opened or published, and neither it nor
// its list is left in the folder.
TEST_F(DesktopPdfTest, AReportThatDoesNotFitIsNeitherOpenedNorPublished) {
    fakes::RecordingShare share{path("public")};
    AppModel model;
    PdfReportController controller{&model, &toolkit};
    const QString folder = path("machines/M1");
    QDir().mkpath(folder);
    model.PdfSearchFolder = folder;
    const QString image = noise("machines/M1/Run.png");
    // Must come before the limit, so that the 4000 bytes are met by the report itself and not by
    // the unpacking.
    PdfReport(path("warm-up.pdf"), PdfReportProperties(), config, &toolkit);  // unpacks
    // Starts with a text so that an empty result can only come from CreatePdf.
    QString made = QStringLiteral("(not made)");
    {
        testsupport::FileSizeLimit full(4000);
        made = controller.CreatePdf(QStringLiteral("N"), {QStringLiteral("Pump"), {}, {image}});
    }
    EXPECT_EQ(made, QString());
    EXPECT_EQ(share.calls, QStringList());
    EXPECT_FALSE(model.PdfCreated);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Run.png"});
}

}  // namespace

namespace {

// Each use of a picture in a PDF, as pdfimages lists them: "page width height object".
QStringList embedded(const QString& pdf) {
    // pdfimages prints two heading lines first, which mid(2) skips. Columns 0, 3, 4 and 10 are
    // page, width, height and object number; the length test drops the empty last line.
    QStringList out;
    const QStringList lines = poppler("pdfimages", {"-list", pdf}).split('\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList cols = line.simplified().split(' ');
        if (cols.size() > 11)
            out << cols[0] + " " + cols[3] + " " + cols[4] + " " + cols[10];
    }
    return out;
}

class DesktopPdfPicturesTest : public testsupport::ReportFixture {};

TEST_F(DesktopPdfPicturesTest, ALargePictureIsEmbeddedOnceAtTheBoxsResolution) {
    const QString photo = path("photo.jpg");
    {
        QImage image(4000, 3000, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(photo, "JPEG"));
    }
    const QString small = picture("small.png", {}, {90, 60});
    const QString out = path("pictures.pdf");
    platform::DesktopPdfWriter writer;
    writer.StartNewDocument(out, 595, 842);
    writer.StartNewPage(1);
    // 288 x 216 points: 4 x 3 inches, 600 x 450 pixels at 150 per inch.
    writer.AddPicture(photo, 50, 100, 288, 216);
    writer.AddPicture(photo, 50, 400, 288, 216);
    // The box would allow 375 x 250 pixels at 150 per inch, but the picture keeps its own 90 x 60.
    writer.AddPicture(small, 400, 100, 180, 120);  // never enlarged
    writer.FinishCurrentPage();
    writer.StartNewPage(2);
    writer.AddPicture(photo, 50, 100, 288, 216);
    // 144 x 108 points are 2 x 1.5 inches, so 300 x 225 pixels.
    writer.AddPicture(photo, 50, 400, 144, 108);  // a smaller box: a smaller picture
    writer.FinishCurrentPage();
    ASSERT_TRUE(writer.SaveDocument());
    const QStringList uses = embedded(out);
    ASSERT_EQ(uses.size(), 5) << uses.join('\n').toStdString();
    // Object numbers are the writer's choice, so the first use supplies the one that the repeats,
    // also on page 2, must share.
    const QString photoObject = uses[0].section(' ', 3);
    EXPECT_EQ(uses[0], "1 600 450 " + photoObject);
    EXPECT_EQ(uses[1], "1 600 450 " + photoObject) << "a picture used again is embedded once";
    EXPECT_EQ(uses[2].section(' ', 0, 2), "1 90 60");
    EXPECT_EQ(uses[3], "2 600 450 " + photoObject);
    EXPECT_EQ(uses[4].section(' ', 0, 2), "2 300 225");
    EXPECT_LT(QFileInfo(out).size(), 200 * 1024);
}

}  // namespace
