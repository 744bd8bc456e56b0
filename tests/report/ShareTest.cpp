#include <QDir>
#include <QFile>

#include "core/model/AppModel.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "report/PdfReportController.h"
#include "report/ShareFile.h"
#include "tests/report/ReportFixture.h"
#include "tests/support/ReportFakes.h"

namespace {

class ShareTest : public testsupport::ReportFixture {
protected:
    void write(const QString& file, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    QString publicDir() const { return path("public/TAMRIK"); }

    fakes::RecordingShare share{path("public")};
};

TEST_F(ShareTest, ATakenNameInPublicStorageGetsTheNextNumber) {
    write(publicDir() + "/R.pdf", "old");
    write(publicDir() + "/R(1).pdf", "older");
    write(path("R.pdf"), "new");
    platform::LogCapture log;
    EXPECT_EQ(ShareFile::CopyFileToPublicStorage(path("R.pdf")), publicDir() + "/R(2).pdf");
    EXPECT_EQ(read(publicDir() + "/R(2).pdf"), "new");
    EXPECT_EQ(read(publicDir() + "/R.pdf"), "old");
    EXPECT_EQ(share.calls, (QStringList{"getPath()", "UpdateSystemMediaStore(" + publicDir() +
                                                         "/R(2).pdf,application/pdf)"}));
    EXPECT_EQ(log.lines(),
              (QStringList{"Will copy file to public storage", "Copied file to public storage"}));
}

TEST_F(ShareTest, AFreeNameIsKeptWithTheLogLine) {
    write(path("R.pdf"), "new");
    platform::LogCapture log;
    EXPECT_EQ(ShareFile::CopyFileToPublicStorage(path("R.pdf")), publicDir() + "/R.pdf");
    EXPECT_EQ(log.lines(), (QStringList{"Will copy file to public storage",
                                        "yrp- copy: file doesn't exist! filename = R.pdf.",
                                        "Copied file to public storage"}));
}

TEST_F(ShareTest, AFailedCopyIsReportedAndNotRegistered) {
    EXPECT_EQ(ShareFile::CopyFileToPublicStorage(path("gone.pdf")), QString());
    EXPECT_EQ(share.calls, QStringList{"getPath()"});
}

TEST_F(ShareTest, OpeningAndMailingHandThePathOnUnchanged) {
    ShareFile::OpenPDF(path("gone.pdf"));
    ShareFile::SendPDF(path("gone.pdf"));
    EXPECT_EQ(share.calls, (QStringList{"ViewReport(" + path("gone.pdf") + ")",
                                        "MailReport(" + path("gone.pdf") + ")"}));
}

class CreatePdfTest : public ShareTest {
protected:
    PdfReportController::Contents contents() const {
        return {QStringLiteral("Pump report"), {"d", "s", "m", "o", "n"}, {}};
    }
    fakes::RecordingPdfWriter writer;
    AppModel model;
    PdfReportController controller{&model, &toolkit};
};

TEST_F(CreatePdfTest, TheReportIsWrittenOpenedAndPublished) {
    const QString folder = path("machines/M1");
    QDir().mkpath(folder);
    model.PdfSearchFolder = folder;
    writer.saveSucceeds = true;
    const QString report = controller.CreatePdf("N.pdf", contents());
    EXPECT_EQ(report, folder + "/N.pdf");
    EXPECT_TRUE(writer.calls.contains("StartNewDocument(" + folder + "/N.pdf,595,842)"));
    EXPECT_TRUE(writer.calls.contains("AddText(Pump report,50,112,24,0)"));
    EXPECT_TRUE(writer.calls.contains("AddText(n,110,300,18,0)"));
    EXPECT_EQ(platform::Preferences::instance().GetString("PDFHEADER"), "Pump report");
    EXPECT_TRUE(model.PdfCreated);
    EXPECT_EQ(controller.reportFileName, "N.pdf");
    EXPECT_EQ(share.calls.first(), "ViewReport(" + folder + "/N.pdf)");
}

TEST_F(CreatePdfTest, ReportNamesAreMadeUniqueAndCheckedInTheirFolder) {
    const QString folder = path("UnspecifiedMeasurements");
    write(folder + "/N.pdf", "1");
    write(folder + "/N(1).pdf", "2");
    struct Case {
        const char* typed;
        const char* file;  // empty: refused
    };
    for (const Case& c : {Case{"N", "N(2).pdf"}, Case{"N.pdf", "N(2).pdf"},
                          Case{"N.PDF", "N.PDF.pdf"}, Case{"../N", ""}, Case{"a/b.pdf", ""}}) {
        SCOPED_TRACE(c.typed);
        writer.calls.clear();
        const QString made = controller.CreatePdf(c.typed, contents());
        EXPECT_EQ(made, *c.file ? folder + "/" + c.file : QString());
        EXPECT_EQ(writer.calls.isEmpty(), !*c.file) << "nothing is written under a refused name";
        if (*c.file)
            QFile::remove(made);
    }
    EXPECT_EQ(controller.reportFileName, "N.PDF") << "the last accepted text as typed";
}

TEST_F(CreatePdfTest, AFailedReportIsNeitherOpenedNorPublished) {
    writer.saveSucceeds = false;
    EXPECT_EQ(controller.CreatePdf("N", contents()), QString());
    EXPECT_EQ(share.calls, QStringList());
    EXPECT_FALSE(model.PdfCreated);
    EXPECT_EQ(controller.reportFileName, "AlignmentReport.pdf");
}

}  // namespace
