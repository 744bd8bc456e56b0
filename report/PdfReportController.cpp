#include "report/PdfReportController.h"

#include <QDir>
#include <QFileInfo>

#include "core/config/BuildConfiguration.h"
#include "core/config/ProductVariant.h"
#include "core/config/ResourceManager.h"
#include "core/model/AppModel.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "report/PdfReport.h"
#include "report/ShareFile.h"
#include "storage/CloudHelpers.h"

PdfReportController::PdfReportController(AppModel* model, platform::ScreenshotToolkit* toolkit)
    : model_(model),
      toolkit_(toolkit),
      _buildConfiguration(ResourceManager().GetOrLoadBuildConfiguration()) {
    _reportProperties = PdfReportProperties::Load(LayoutAssetPath(*_buildConfiguration),
                                                  _buildConfiguration->InfoUrl);
}

PdfReportController::~PdfReportController() = default;

QString PdfReportController::LayoutAssetPath(const Build::Configuration& buildConfiguration) {
    return Build::ProductIdExtensions::IsVaro(buildConfiguration.ProductId)
               ? QStringLiteral("ReportProperties/QuintorPdfReportProperties")
               : QStringLiteral("ReportProperties/TamrikPdfReportProperties");
}

QString PdfReportController::ReportFolder() const {
    if (!ProductVariant::IsZEV())
        return CloudHelpers::DefaultSavePath();
    if (!model_->PdfSearchFolder.isEmpty() && QFileInfo(model_->PdfSearchFolder).isDir())
        return model_->PdfSearchFolder;
    // No folder chosen yet: the one for unspecified measurements, as the save does.
    return model_->CurrentSaveFolder.isEmpty() ? CloudHelpers::DefaultSavePath()
                                               : model_->CurrentSaveFolder;
}

QString PdfReportController::UniqueReportName(const QString& typedName, const QString& folder) {
    const QString pdf = QStringLiteral(".pdf");
    const QString cut = typedName.endsWith(pdf) ? typedName.chopped(pdf.size()) : typedName;
    const QDir dir(folder);
    QString name = cut;
    for (int n = 1; QFileInfo::exists(dir.filePath(name + pdf)); ++n)
        name = QStringLiteral("%1(%2)").arg(cut).arg(n);
    return name + pdf;
}

QString PdfReportController::CreatePdf(const QString& typedName, const Contents& contents) {
    const QString folder = ReportFolder();
    QDir().mkpath(folder);
    const QString fileName = UniqueReportName(typedName, folder);
    if (!platform::Paths::isSafeName(fileName)) {
        platform::Log::warning(lcReport(),
                               QStringLiteral("\"%1\" cannot be a report name").arg(typedName));
        return {};
    }
    const QString outputPath = QDir(folder).filePath(fileName);

    PdfReport report(outputPath, _reportProperties, *_buildConfiguration, toolkit_);
    report.HeaderText = contents.title;
    platform::Preferences& prefs = platform::Preferences::instance();
    prefs.SetString(QStringLiteral("PDFHEADER"), contents.title);
    prefs.Save();
    report.HeaderLogoPath = _logoPath;
    for (qsizetype i = 0; i < contents.infoTexts.size(); ++i)
        report.AddInfoText(int(i), contents.infoTexts[i]);
    for (const QString& image : contents.images)
        report.AddMeasurement(image);
    if (!report.Save())
        return {};

    ShareFile::OpenPDF(outputPath);
    model_->PdfCreated = true;
    reportFileName = typedName;
    ShareFile::CopyFileToPublicStorage(outputPath);
    return outputPath;
}
