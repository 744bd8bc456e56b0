#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "report/PdfReportProperties.h"
#include "view/SceneOwner.h"
#include "view/scenes/WorkflowScenes.h"

class AppModel;
namespace Build {
class Configuration;
}
namespace platform {
class ScreenshotToolkit;
}

// The PDF report screen, shared by both workflows (the vertical orchestrator keeps the scene it is
// given back). It makes the reports: the screen gathers the user's choices, and CreatePdf writes,
// opens and publishes the report.
class PdfReportController : public SceneOwner<::PdfReportScene> {
public:
    // What the screen hands to a new report.
    struct Contents {
        QString title;
        // The information rows in field order (date, site, machine, operator, note).
        QStringList infoTexts;
        // Full paths of the ticked images, oldest first.
        QStringList images;
    };

    // Loads the build configuration and the edition's layout asset. model and toolkit (the
    // gallery toolkit's PNG save unpacks the report's pictures) must outlive this.
    PdfReportController(AppModel* model, platform::ScreenshotToolkit* toolkit);
    ~PdfReportController() override;

    // The report is a screen of either workflow's table.
    void Register(ViewControllers::ScreenTable& table) {
        table.Add(Row(QStringLiteral("PdfReport"), IGUIScenes::Scene::PdfReport));
    }

    // Writes the report named by the typed text into the report folder, stores the title
    // under "PDFHEADER", opens the report, marks the model's PdfCreated and copies the report
    // to public storage. The report's path, or empty (logged) when the name is refused or the
    // report could not be written.
    QString CreatePdf(const QString& typedName, const Contents& contents);

    // The folder a report goes to: in the horizontal product the model's search folder when
    // it names an existing folder, else its current save folder; in the vertical product the
    // folder for unspecified measurements.
    QString ReportFolder() const;
    // The typed name without a trailing ".pdf", made unique in the folder, with ".pdf".
    static QString UniqueReportName(const QString& typedName, const QString& folder);

    // The layout asset of an edition.
    static QString LayoutAssetPath(const Build::Configuration& buildConfiguration);

    QString reportFileName = QStringLiteral("AlignmentReport.pdf");

private:
    AppModel* model_;
    platform::ScreenshotToolkit* toolkit_;
    // The header logo in use; empty until one is chosen.
    QString _logoPath;
    PdfReportProperties _reportProperties;
    std::shared_ptr<Build::Configuration> _buildConfiguration;
};
