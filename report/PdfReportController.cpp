/*
 * Runs the report screen: it lists the images and reports on disk, lets the user tick images and
 * edit the title and rows, and turns them into a PDF. Entering the screen resets its panels and
 * reloads its content from preferences, model and folders. A save goes from the keyboard prompt to
 * savePdf, which checks the name, then to a routine that waits briefly and calls CreatePdf.
 * waitImage_ is held from the accepted name until the routine ends and keeps a second save from
 * starting. The archive uses getSortedFiles too, so both lists share one search and order.
 */
#include "report/PdfReportController.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

#include "core/config/BuildConfiguration.h"
#include "core/config/ProductVariant.h"
#include "core/config/ResourceManager.h"
#include "core/dispatch/Context.h"
#include "core/formats/Formats.h"
#include "core/model/AppModel.h"
#include "core/ports/ICloudSession.h"
#include "platform/Assets.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "report/NamePrompt.h"
#include "report/PdfReport.h"
#include "report/ShareFile.h"
#include "storage/CloudHelpers.h"
#include "view/QmlFile.h"
#include "view/settings/SettingsButtonRequests.h"

namespace {

const QString kHeaderKey = QStringLiteral("PDFHEADER");
const QString kDefaultTitle = QStringLiteral("Alignment report");

// The logos the report unpacks into the folders it lists.
const QStringList kLogoFiles = {
    QStringLiteral("logoQuintor.png"), QStringLiteral("QuintorLogoSimple.png"),
    QStringLiteral("TAMRIKSymbol.png"), QStringLiteral("TAMRIKLogo.png")};

QFileInfoList filesIn(const QString& folder) {
    return QDir(folder).entryInfoList(QDir::Files, QDir::Name);
}

// Goes exactly one level down: for folder F it returns F/A/x.jpg, but neither F/y.jpg nor
// F/A/B/z.jpg.
QFileInfoList filesInSubfolders(const QString& folder) {
    QFileInfoList files;
    for (const QFileInfo& sub :
         QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        files << filesIn(sub.filePath());
    return files;
}

}  // namespace

// The initialiser of logo_ dereferences _buildConfiguration, so _buildConfiguration must stay
// declared before logo_ in the class; members are initialised in declaration order.
PdfReportController::PdfReportController(Parts parts, QObject* parent)
    : QObject(parent),
      parts_(parts),
      _buildConfiguration(ResourceManager().GetOrLoadBuildConfiguration()),
      logo_(*_buildConfiguration, parts.toolkit),
      viewer_(parts.settings),
      archive_(parts.model, parts.session),
      photo_(parts.model, parts.camera, parts.keyboard),
      importer_(parts.model) {
    _reportProperties = PdfReportProperties::Load(LayoutAssetPath(*_buildConfiguration),
                                                  _buildConfiguration->InfoUrl);
    connect(&images_, &ReportFileRows::checkedChanged, this, &PdfReportController::changed);
    // Closing the importer reloads the whole content, so title and information rows go back to
    // their starting values here.
    connect(&importer_, &ImageImporter::Closed, this, &PdfReportController::SetupScrollContent);
    // A new photo joins the list at once; the information rows keep what was typed.
    connect(&photo_, &PhotoCaptureController::PhotoSaved, this, [this] {
        addMeasurements();
        Q_EMIT changed();
    });
}

PdfReportController::PdfReportController(AppModel* model, platform::ScreenshotToolkit* toolkit)
    : PdfReportController(Parts{model, toolkit}) {}

// Takes back the hide request in case the screen is destroyed without having passed through
// Exiting.
PdfReportController::~PdfReportController() {
    if (parts_.settings)
        parts_.settings->HideSettingsButton(this, false);
}

void PdfReportController::Register(ViewControllers::ScreenTable& table, bool withPanel) {
    table.Add(Row(QStringLiteral("PdfReport"), IGUIScenes::Scene::PdfReport, {},
                  withPanel ? Panel() : ViewControllers::ScreenPanel()));
}

ViewControllers::ScreenPanel PdfReportController::Panel() {
    return ViewControllers::ScreenPanel::Of(
        this, QmlFile(QStringLiteral("ShaftAlign.Report"), QStringLiteral("PdfReportPanel.qml")),
        "canvas");
}

QString PdfReportController::LayoutAssetPath(const Build::Configuration& buildConfiguration) {
    return Build::ProductIdExtensions::IsVaro(buildConfiguration.ProductId)
               ? QStringLiteral("ReportProperties/QuintorPdfReportProperties")
               : QStringLiteral("ReportProperties/TamrikPdfReportProperties");
}

// Entering puts the screen into its starting state before canvas_ shows it. The hide request made
// there is matched by its withdrawal on Exiting. Other states change nothing but still send the
// signal.
void PdfReportController::OnSceneStateChanged() {
    const SceneState state = GetScene()->GetSceneState();
    if (state == SceneState::Entering) {
        editView_ = false;
        browserPanel_ = true;
        archive_.Hide();
        message_.clear();
        SetupScrollContent();
        canvas_ = true;
        if (parts_.settings)
            parts_.settings->HideSettingsButton(this, true);
    } else if (state == SceneState::Exiting) {
        canvas_ = false;
        if (parts_.settings)
            parts_.settings->HideSettingsButton(this, false);
    }
    Q_EMIT changed();
}

bool PdfReportController::typeIcons() const {
    return ProductVariant::IsZEV();
}

bool PdfReportController::importIrButton() const {
    return ProductVariant::IsZEV() && parts_.thermalCamera && parts_.thermalCamera->IsLaunchable();
}

void PdfReportController::setTitle(const QString& title) {
    if (title_ == title)
        return;
    title_ = title;
    Q_EMIT changed();
}

// Outside the ZEV variant only the default folder is read. In it, an existing PdfSearchFolder
// replaces all other places; without one, the default folder is joined by the machine subfolders
// and, for a logged-in user, the user subfolders. Files of every kind are returned, so callers
// filter by name.
QStringList PdfReportController::getSortedFiles(const AppModel& model,
                                                const ICloudSession* session) {
    const bool zev = ProductVariant::IsZEV();
    QFileInfoList files;
    if (zev && !model.PdfSearchFolder.isEmpty() && QFileInfo(model.PdfSearchFolder).isDir()) {
        files = filesIn(model.PdfSearchFolder);
    } else {
        files = filesIn(CloudHelpers::DefaultSavePath());
        if (zev) {
            files << filesInSubfolders(CloudHelpers::MachineSavePath());
            if (session && session->IsUserLogged())
                files << filesInSubfolders(CloudHelpers::UserSavePath());
        }
    }
    // Newest first. The sort is stable, so files with equal times keep the order in which the
    // folders were read, by name within each folder.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList paths;
    for (const QFileInfo& file : files)
        paths << file.absoluteFilePath();
    return paths;
}

// The endings are matched case-sensitively, so "a.JPG" and "a.jpeg" are not offered. The logo
// files are excluded by exact name, since they can lie in the same folders as the measurements.
bool PdfReportController::IsOfferedImage(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (kLogoFiles.contains(name))
        return false;
    return name.endsWith(QLatin1String(".jpg")) || name.endsWith(QLatin1String(".png"));
}

QString PdfReportController::getMeasurementSprite(const QString& fileName) {
    // Swaps the last three characters: "a.jpg" gives "a.txt". This relies on a three-letter
    // extension, which IsOfferedImage has ensured for the paths addMeasurements passes.
    const QString sidecar = fileName.chopped(3) + QStringLiteral("txt");
    if (QFileInfo::exists(sidecar)) {
        QFile file(sidecar);
        QString error;
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&file);
            QString line;
            bool typed = false;
            // Stops at the first type line and leaves it in line for the tests below; when the
            // file has none, typed stays false.
            while (!typed && in.readLineInto(&line))
                typed = line.contains(QLatin1String("Measurement type:"));
            if (typed && line.contains(QLatin1String("Horizontal")))
                return QStringLiteral("HorizontalImage");
            if (typed && line.contains(QLatin1String("Vertical")))
                return QStringLiteral("VerticalImage");
            if (typed && line.contains(QLatin1String("Softfoot")))
                return QStringLiteral("SoftFootImage");
            if (!typed)
                error = QStringLiteral("no \"Measurement type:\" line in ") + sidecar;
        } else {
            error = file.errorString();
        }
        // A missing sidecar is normal for a plain photo and is not logged. A type line with some
        // other type also goes on quietly to the choice by file name.
        if (!error.isEmpty())
            platform::Log::warning(lcReport(), QStringLiteral("open file failed ") + error);
    }
    return fileName.contains(QLatin1String("flir_")) ? QStringLiteral("ThermalPhotoImage")
                                                     : QStringLiteral("PhotoImage");
}

