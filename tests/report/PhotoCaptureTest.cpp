/*
 * Checks how a camera picture is taken and stored under a typed name. The tests put a picture
 * where the camera would leave it, call Save, and compare the returned path and the folder's
 * contents. The target folder comes from the model and the current scene, and the name from the
 * typed text and the camera file's ending. Taking a picture is asynchronous: the path arrives only
 * once the event loop has run.
 */
#include <QCoreApplication>
#include <QDir>

#include "core/dispatch/ContextConfiguration.h"
#include "core/model/AppModel.h"
#include "platform/CameraPlugin.h"
#include "report/PhotoCaptureController.h"
#include "tests/report/ReportFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

class PhotoCaptureTest : public testsupport::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // The fixture only names this folder and does not create it, so the first Save has to.
        folder = path("LocalMachines/Mdir_P");
        model.CurrentSaveFolder = folder;
    }
    QStringList stored() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
    // The photo as the camera left it.
    void shoot(const QString& name) { photo.filePath = picture("camera/" + name); }

    AppModel model;
    QString folder;
    // Holds the model's address, so it is declared after the model and destroyed before it.
    PhotoCaptureController photo{&model, nullptr, nullptr};
};

TEST_F(PhotoCaptureTest, NamesAreMadeFreeAgainstBothPictureKindsAndKeepThePhotosJpgEnding) {
    struct Case {
        const char* camera;
        const char* typed;
        const char* stored;
    };
    // The cases build on each other, so their order matters. A typed picture ending is dropped and
    // the camera file's ending is used, with jpeg and capitals turned into jpg. "Valve.jpg" with a
    // png photo becomes "Valve(2).png", although no Valve.png exists, because Valve.jpg and
    // Valve(1).jpg are taken. "Fan.old" keeps its dot, since that is no picture ending.
    for (const Case& c :
         {Case{"a.jpg", "Pump", "Pump.jpg"}, Case{"b.jpg", "Pump", "Pump(1).jpg"},
          Case{"c.jpg", "Pump.png", "Pump(2).jpg"}, Case{"d.jpeg", "Valve", "Valve.jpg"},
          Case{"e.JPG", "Valve", "Valve(1).jpg"}, Case{"f.JPEG", "Fan.old", "Fan.old.jpg"},
          Case{"g.png", "Valve.jpg", "Valve(2).png"}}) {
        SCOPED_TRACE(c.typed);
        shoot(c.camera);
        EXPECT_EQ(photo.Save(QString::fromUtf8(c.typed)), folder + "/" + c.stored);
    }
    EXPECT_EQ(stored(), (QStringList{"Fan.old.jpg", "Pump(1).jpg", "Pump(2).jpg", "Pump.jpg",
                                     "Valve(1).jpg", "Valve(2).png", "Valve.jpg"}));
    EXPECT_EQ(photo.message(), QString());
}

TEST_F(PhotoCaptureTest, ARefusedOrCancelledNameStoresNothing) {
    shoot("a.jpg");
    for (const char* typed : {"", ".png", "../up", "a/b", "..", "tab\tname"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(photo.Save(QString::fromUtf8(typed)), QString());
        EXPECT_NE(photo.message(), QString());
    }
    // No value means the prompt was cancelled, which is different from the empty text refused
    // above.
    EXPECT_EQ(photo.Save(std::nullopt), QString());
    EXPECT_TRUE(stored().isEmpty()) << stored().join(',').toStdString();
    // "../up" would have landed here, one level above the save folder, where stored() does not
    // look.
    EXPECT_FALSE(QDir(path("LocalMachines")).exists("up.jpg"));
}

TEST_F(PhotoCaptureTest, TheVerticalProductAndAnUnsetSaveFolderStoreInTheDefaultFolder) {
    shoot("a.jpg");
    ContextConfiguration::SetCurrentScene(QLatin1String(ContextConfiguration::DIZ_SCENE_NAME));
    // The save folder is still set at this point, and the vertical product ignores it.
    EXPECT_EQ(photo.Save(QStringLiteral("P")), path("UnspecifiedMeasurements/P.jpg"));
    ContextConfiguration::SetCurrentScene(QStringLiteral("vy_zev"));
    model.CurrentSaveFolder.clear();
    // The number shows that the photo went to the same folder as the one before.
    EXPECT_EQ(photo.Save(QStringLiteral("P")), path("UnspecifiedMeasurements/P(1).jpg"));
}

TEST_F(PhotoCaptureTest, TheProposedNameIsTheLocalTimeAndACameraWithoutPictureIsIgnored) {
    EXPECT_EQ(PhotoCaptureController::ProposedName(QDateTime(QDate(2024, 1, 31), QTime(14, 25, 1))),
              "IMG_20240131_142501");
    PhotoCaptureController none{&model, nullptr, nullptr};
    none.TakePicture();
    EXPECT_EQ(none.message(), "No camera is available");

    platform::DesktopCamera camera;
    PhotoCaptureController withCamera{&model, &camera, nullptr};
    const QString taken = picture("camera/x.jpg");
    qputenv("SHAFTALIGN_TEST_CAMERA", taken.toUtf8());
    withCamera.TakePicture();
    EXPECT_EQ(withCamera.filePath, QString()) << "the camera answers later";
    QCoreApplication::processEvents();
    EXPECT_EQ(withCamera.filePath, taken);
    // The second picture names a file that does not exist, so the callback must keep the path from
    // the first.
    qputenv("SHAFTALIGN_TEST_CAMERA", path("camera/gone.jpg").toUtf8());
    withCamera.TakePicture();
    QCoreApplication::processEvents();
    qunsetenv("SHAFTALIGN_TEST_CAMERA");
    EXPECT_EQ(withCamera.filePath, taken) << "a callback without a file changes nothing";
}

}  // namespace
