/*
 * Checks how the logo for the report header is unpacked, chosen and stored. SetupLogos settles the
 * logo in use, the selection menu works on a separate preview, and only a confirm turns the
 * preview into the stored choice. The preferences hold the edition logo's path, the user's choice
 * and a number whose bits tell which packaged files were unpacked. The tests follow these values
 * through set-up, picking, closing, resetting and confirming.
 */
#include <QCoreApplication>
#include <QFile>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "report/ReportHeaderLogo.h"
#include "tests/report/ReportFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

class ReportHeaderLogoTest : public testsupport::ReportFixture {
protected:
    platform::Preferences& prefs() { return platform::Preferences::instance(); }
    QString editionLogo() const { return path("TAMRIKSymbol.png"); }
    static QUrl shown(const QString& file) { return QUrl::fromLocalFile(file); }
};

TEST_F(ReportHeaderLogoTest, TheEditionLogoIsUnpackedOnceAndAgainWhenItsFileOrBitIsGone) {
    // Starts with one bit set to show that set-up adds its own bit of 1 and does not overwrite the
    // number: 2 becomes 3.
    prefs().SetInt("EXTRACTEDSTREAMINGASSETS", 2);  // the footer logo's bit stays
    ReportHeaderLogo logo(config, &toolkit);
    platform::LogCapture log;
    logo.SetupLogos();
    EXPECT_TRUE(QFileInfo(editionLogo()).isFile());
    EXPECT_EQ(prefs().GetString("DEFAULTPDFLOGO"), editionLogo());
    EXPECT_EQ(prefs().GetInt("EXTRACTEDSTREAMINGASSETS"), 3);
    EXPECT_EQ(logo.LogoPath(), editionLogo());
    EXPECT_EQ(logo.logoImage(), shown(editionLogo()));
    EXPECT_TRUE(log.contains("PdfReportController unpacking header logo TAMRIKSymbol.png"));

    // Set-ups after that leave the file alone.
    const QDateTime written = QFileInfo(editionLogo()).lastModified();
    QFile f(editionLogo());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Set back by a day so that a second unpacking would show, as writing the file again would
    // give it the present time.
    ASSERT_TRUE(f.setFileTime(written.addDays(-1), QFileDevice::FileModificationTime));
    f.close();
    logo.SetupLogos();
    EXPECT_EQ(QFileInfo(editionLogo()).lastModified(), written.addDays(-1));

    struct Case {
        const char* what;
        bool removeFile;
        int bits;
    };
    // Each case breaks one condition alone: first the file is missing with both bits set, then the
    // file is there but its bit is not. Either one must unpack again.
    for (const Case& c : {Case{"file gone", true, 3}, Case{"bit gone", false, 2}}) {
        SCOPED_TRACE(c.what);
        if (c.removeFile)
            QFile::remove(editionLogo());
        prefs().SetInt("EXTRACTEDSTREAMINGASSETS", c.bits);
        platform::LogCapture again;
        logo.SetupLogos();
        EXPECT_TRUE(again.contains("PdfReportController unpacking header logo TAMRIKSymbol.png"));
        EXPECT_TRUE(QFileInfo(editionLogo()).isFile());
        EXPECT_EQ(prefs().GetInt("EXTRACTEDSTREAMINGASSETS"), 3);
    }
}

TEST_F(ReportHeaderLogoTest, AConfirmedLogoLastsUntilItsFileIsGoneAndResetOffersTheEditionLogo) {
    const QString mine = picture("Pictures/mine.png");
    // Stored before set-up, as a choice confirmed in an earlier run would be.
    prefs().SetString("PDFLOGO", mine);
    ReportHeaderLogo logo(config, &toolkit);
    logo.SetupLogos();
    EXPECT_EQ(logo.LogoPath(), mine);
    EXPECT_EQ(logo.logoImage(), shown(mine));

    // The stored path now points to nothing, so set-up has to check the file and fall back to the
    // edition logo.
    QFile::remove(mine);
    logo.SetupLogos();
    EXPECT_EQ(logo.LogoPath(), editionLogo());
    EXPECT_EQ(logo.logoImage(), shown(editionLogo()));
    logo.SetupLogoSelectionMenu();
    // Reset fills the preview only; the stored choice changes with the confirm below.
    logo.OnResetLogoImage();
    EXPECT_EQ(logo.previewLogoImage(), shown(editionLogo()));
    logo.OnConfirmLogoImage();
    EXPECT_EQ(prefs().GetString("PDFLOGO"), editionLogo());
}