void PdfReportController::addMeasurements() {
    images_.Clear();
    const bool icons = typeIcons();
    for (const QString& path : getSortedFiles(*parts_.model, parts_.session)) {
        if (!IsOfferedImage(path))
            continue;
        const QString name = QFileInfo(path).fileName();
        // Cuts at the last dot, so "a.b.jpg" is shown as "a.b".
        images_.Add(path, name.left(name.lastIndexOf(u'.')),
                    icons ? getMeasurementSprite(path) : QString());
    }
}

// Overwrites the title and all five rows, so unsaved typing is lost; callers that must keep it use
// addMeasurements alone. The row order is that of the PdfReport symbols: date, site, machine,
// operator, note.
void PdfReportController::SetupScrollContent() {
    title_ = platform::Preferences::instance().GetString(kHeaderKey, kDefaultTitle);
    const QString machine = parts_.model->CurrentMachineName;
    infoRows_.Reset({QDate::currentDate().toString(Formats::DateFormat()), QString(), machine,
                     QString(), QString()});
    addMeasurements();
    logo_.SetupLogos();
    Q_EMIT changed();
}

// browserPanel_ and the archive panel are switched as opposites here and in the exit handler, so
// one replaces the other.
void PdfReportController::OnArchiveButtonClicked() {
    browserPanel_ = false;
    archive_.Show();
    Q_EMIT changed();
}

