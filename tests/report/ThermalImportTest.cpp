#include <QDir>
#include <QFile>

#include "core/model/AppModel.h"
#include "platform/Preferences.h"
#include "platform/SystemBrowser.h"
#include "report/FlirIrCamera.h"
#include "report/PdfReportController.h"
#include "tests/report/ReportFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

class RecordingOpener : public SystemBrowser::Opener {
public:
    bool Open(const QUrl& url) override {
        opened << url.toString();
        return true;
    }
    QStringList opened;
};

class ThermalImportTest : public testsupport::ReportFixture {
protected:
    QStringList rows(const ReportFileRows& list) const {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.text(i);
        return out;
    }
    static QDateTime at(int minute) {
        return QDateTime(QDate(2025, 8, 1), QTime(9, 0)).addSecs(60 * minute);
    }

    AppModel model;
};

TEST_F(ThermalImportTest, AMissingPictureFolderGivesAnEmptyImporterThatCannotImport) {
    ImageImporter importer(&model);
    importer.Show();
    EXPECT_TRUE(importer.imageBrowserPanel());
    EXPECT_EQ(importer.images()->count(), 0);
    EXPECT_FALSE(importer.images()->AnyChecked());
    EXPECT_EQ(FlirIrCamera::GetImages(), QStringList());
}

TEST_F(ThermalImportTest, ImportedPicturesKeepTheirTimesAndTheReportListShowsThemByThoseTimes) {
    picture("FLIROne/flir_20250801T090100.jpg", at(1));
    picture("FLIROne/flir_20250801T090500.jpg", at(5));
    picture("FLIROne/flir_caps.JPG", at(6));
    picture("FLIROne/notes.txt", at(7));
    picture("UnspecifiedMeasurements/Run.png", at(3));
    PdfReportController::Parts parts;
    parts.model = &model;
    parts.toolkit = &toolkit;
    PdfReportController screen(parts);
    screen.SetupScrollContent();
    ASSERT_EQ(rows(*screen.images()), QStringList{"Run"});

    screen.OnImportIrButtonPressed();
    ImageImporter& importer = *screen.importer();
    ASSERT_EQ(rows(*importer.images()),
              (QStringList{"flir_20250801T090500.jpg", "flir_20250801T090100.jpg"}));
    EXPECT_EQ(importer.images()->icon(0), "ThermalPhotoImage");
    importer.images()->row(0)->Check();
    importer.images()->row(1)->Check();
    // A picture deleted in the companion app after it was listed is skipped.
    QFile::remove(path("FLIROne/flir_20250801T090500.jpg"));
    importer.OnImportButtonClicked();

    EXPECT_FALSE(importer.imageBrowserPanel());
    const QString copy = path("UnspecifiedMeasurements/flir_20250801T090100.jpg");
    EXPECT_EQ(QFileInfo(copy).lastModified(), at(1));
    EXPECT_FALSE(QFileInfo::exists(path("UnspecifiedMeasurements/flir_20250801T090500.jpg")));
    // The list came back with the import, sorted by the picture's own time.
    EXPECT_EQ(rows(*screen.images()), (QStringList{"Run", "flir_20250801T090100"}));
    EXPECT_EQ(screen.images()->icon(1), "ThermalPhotoImage");
}

TEST_F(ThermalImportTest, ACopyReplacesAFileOfThatName) {
    const QString from = picture("FLIROne/a.png", at(1), {30, 30});
    const QString to = picture("UnspecifiedMeasurements/a.png", at(9), {10, 10});
    ASSERT_TRUE(ImageImporter::CopyFileExactly(from, to));
    EXPECT_EQ(QImage(to).size(), QSize(30, 30));
    EXPECT_EQ(QFileInfo(to).lastModified(), at(1));
    EXPECT_FALSE(ImageImporter::CopyFileExactly(path("FLIROne/gone.png"), to));
    EXPECT_TRUE(QFileInfo::exists(to)) << "a failed copy leaves the old file";
}

TEST_F(ThermalImportTest, ADesktopHasNoCompanionAppAndLaunchingOpensItsStorePage) {
    RecordingOpener opener;
    SystemBrowser::SetOpener(&opener);
    FlirIrCamera camera;
    EXPECT_FALSE(camera.IsLaunchable());
    camera.Launch();
    platform::Preferences::instance().SetString(FlirIrCamera::kStorePageKey,
                                                "https://store.test/thermal");
    camera.Launch();
    EXPECT_EQ(opener.opened,
              (QStringList{FlirIrCamera::kDefaultStorePage, "https://store.test/thermal"}));
    SystemBrowser::SetOpener(nullptr);
}

}  // namespace
