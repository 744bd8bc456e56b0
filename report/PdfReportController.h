#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/Routine.h"
#include "report/ImageImporter.h"
#include "report/ImageViewer.h"
#include "report/PDFExplorer.h"
#include "report/PdfReportProperties.h"
#include "report/PhotoCaptureController.h"
#include "report/ReportFileRows.h"
#include "report/ReportHeaderLogo.h"
#include "report/ReportInfoRows.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "view/scenes/WorkflowScenes.h"

class AppModel;
class ICloudSession;
class NativeKeyboardController;
class SettingsButtonRequests;
namespace Build {
class Configuration;
}
namespace platform {
class CameraPlugin;
class ScreenshotToolkit;
}  // namespace platform

// The PDF report screen, shared by both workflows. The user gives the title and the five
// information rows, ticks the pictures of the measurement folders to include and creates
// the report, which is opened and published; the screen also deletes pictures with their
// records (edit view). QML reaches it as the singleton PdfReportScreen.
class PdfReportController : public QObject,
                            public SceneOwner<::PdfReportScene>,
                            public QmlSingleton<PdfReportController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(PdfReportScreen)
    QML_SINGLETON
    // The screen shows (between its scene's entering and exiting).
    Q_PROPERTY(bool canvas READ canvas NOTIFY changed)
    Q_PROPERTY(bool editView READ editView NOTIFY changed)
    // The list panel; the archive takes its place while it shows.
    Q_PROPERTY(bool measurementsBrowserPanel READ measurementsBrowserPanel NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(ReportInfoRows* infoRows READ infoRows CONSTANT)
    Q_PROPERTY(ReportFileRows* images READ images CONSTANT)
    // Type icons show in the horizontal product only.
    Q_PROPERTY(bool typeIcons READ typeIcons NOTIFY changed)
    Q_PROPERTY(bool importIrButton READ importIrButton NOTIFY changed)
    // The busy image, from an accepted name until the report is written.
    Q_PROPERTY(bool staticWaitImage READ staticWaitImage NOTIFY changed)
    // What the user must know of the last report that was not made; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(ReportHeaderLogo* logo READ logo CONSTANT)
    Q_PROPERTY(ImageViewer* viewer READ viewer CONSTANT)
    Q_PROPERTY(PDFExplorer* archive READ archive CONSTANT)
    Q_PROPERTY(PhotoCaptureController* photo READ photo CONSTANT)
    Q_PROPERTY(ImageImporter* importer READ importer CONSTANT)

public:
    // What the screen hands to a new report.
    struct Contents {
        QString title;
        // The information rows in field order (date, site, machine, operator, note).
        QStringList infoTexts;
        // Full paths of the ticked images, oldest first.
        QStringList images;
    };

    // The thermal-camera companion app, as far as the screen asks it.
    class ThermalCamera {
    public:
        virtual ~ThermalCamera() = default;
        virtual bool IsLaunchable() const = 0;
    };

    struct Parts {
        AppModel* model = nullptr;
        // The gallery toolkit: its PNG save unpacks the report's pictures.
        platform::ScreenshotToolkit* toolkit = nullptr;
        // The rest may be null: no name prompt, no one logged in, a settings button that
        // stays, no thermal camera.
        NativeKeyboardController* keyboard = nullptr;
        const ICloudSession* session = nullptr;
        SettingsButtonRequests* settings = nullptr;
        const ThermalCamera* thermalCamera = nullptr;
        platform::CameraPlugin* camera = nullptr;
    };

    // Loads the build configuration and the edition's layout asset. What parts names must
    // outlive this.
    explicit PdfReportController(Parts parts, QObject* parent = nullptr);
    PdfReportController(AppModel* model, platform::ScreenshotToolkit* toolkit);
    ~PdfReportController() override;

    // The report is a screen of either workflow's table; withPanel false leaves its panel
    // for the composition to lay over screens that are not in the table.
    void Register(ViewControllers::ScreenTable& table, bool withPanel = true);
    ViewControllers::ScreenPanel Panel();

    // Writes the report named by the typed text into the report folder, stores the title
    // under "PDFHEADER", opens the report, marks the model's PdfCreated and copies the report
    // to public storage. The report's path, or empty (logged) when the name is refused or the
    // report could not be written.
    QString CreatePdf(const QString& typedName, const Contents& contents);

    // The folder a report goes to: in the horizontal product the model's search folder when
    // it names an existing folder, else its current save folder; in the vertical product the
    // folder for unspecified measurements.
    QString ReportFolder() const { return ReportFolderOf(*parts_.model); }
    static QString ReportFolderOf(const AppModel& model);
    // The typed name without a trailing ".pdf", made unique in the folder, with ".pdf".
    static QString UniqueReportName(const QString& typedName, const QString& folder);

    // The layout asset of an edition.
    static QString LayoutAssetPath(const Build::Configuration& buildConfiguration);

    // The files of the measurement folders, newest first by last-write time (equal times
    // keep the gathering order): the model's search folder when it names an existing
    // folder (horizontal product), else the default folder, then (horizontal) each machine
    // folder and, with a logged-in user, each folder of the user's.
    static QStringList getSortedFiles(const AppModel& model, const ICloudSession* session);
    // The type icon of an image: its record's "Measurement type:" line, else its name.
    static QString getMeasurementSprite(const QString& fileName);
    // Whether a file of the measurement folders is offered as an image.
    static bool IsOfferedImage(const QString& path);

    // The regular list: title, information rows, images.
    void SetupScrollContent();

    Q_INVOKABLE void OnSaveButtonPressed();
    // The name prompt's answer: no text when it was cancelled.
    void savePdf(const std::optional<QString>& fileName);
    Q_INVOKABLE void OnArchiveButtonClicked();
    Q_INVOKABLE void OnExitArchiveButtonClicked();
    Q_INVOKABLE void OnEditModeButtonClicked();
    Q_INVOKABLE void OnReturnFromEditModeButtonClicked();
    Q_INVOKABLE void RemoveSelctedMeasurements();
    Q_INVOKABLE void OnImportIrButtonPressed();
    Q_INVOKABLE void OnBackButtonPressed();
    // An image row's viewer button.
    Q_INVOKABLE void OpenViewer(int row);

    bool canvas() const { return canvas_; }
    bool editView() const { return editView_; }
    bool measurementsBrowserPanel() const { return browserPanel_; }
    QString title() const { return title_; }
    void setTitle(const QString& title);
    ReportInfoRows* infoRows() { return &infoRows_; }
    ReportFileRows* images() { return &images_; }
    bool typeIcons() const;
    bool importIrButton() const;
    bool staticWaitImage() const { return waitImage_; }
    QString message() const { return message_; }
    ReportHeaderLogo* logo() { return &logo_; }
    ImageViewer* viewer() { return &viewer_; }
    PDFExplorer* archive() { return &archive_; }
    PhotoCaptureController* photo() { return &photo_; }
    ImageImporter* importer() { return &importer_; }

    QString reportFileName = QStringLiteral("AlignmentReport.pdf");

Q_SIGNALS:
    void changed();

protected:
    void OnSceneStateChanged() override;

private:
    static platform::Routine CreatePdfRoutine(PdfReportController* self);
    void addMeasurements();
    void Tell(const QString& text);

    Parts parts_;
    PdfReportProperties _reportProperties;
    std::shared_ptr<Build::Configuration> _buildConfiguration;
    ReportHeaderLogo logo_;
    ImageViewer viewer_;
    PDFExplorer archive_;
    PhotoCaptureController photo_;
    ImageImporter importer_;
    ReportInfoRows infoRows_;
    ReportFileRows images_;
    QString title_;
    QString pendingName_;
    bool canvas_ = false;
    bool editView_ = false;
    bool browserPanel_ = true;
    bool waitImage_ = false;
    QString message_;
};
