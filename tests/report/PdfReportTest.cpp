/*
 * Checks the PDF report's layout and the files it leaves behind. The fixture builds a report from
 * rows and images and saves it, a recording writer turns the drawing calls into text, and the
 * layout tests compare that text with worked coordinates. Other tests look on disk instead, at the
 * list of image times beside the PDF and at the packaged pictures the constructor unpacks. Reports
 * within a test share one output path, one configuration and one recorder, so what an earlier
 * report left is still there for the next.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "report/PdfReport.h"
#include "storage/CloudHelpers.h"
#include "tests/report/ReportFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ReportFakes.h"

namespace {

class PdfReportTest : public testsupport::ReportFixture {
protected:
    // A report with the title, five rows "r0".."r4" and the images, saved.
    bool report(const QStringList& images, const PdfReportProperties& props = defaults()) {
        PdfReport r(out(), props, config, &toolkit);
        r.HeaderText = QStringLiteral("Title");
        r.HeaderLogoPath = logo;
        for (int i = 0; i < 5; ++i)
            r.AddInfoText(i, QStringLiteral("r%1").arg(i));
        for (const QString& image : images)
            r.AddMeasurement(image);
        return r.Save();
    }
    static PdfReportProperties defaults() {
        PdfReportProperties p;
        p.footerText = QStringLiteral("https://shaftalign.org/");
        return p;
    }
    QString out() const { return path(QStringLiteral("R.pdf")); }
    QStringList pictures(int n) {
        QStringList list;
        for (int i = 0; i < n; ++i)
            list << picture(QStringLiteral("img%1.png").arg(i));
        return list;
    }
    // Asks the report class for the folder, so the expected paths follow it if the symbols move.
    QString symbol(const char* name) const {
        return QDir(PdfReport::PdfSymbolsPath()).filePath(QString::fromLatin1(name));
    }

    // Not handed to PdfReport here, yet the report's calls arrive in it; it must be in place
    // before Save for them to be recorded.
    fakes::RecordingPdfWriter writer;
    // Runs while members are built, before SetUp; this works because the base class has already
    // made the temporary folder. The report draws this 290 by 100 picture at 145 by 50, half its
    // size with the proportions kept.
    QString logo = picture(QStringLiteral("logo.png"), {}, {290, 100});
};

TEST_F(PdfReportTest, ThreeImagesGiveTheWorkedLayout) {
    const QStringList images = pictures(3);
    ASSERT_TRUE(report(images));
    const QString footerLogo = path(QStringLiteral("TAMRIKLogo.png"));
    // The line runs from 50 to 545, which leaves the same margin of 50 on both sides of a page 595
    // wide. The number carries the page alone, as no total is drawn.
    const auto footer = [&](int page) {
        return QStringList{QStringLiteral("DrawLine(50,775,545,775,3,15492616)"),
                           QStringLiteral("AddText(https://shaftalign.org/,50,795,12,0)"),
                           QStringLiteral("AddPicture(%1,471,782,138,16)").arg(footerLogo),
                           QStringLiteral("AddText(%1,291,795,12,0)").arg(page),
                           QStringLiteral("FinishCurrentPage()")};
    };
    // The name's baseline is at y and the picture starts 15 below it. The 60 by 40 test pictures
    // are drawn at 495 by 290, so the box is fixed and does not follow the picture's own
    // proportions.
    const auto image = [&](int i, int y) {
        return QStringList{
            QStringLiteral("AddText(img%1.png,50,%2,18,0)").arg(i).arg(y),
            QStringLiteral("AddPicture(%1,50,%2,495,290)").arg(images[i]).arg(y + 15)};
    };
    QStringList expected{QStringLiteral("StartNewDocument(%1,595,842)").arg(out()),
                         QStringLiteral("StartNewPage(1)"),
                         QStringLiteral("AddText(Title,50,112,24,0)"),
                         QStringLiteral("AddPictureBottomRight(%1,542,112,145,50)").arg(logo),
                         QStringLiteral("DrawLine(50,120,545,120,3,15492616)")};
    const char* symbols[] = {"DateTimeSymbol.png", "SiteSymbol.png", "MachineSymbol.png",
                             "UserSymbol.png", "NotesSymbol.png"};
    // Rows are 30 apart and a symbol starts 18 above its text's baseline. The last row, k = 4, has
    // its symbol at 282 and its text at 300, which stays clear of the first image's name at 370.
    for (int k = 0; k < 5; ++k)
        expected << QStringLiteral("AddPicture(%1,50,%2,25,25)")
                        .arg(symbol(symbols[k]))
                        .arg(162 + 30 * k)
                 << QStringLiteral("AddText(r%1,110,%2,18,0)").arg(k).arg(180 + 30 * k);
    // Page one has room for one image below the rows. The next page takes two, 370 apart: the
    // first picture covers 85 to 375 and the second 455 to 745, above the footer line at 775.
    expected << image(0, 370) << footer(1) << QStringLiteral("StartNewPage(2)") << image(1, 70)
             << image(2, 440) << footer(2) << QStringLiteral("SaveDocument()");
    EXPECT_EQ(writer.calls, expected);
    EXPECT_EQ(writer.objects, 1);
}

// The page count is 1 + images / 2 in whole numbers: 0 and 1 images give one page, 2 and 3 give
// two, 4 gives three. A report without images still has its first page.
TEST_F(PdfReportTest, ImagesFillPageOneThenTwoAPage) {
    struct Case {
        int images;
        int pages;
        QList<std::pair<int, int>> nameAt;  // page, baseline y of each image's name
    };
    const QList<Case> cases{{0, 1, {}},
                            {1, 1, {{1, 370}}},
                            {2, 2, {{1, 370}, {2, 70}}},
                            {3, 2, {{1, 370}, {2, 70}, {2, 440}}},
                            {4, 3, {{1, 370}, {2, 70}, {2, 440}, {3, 70}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.images);
        // The recorder goes on collecting across reports, so the calls of the case before would be
        // counted again without this.
        writer.calls.clear();
        ASSERT_TRUE(report(pictures(c.images)));
        int page = 0;
        QList<std::pair<int, int>> nameAt;
        QStringList numbers;
        for (const QString& call : writer.calls) {
            // Takes the text between the first bracket and the closing one and splits it at
            // commas, so "AddText(img0.png,50,370,18,0)" gives the name at 0 and the baseline at
            // 2. A call without arguments gives one empty entry, so index 0 always exists.
            const QStringList args = call.section(u'(', 1).chopped(1).split(u',');
            if (call.startsWith(QLatin1String("StartNewPage(")))
                EXPECT_EQ(args[0].toInt(), ++page);
            else if (call.startsWith(QLatin1String("AddText(img")))
                nameAt.append({page, args[2].toInt()});
            else if (call.startsWith(QLatin1String("AddText(")) && args[1] == u"291")
                numbers << args[0];
        }
        EXPECT_EQ(page, c.pages);
        EXPECT_EQ(nameAt, c.nameAt);
        QStringList wanted;
        for (int p = 1; p <= c.pages; ++p)
            wanted << QString::number(p);
        // Page numbers are told from other texts by their x of 291; the title and image names
        // start at 50 and the rows at 110.
        EXPECT_EQ(numbers, wanted) << "one number per page, no total";
        EXPECT_EQ(writer.calls.count(QStringLiteral("FinishCurrentPage()")), c.pages);
        EXPECT_EQ(writer.calls.last(), "SaveDocument()");
    }
}

TEST_F(PdfReportTest, RowsDrawTheirFieldsSymbolInAddingOrder) {
    {
        PdfReport r(out(), defaults(), config, &toolkit);
        // An empty text still takes a row and still draws its field's symbol.
        r.AddInfoText(3, QString());
        // Field 7 has no symbol, so only its text is drawn, at the same x as the others, and the
        // row keeps its height.
        r.AddInfoText(7, QStringLiteral("no symbol"));
        r.AddInfoText(0, QStringLiteral("date"));
        ASSERT_TRUE(r.Save());
    }
    // The line under the title is the last header call, so the five calls after it are the three
    // rows: two symbols and three texts.
    const QStringList rows =
        writer.calls.mid(writer.calls.indexOf("DrawLine(50,120,545,120,3,15492616)") + 1, 5);
    // The position follows the order of adding and the symbol follows the field number: field 0
    // comes third, so its symbol is at 222 and its text at 240.
    EXPECT_EQ(rows,
              (QStringList{
                  QStringLiteral("AddPicture(%1,50,162,25,25)").arg(symbol("UserSymbol.png")),
                  "AddText(,110,180,18,0)", "AddText(no symbol,110,210,18,0)",
                  QStringLiteral("AddPicture(%1,50,222,25,25)").arg(symbol("DateTimeSymbol.png")),
                  "AddText(date,110,240,18,0)"}));
}

TEST_F(PdfReportTest, AWiderPageMovesTheLineEndsAndThePageNumber) {
    const PdfReportProperties props = PdfReportProperties::FromJson(
        R"({"pageWidth": 700, "footerText": "made here"})", QStringLiteral("unused"));
    ASSERT_TRUE(report({}, props));
    EXPECT_EQ(writer.calls.first(), QStringLiteral("StartNewDocument(%1,700,842)").arg(out()));
    EXPECT_TRUE(writer.calls.contains("DrawLine(50,120,650,120,3,15492616)"));
    EXPECT_TRUE(writer.calls.contains("DrawLine(50,775,650,775,3,15492616)"));
    // The number's x is half the page width less 6, in whole numbers: 700 / 2 - 6 = 344 here, and
    // 297 - 6 = 291 for the default width of 595.
    EXPECT_TRUE(writer.calls.contains("AddText(1,344,795,12,0)"));
    EXPECT_TRUE(writer.calls.contains("AddText(made here,50,795,12,0)"));
}

TEST_F(PdfReportTest, LayoutAssetsKeepDefaultsForWhatTheyLeaveOut) {
    const PdfReportProperties props = PdfReportProperties::FromJson(
        R"({"headerLineColor": {"r": 1, "g": 2, "b": 3, "a": 0}, "headerTextSize": "big"})",
        QStringLiteral("https://shaftalign.org/"));
    // Red is the highest byte and blue the lowest; the alpha of 0 leaves no trace in the number.
    EXPECT_EQ(props.headerLineColor.ToInt(), 0x010203);
    // A value of the wrong type counts as left out, so the text "big" keeps the default size and
    // does not make the whole asset fail.
    EXPECT_EQ(props.headerTextSize, 24);
    EXPECT_EQ(props.footerLineColor.ToInt(), 15492616);
    // The second argument of FromJson is the footer text used when the asset names none.
    EXPECT_EQ(props.footerText, "https://shaftalign.org/");
    for (const char* asset : {"ReportProperties/TamrikPdfReportProperties",
                              "ReportProperties/QuintorPdfReportProperties"})
        EXPECT_TRUE(platform::Assets::exists(QString::fromLatin1(asset))) << asset;
}

TEST_F(PdfReportTest, TheMetaListHoldsTheImagesTimesInOrder) {
    ASSERT_TRUE(report({}));
    // A report without images still writes its list, as an empty file, so a missing list and an
    // empty one differ.
    QFile empty(out() + ".meta");
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_EQ(empty.readAll(), QByteArray());

    const QDateTime later(QDate(2026, 3, 4), QTime(15, 16, 17));
    const QDateTime earlier(QDate(2025, 12, 1), QTime(8, 9, 10));
    // The later picture is added first, so a list sorted by time would fail the comparison below.
    ASSERT_TRUE(report({picture("late.png", later), picture("early.png", earlier)}));
    QFile meta(out() + ".meta");
    ASSERT_TRUE(meta.open(QIODevice::ReadOnly));
    EXPECT_EQ(meta.readAll(), (CloudHelpers::DateTimeText(later) + "\n" +
                               CloudHelpers::DateTimeText(earlier) + "\n")
                                  .toUtf8());
    // Reading the list back must give the same times, which ties the written text to the reader in
    // CloudHelpers.
    EXPECT_EQ(CloudHelpers::readPdfMetaFile(out() + ".meta"), (QList<QDateTime>{later, earlier}));
}

TEST_F(PdfReportTest, PicturesThatCannotBeReadAreLeftOutAndTheRestIsWritten) {
    QFile notAPicture(path("text.png"));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    notAPicture.close();
    // The header logo is missing as well, and this too must not stop the report.
    logo = path("gone.png");
    platform::LogCapture log;
    const QString good = picture("good.png");
    ASSERT_TRUE(report({path("missing.png"), path("text.png"), good}));
    for (const QString& call : writer.calls) {
        EXPECT_FALSE(call.contains("missing.png") || call.contains("text.png") ||
                     call.contains("gone.png"))
            << call.toStdString();
    }
    // The readable picture takes the first image's place, 370 + 15 = 385, so the two left out
    // before it leave no gap.
    EXPECT_TRUE(writer.calls.contains(QStringLiteral("AddPicture(%1,50,385,495,290)").arg(good)));
    EXPECT_TRUE(log.contains(
        QStringLiteral("Report image \"%1\" cannot be read; left out").arg(path("missing.png"))));
    QFile meta(out() + ".meta");
    ASSERT_TRUE(meta.open(QIODevice::ReadOnly));
    // Left-out pictures get no time either; the list keeps one line for each image that is really
    // in the report.
    EXPECT_EQ(meta.readAll().count('\n'), 1);
}

TEST_F(PdfReportTest, AFailedWriteLeavesNoMetaList) {
    writer.saveSucceeds = false;
    EXPECT_FALSE(report(pictures(1)));
    EXPECT_FALSE(QFileInfo::exists(out() + ".meta"));
}

TEST_F(PdfReportTest, AListThatDoesNotFitFailsTheReportAndRemovesIt) {
    const QStringList images = pictures(3);
    logo = QString();
    // Built before the size limit applies, since the constructor unpacks pictures and would
    // otherwise meet the limit itself.
    PdfReport r(out(), defaults(), config, &toolkit);
    for (const QString& image : images)
        r.AddMeasurement(image);
    // The recorder writes no PDF of its own, so a file is put there to show that Save removes it
    // when the list cannot be written.
    QFile pdf(out());  // as the writer leaves it
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF");
    pdf.close();
    bool saved = true;
    {
        testsupport::FileSizeLimit full(20);
        saved = r.Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(QFileInfo::exists(out()));
    // The pattern and the hidden filter also catch a half-written list or a temporary file named
    // after the report.
    EXPECT_EQ(QDir(data.path()).entryList({"R.pdf*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(PdfReportTest, PackagedPicturesAreUnpackedOnceAndAgainWhenDeleted) {
    const QString unpackLogo = QStringLiteral("PdfReport constructor unpacking footer logo");
    const QStringList savedSymbols{QStringLiteral("Saving pic to:PdfReportSymbols/DateTimeSymbol"),
                                   QStringLiteral("Saving pic to:PdfReportSymbols/SiteSymbol"),
                                   QStringLiteral("Saving pic to:PdfReportSymbols/MachineSymbol"),
                                   QStringLiteral("Saving pic to:PdfReportSymbols/UserSymbol"),
                                   QStringLiteral("Saving pic to:PdfReportSymbols/NotesSymbol")};
    // Building a report is enough to unpack, so nothing is saved. Other log lines are filtered
    // out, which leaves the unpacking steps in their order.
    const auto unpacked = [&] {
        platform::LogCapture log;
        PdfReport r(out(), defaults(), config, &toolkit);
        QStringList lines;
        for (const QString& line : log.lines())
            if (line == unpackLogo || line.startsWith(QLatin1String("Saving pic to:")))
                lines << line;
        return lines;
    };
    EXPECT_EQ(unpacked(), QStringList{unpackLogo} + savedSymbols);
    EXPECT_FALSE(QImage(path("TAMRIKLogo.png")).isNull());
    EXPECT_FALSE(QImage(symbol("NotesSymbol.png")).isNull());
    // The mask looks at the footer logo's bit alone, because the same number holds bits for other
    // unpacked files.
    EXPECT_EQ(platform::Preferences::instance().GetInt("EXTRACTEDSTREAMINGASSETS") & 2, 2);

    EXPECT_EQ(unpacked(), QStringList());

    // Deletes the files but leaves the stored bit set, so a check of the bit alone would wrongly
    // skip the unpacking.
    ASSERT_TRUE(QDir(PdfReport::PdfSymbolsPath()).removeRecursively());
    ASSERT_TRUE(QFile::remove(path("TAMRIKLogo.png")));
    EXPECT_EQ(unpacked(), QStringList{unpackLogo} + savedSymbols)
        << "the bit is set, the file gone";

    // The other product has its own footer logo but shares the symbols, which are still on disk,
    // so one line is logged and not six.
    config.ProductId = Build::ProductId::ZIRID;
    EXPECT_EQ(unpacked(), QStringList{unpackLogo});
    EXPECT_FALSE(QImage(path("logoQuintor.png")).isNull());
}

}  // namespace