void PdfReportController::OnExitArchiveButtonClicked() {
    browserPanel_ = true;
    archive_.Hide();
    Q_EMIT changed();
}

// Refreshes images and logos but not the title or rows, unlike the way back, which goes through
// SetupScrollContent.
void PdfReportController::OnEditModeButtonClicked() {
    editView_ = true;
    addMeasurements();
    logo_.SetupLogos();
    Q_EMIT changed();
}

void PdfReportController::OnReturnFromEditModeButtonClicked() {
    editView_ = false;
    SetupScrollContent();
}

void PdfReportController::RemoveSelctedMeasurements() {
    for (const QString& path : images_.CheckedPathsReversed()) {
        const QFileInfo image(path);
        if (!image.exists())
            platform::Log::info(lcReport(), QStringLiteral("yrp- file: '") + path +
                                                QStringLiteral("' doesn't exist!"));
        else
            QFile::remove(path);
        // The text record goes with its image, "a.jpg" taking "a.txt" from the same folder, and is
        // removed even when the image itself is already gone.
        const QString record =
            image.dir().filePath(image.completeBaseName() + QStringLiteral(".txt"));
        if (QFileInfo::exists(record))
            QFile::remove(record);
    }
    // Reads the folders again, so the deleted images leave the list, and keeps the screen in edit
    // mode.
    OnEditModeButtonClicked();
}

// A desktop grants the storage permissions the importer needs.
void PdfReportController::OnImportIrButtonPressed() {
    importer_.Show();
}

void PdfReportController::OnBackButtonPressed() {
    Context::DoAction(Actions::ID::NavigateFromPdfCreator);
}

void PdfReportController::OpenViewer(int row) {
    const QString path = images_.path(row);
    if (!path.isEmpty())
        viewer_.openViewer(path);
}

void PdfReportController::Tell(const QString& text) {
    message_ = text;
    platform::Log::warning(lcReport(), text);
    Q_EMIT changed();
}

void PdfReportController::OnSaveButtonPressed() {
    if (waitImage_)
        return;
    message_.clear();
    Q_EMIT changed();
    // The last accepted name is proposed again. With no keyboard, AskName returns at once and
    // nothing is saved.
    AskName(parts_.keyboard, reportFileName, this, &PdfReportController::savePdf);
}