TEST_F(ReportHeaderLogoTest, ConfirmWithoutAPickStoresTheCurrentLogoAndOnlyConfirmChangesIt) {
    ReportHeaderLogo logo(config, &toolkit);
    logo.SetupLogos();
    logo.SetupLogoSelectionMenu();
    EXPECT_TRUE(logo.logoSelectionMenu());
    EXPECT_EQ(logo.previewLogoImage(), shown(editionLogo()));
    // Without a pick the preview is the logo in use, so confirming writes its path to the
    // preferences, where no choice was stored before.
    logo.OnConfirmLogoImage();
    EXPECT_FALSE(logo.logoSelectionMenu());
    EXPECT_EQ(prefs().GetString("PDFLOGO"), editionLogo());

    // A pick shows in the preview; closing the menu keeps the logo in use.
    const QString mine = picture("Pictures/mine.png");
    logo.SetupLogoSelectionMenu();
    // The image is empty on purpose: the preview is taken from the path, not from the pixels
    // handed over.
    logo.OnHeaderImagePicked(QImage(), mine);
    EXPECT_EQ(logo.previewLogoImage(), shown(mine));
    logo.CloseLogoSelectionMenu();
    EXPECT_EQ(logo.LogoPath(), editionLogo());
    EXPECT_EQ(prefs().GetString("PDFLOGO"), editionLogo());

    // A pick without a file changes nothing; a real one is stored on confirm.
    logo.SetupLogoSelectionMenu();
    // The path is checked before the preview changes, so the logo shown when the menu opened
    // stays.
    logo.OnHeaderImagePicked(QImage(), path("Pictures/gone.png"));
    EXPECT_EQ(logo.previewLogoImage(), shown(editionLogo()));
    // The variable answers for the user, so no dialog opens; the answer is delivered by the event
    // loop, hence the processEvents call below.
    qputenv("SHAFTALIGN_PICK_IMAGE", mine.toUtf8());
    logo.OnSelectLogoImageClicked();
    QCoreApplication::processEvents();
    qunsetenv("SHAFTALIGN_PICK_IMAGE");
    EXPECT_EQ(logo.previewLogoImage(), shown(mine));
    logo.OnConfirmLogoImage();
    EXPECT_EQ(logo.LogoPath(), mine);
    EXPECT_EQ(logo.logoImage(), shown(mine));
    EXPECT_EQ(prefs().GetString("PDFLOGO"), mine);
}

TEST_F(ReportHeaderLogoTest, TheDesktopGallerysFileDialogShowsItsPickAndItsCancelNone) {
    // With the variable set the toolkit would answer by itself and the dialog tested here would
    // not open.
    qunsetenv("SHAFTALIGN_PICK_IMAGE");
    ReportHeaderLogo logo(config, &toolkit);
    logo.SetupLogos();
    logo.SetupLogoSelectionMenu();
    const QString mine = picture("Pictures/mine.png");
    logo.OnSelectLogoImageClicked();
    EXPECT_TRUE(logo.galleryDialog());
    // An empty address is how the dialog reports a cancel; it closes the dialog and leaves the
    // preview as it was.
    logo.OnGalleryDialogClosed(QUrl());
    EXPECT_FALSE(logo.galleryDialog());
    EXPECT_EQ(logo.previewLogoImage(), shown(editionLogo()));

    logo.OnSelectLogoImageClicked();
    logo.OnGalleryDialogClosed(QUrl::fromLocalFile(mine));
    EXPECT_FALSE(logo.galleryDialog());
    EXPECT_EQ(logo.previewLogoImage(), shown(mine));
    EXPECT_EQ(logo.LogoPath(), editionLogo()) << "only confirm takes it";
}

}  // namespace
