#include <QDir>
#include <QFile>

#include "core/model/AppModel.h"
#include "report/PDFExplorer.h"
#include "tests/report/ReportFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ReportFakes.h"

namespace {

class PdfArchiveTest : public testsupport::ReportFixture {
protected:
    // The minute becomes the file's modification time and so its place in the list.
    void write(const QString& relative, int minute) {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
        // Buffered bytes must be out before the time is set, since writing them on close would
        // renew it.
        f.flush();
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 5, 4), QTime(10, minute)),
                                  QFileDevice::FileModificationTime));
    }
    QStringList rows() {
        QStringList out;
        for (int i = 0; i < archive.reports()->count(); ++i)
            out << archive.reports()->text(i);
        return out;
    }

    // Declared before the archive, which is built with a pointer to it.
    AppModel model;
    PDFExplorer archive{&model, nullptr};
    fakes::RecordingShare share{path("public")};
};

TEST_F(PdfArchiveTest, OnlyReportsAreListedNewestFirstWithNothingTicked) {
    archive.Show();
    EXPECT_TRUE(archive.pdfBrowserPanel());
    EXPECT_EQ(rows(), QStringList());
    EXPECT_FALSE(archive.reports()->AnyChecked());

    // The three files that must stay out are newer than both reports, so a wrongly listed one
    // would come first. CAPS.PDF shows that the ending is matched by case.
    write("UnspecifiedMeasurements/a.pdf", 1);
    write("UnspecifiedMeasurements/a.pdf.meta", 5);
    write("UnspecifiedMeasurements/CAPS.PDF", 6);
    write("UnspecifiedMeasurements/pic.png", 7);
    write("LocalMachines/Mdir_P/b.pdf", 3);
    archive.FillPdfList();
    EXPECT_EQ(rows(), (QStringList{"b.pdf", "a.pdf"}));
    EXPECT_EQ(archive.reports()->icon(0), "PdfImage");
    archive.reports()->row(1)->Check();
    EXPECT_TRUE(archive.reports()->AnyChecked());
    archive.reports()->row(1)->Uncheck();
    EXPECT_FALSE(archive.reports()->AnyChecked());

    archive.OpenPdf(1);
    EXPECT_EQ(share.calls,
              QStringList{"ViewReport(" + path("UnspecifiedMeasurements/a.pdf") + ")"});
    archive.Hide();
    EXPECT_FALSE(archive.pdfBrowserPanel());
}

TEST_F(PdfArchiveTest, DeletingTakesTheTickedReportsWithTheirMetaLists) {
    write("UnspecifiedMeasurements/a.pdf", 1);
    write("UnspecifiedMeasurements/a.pdf.meta", 1);
    write("UnspecifiedMeasurements/b.pdf", 2);
    write("UnspecifiedMeasurements/c.pdf", 3);  // no meta list
    archive.Show();
    ASSERT_EQ(rows(), (QStringList{"c.pdf", "b.pdf", "a.pdf"}));
    // Rows 0 and 2 are c.pdf and a.pdf, so one deleted report has a meta list and the other has
    // none.
    archive.reports()->row(0)->Check();
    archive.reports()->row(2)->Check();
    archive.OnDeleteButtonClicked();
    EXPECT_EQ(QDir(path("UnspecifiedMeasurements")).entryList(QDir::Files), QStringList{"b.pdf"});
    EXPECT_EQ(rows(), QStringList{"b.pdf"});
    EXPECT_FALSE(archive.reports()->AnyChecked());
}

TEST_F(PdfArchiveTest, MailingHandsOverEachTickedReportOldestFirstAndUnticksThem) {
    for (int i = 1; i <= 4; ++i)
        write(QStringLiteral("UnspecifiedMeasurements/r%1.pdf").arg(i), i);
    archive.Show();
    ASSERT_EQ(rows(), (QStringList{"r4.pdf", "r3.pdf", "r2.pdf", "r1.pdf"}));
    // Ticks r4, r3 and r1; they are mailed in the reverse of the row order, and r2 is left out.
    for (int row : {0, 1, 3})
        archive.reports()->row(row)->Check();
    archive.OnShareButtonClicked();
    const QString folder = path("UnspecifiedMeasurements/");
    EXPECT_EQ(share.calls,
              (QStringList{"MailReport(" + folder + "r1.pdf)", "MailReport(" + folder + "r3.pdf)",
                           "MailReport(" + folder + "r4.pdf)"}));
    EXPECT_EQ(rows().size(), 4);
    EXPECT_FALSE(archive.reports()->AnyChecked());
}

}  // namespace