void PdfReportController::savePdf(const std::optional<QString>& fileName) {
    // No text, or a text containing "Cancelled", ends the save silently. The flag is tested again
    // because a report may have begun while the prompt was open.
    if (!fileName || fileName->contains(QLatin1String("Cancelled")) || waitImage_)
        return;
    const QString pdf = QStringLiteral(".pdf");
    // The checks run on the name without its ending, so a bare ".pdf" counts as empty and is
    // refused.
    const QString cut = fileName->endsWith(pdf) ? fileName->chopped(pdf.size()) : *fileName;
    if (cut.trimmed().isEmpty()) {
        Tell(QStringLiteral("A report needs a name"));
        return;
    }
    if (!platform::Paths::isSafeName(cut)) {
        Tell(QStringLiteral("\"%1\" cannot be a report name").arg(*fileName));
        return;
    }
    reportFileName = *fileName;
    // Carries the name across the routine's wait; the routine reads it from here when it resumes.
    pendingName_ = *fileName;
    message_.clear();
    // Set before the routine starts, so the busy image can appear during the wait and further
    // saves are turned away.
    waitImage_ = true;
    Q_EMIT changed();
    platform::FrameLoop::instance().start(CreatePdfRoutine(this), this);
}

platform::Routine PdfReportController::CreatePdfRoutine(PdfReportController* self) {
    // The busy image is drawn before the report blocks the main thread.
    co_await platform::seconds(0.2);
    // The contents are gathered after the wait, so the report shows the title, rows and ticks as
    // they are at that moment.
    Contents contents;
    contents.title = self->title_;
    contents.infoTexts = self->infoRows_.Texts();
    contents.images = self->images_.CheckedPathsReversed();
    const QString made = self->CreatePdf(self->pendingName_, contents);
    // Cleared on success and failure alike; otherwise no later save could start.
    self->waitImage_ = false;
    if (made.isEmpty())
        self->Tell(
            QStringLiteral("The report \"%1\" could not be written").arg(self->pendingName_));
    Q_EMIT self->changed();
}

// In the ZEV variant an existing PdfSearchFolder wins, then the model's current save folder, then
// the default one; the other variants go straight to the default.
QString PdfReportController::ReportFolderOf(const AppModel& model) {
    if (!ProductVariant::IsZEV())
        return CloudHelpers::DefaultSavePath();
    if (!model.PdfSearchFolder.isEmpty() && QFileInfo(model.PdfSearchFolder).isDir())
        return model.PdfSearchFolder;
    // No folder chosen yet: the one for unspecified measurements, as the save does.
    return model.CurrentSaveFolder.isEmpty() ? CloudHelpers::DefaultSavePath()
                                             : model.CurrentSaveFolder;
}

// Counts up until no file has the name. If "Pump.pdf" and "Pump(1).pdf" exist, typing "Pump" or
// "Pump.pdf" gives "Pump(2).pdf", so an existing report is not overwritten.
QString PdfReportController::UniqueReportName(const QString& typedName, const QString& folder) {
    const QString pdf = QStringLiteral(".pdf");
    const QString cut = typedName.endsWith(pdf) ? typedName.chopped(pdf.size()) : typedName;
    const QDir dir(folder);
    QString name = cut;
    for (int n = 1; QFileInfo::exists(dir.filePath(name + pdf)); ++n)
        name = QStringLiteral("%1(%2)").arg(cut).arg(n);
    return name + pdf;
}

// Returns the path written, or an empty string on failure, which the routine turns into a message.
// The folder is made first, because the name search and the writer both work inside it.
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

    PdfReport report(outputPath, _reportProperties, *_buildConfiguration, parts_.toolkit);
    report.HeaderText = contents.title;
    platform::Preferences& prefs = platform::Preferences::instance();
    // The title is stored before the report is saved, so SetupScrollContent brings it back even
    // when writing fails.
    prefs.SetString(kHeaderKey, contents.title);
    prefs.Save();
    report.HeaderLogoPath = logo_.LogoPath();
    // The row index serves as the field number and so picks the symbol: row 2, the machine, gets
    // the machine symbol.
    for (qsizetype i = 0; i < contents.infoTexts.size(); ++i)
        report.AddInfoText(int(i), contents.infoTexts[i]);
    for (const QString& image : contents.images)
        report.AddMeasurement(image);
    // Returning here keeps a failed report from being opened, copied to public storage or marked
    // in the model as created.
    if (!report.Save())
        return {};

    ShareFile::OpenPDF(outputPath);
    parts_.model->PdfCreated = true;
    reportFileName = typedName;
    ShareFile::CopyFileToPublicStorage(outputPath);
    return outputPath;
}
