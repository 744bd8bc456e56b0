/*
 * Collects a report's texts and images first and draws them all in Save. The constructor makes
 * sure the logo and symbol files are on disk, then opens the document and page 1. The Add methods
 * just fill lists, and Save walks those lists from top to bottom, closing each page with the
 * footer before the next one starts. pageCount_ is the shared state: it is the number of the page
 * being drawn, and the footer prints it. The ".meta" list comes last, once the PDF itself has been
 * saved.
 */
#include "report/PdfReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "core/config/BuildConfiguration.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ScreenshotToolkit.h"
#include "storage/CloudHelpers.h"
#include "storage/TextFiles.h"

namespace {

const QString kExtractedKey = QStringLiteral("EXTRACTEDSTREAMINGASSETS");
// One bit of the integer stored under kExtractedKey; the other bits are left as they are found.
constexpr int kFooterLogoBit = 2;

QString withoutExtension(const QString& fileName) {
    return QFileInfo(fileName).completeBaseName();
}

// The packaged picture of that file name, written as PNG at path by the toolkit.
void unpack(platform::ScreenshotToolkit* toolkit, const QString& fileName, const QString& path) {
    // A missing asset and undecodable bytes both end as a null image, so they share one warning.
    // The caller gets no result and carries on; a picture still missing when it is drawn is
    // skipped by Picture.
    const std::optional<QByteArray> bytes =
        platform::Assets::read(PdfReport::PdfSymbolsAssetPath + u'/' + fileName);
    const QImage image = bytes ? QImage::fromData(*bytes) : QImage();
    if (image.isNull() || !toolkit || !toolkit->SavePng(image, path))
        platform::Log::warning(lcReport(), QStringLiteral("Cannot unpack \"%1\"").arg(fileName));
}

// Asks the reader whether the file looks like a supported image, without decoding the whole
// picture.
bool readablePicture(const QString& path) {
    return !path.isEmpty() && QImageReader(path).canRead();
}

}  // namespace

const QString PdfReport::PdfSymbolsAssetPath = QStringLiteral("PdfReportAssets");

const std::array<QString, PdfReport::kSymbolCount> PdfReport::SymbolFileNames = {
    QStringLiteral("DateTimeSymbol.png"), QStringLiteral("SiteSymbol.png"),
    QStringLiteral("MachineSymbol.png"), QStringLiteral("UserSymbol.png"),
    QStringLiteral("NotesSymbol.png")};

QString PdfReport::PdfSymbolsPath() {
    return platform::Paths::dataFile(QStringLiteral("PdfReportSymbols"));
}

QString PdfReport::FooterLogoName(const Build::Configuration& buildConfig) {
    return Build::ProductIdExtensions::IsVaro(buildConfig.ProductId)
               ? QStringLiteral("logoQuintor.png")
               : QStringLiteral("TAMRIKLogo.png");
}

PdfReport::PdfReport(const QString& outputPath, const PdfReportProperties& properties,
                     const Build::Configuration& buildConfig, platform::ScreenshotToolkit* toolkit)
    : _properties(properties),
      // The writer reads the extracted copy, as every report after the first does.
      _footerLogoPath(platform::Paths::dataFile(FooterLogoName(buildConfig))),
      _outputPath(outputPath) {
    // The files are unpacked before anything is drawn, because Picture leaves out a file it cannot
    // read. _footerLogoPath is already set by the initialiser list.
    UnpackFooterLogo(toolkit);
    UnpackSymbols(toolkit);
    pdfGenerator = std::make_unique<PdfGenerator>();
    pdfGenerator->StartNewDocument(_outputPath, _properties.pageWidth, _properties.pageHeight);
    pageCount_ = 1;
    pdfGenerator->StartNewPage(1);
}

void PdfReport::UnpackFooterLogo(platform::ScreenshotToolkit* toolkit) {
    platform::Preferences& prefs = platform::Preferences::instance();
    const int bits = prefs.GetInt(kExtractedKey, 0);
    // The bit alone is not enough: if the logo file has been deleted since, it is unpacked again.
    if ((bits & kFooterLogoBit) && QFileInfo::exists(_footerLogoPath))
        return;
    platform::Log::info(lcReport(), QStringLiteral("PdfReport constructor unpacking footer logo"));
    unpack(toolkit, QFileInfo(_footerLogoPath).fileName(), _footerLogoPath);
    // The bit is added with OR, so a stored 1 becomes 3 and the other flag survives. It is set
    // even when the unpacking failed; the file check above still causes a new try for the next
    // report.
    prefs.SetInt(kExtractedKey, prefs.GetInt(kExtractedKey, 0) | kFooterLogoBit);
    prefs.Save();
}

void PdfReport::UnpackSymbols(platform::ScreenshotToolkit* toolkit) {
    const QString folder = PdfSymbolsPath();
    QDir().mkpath(folder);
    for (const QString& name : SymbolFileNames) {
        const QString path = QDir(folder).filePath(name);
        // Each symbol is checked by itself, so one deleted file is restored without rewriting the
        // others.
        if (QFileInfo::exists(path))
            continue;
        const QString relative = QStringLiteral("PdfReportSymbols/") + withoutExtension(name);
        unpack(toolkit, name, path);
        platform::Log::info(lcReport(), QStringLiteral("Saving pic to:") + relative);
    }
}

// Rows are drawn in the order they were added, whatever their field numbers; an unknown number is
// noticed only in DrawInfoRows.
void PdfReport::AddInfoText(int fieldNumber, const QString& text) {
    infoTexts_.append({fieldNumber, text});
}

void PdfReport::AddMeasurement(const QString& path) {
    if (!readablePicture(path)) {
        platform::Log::warning(
            lcReport(), QStringLiteral("Report image \"%1\" cannot be read; left out").arg(path));
        return;
    }
    // measurements_ and timeStamps grow together, so entry k of one belongs to entry k of the
    // other. An unreadable image has returned above and enters neither list.
    measurements_.append(path);
    timeStamps.append(CloudHelpers::DateTimeText(QFileInfo(path).lastModified()));
}

void PdfReport::Picture(const QString& path, int x, int y, int maxWidth, int maxHeight,
                        bool fromBottomRight) {
    if (!readablePicture(path)) {
        platform::Log::warning(
            lcReport(),
            QStringLiteral("Report picture \"%1\" cannot be read; not drawn").arg(path));
        return;
    }
    pdfGenerator->AddPicture(path, x, y, maxWidth, maxHeight, fromBottomRight);
}

// DrawMeasurements closes every page except the last, so the EndPage here closes the one still
// open, which is page 1 when there are no images or just one. Saving has to come after it.
bool PdfReport::Save() {
    DrawHeader();
    DrawInfoRows();
    DrawMeasurements();
    EndPage();
    if (!pdfGenerator->SaveDocument()) {
        platform::Log::warning(
            lcReport(), QStringLiteral("The report \"%1\" was not written").arg(_outputPath));
        return false;
    }
    if (!WriteMeta()) {
        // The report goes with its list or not at all.
        QFile::remove(_outputPath);
        return false;
    }
    return true;
}

void PdfReport::DrawHeader() {
    const PdfReportProperties& p = _properties;
    pdfGenerator->AddText(HeaderText, p.headerLeftPositionX, p.headerBottomPositionY,
                          p.headerTextSize, p.headerTextColor.ToInt());
    // The flag makes the writer place the logo by its bottom right corner, which is why the right
    // and bottom positions are passed.
    Picture(HeaderLogoPath, p.headerLogoRightPositionX, p.headerLogoBottomPositionY,
            p.headerLogoWidth, p.headerLogoHeight, true);
    // The line ends as far from the right edge as it starts from the left: with a page width of
    // 600 and a headerLineX of 40 it runs from 40 to 560.
    pdfGenerator->DrawLine(float(p.headerLineX), float(p.headerLineY),
                           float(p.pageWidth - p.headerLineX), float(p.headerLineY),
                           p.headerLineThickness, p.headerLineColor.ToInt());
}

void PdfReport::DrawInfoRows() {
    const PdfReportProperties& p = _properties;
    for (qsizetype k = 0; k < infoTexts_.size(); ++k) {
        const auto& [field, text] = infoTexts_[k];
        // The step follows the place in the list, not the field number: with a line space of 20
        // the third row is drawn 40 below the first.
        const int step = int(k) * p.InfoTextLineSpace;
        // The range check guards the array access. A number outside 0 to 4 costs the row its
        // symbol, but its text is still drawn.
        if (field >= 0 && field < kSymbolCount)
            Picture(QDir(PdfSymbolsPath()).filePath(SymbolFileNames[size_t(field)]),
                    p.InfoTextSymbolPositionX, p.InfoTextSymbolPositionY + step, p.InfoSymbolSize,
                    p.InfoSymbolSize);
        else
            platform::Log::warning(lcReport(),
                                   QStringLiteral("No symbol for information row %1").arg(field));
        pdfGenerator->AddText(text, p.InfoTextDataPositionX, p.InfoTextDataPositionY + step,
                              p.InfoTextSize, p.InfoTextColor.ToInt());
    }
}

// n counts images from 1, and an even n opens a new page. Five images give image 1 on page 1,
// images 2 and 3 on page 2, and images 4 and 5 on page 3.
void PdfReport::DrawMeasurements() {
    const PdfReportProperties& p = _properties;
    int y = p.measurementPositionY1;
    int n = 1;
    for (const QString& path : measurements_) {
        const bool even = n % 2 == 0;
        if (even) {
            // The old page is finished before the count goes up, because EndPage prints pageCount_
            // as the number of the page it closes.
            EndPage();
            ++pageCount_;
            pdfGenerator->StartNewPage(pageCount_);
            y = p.measurementPositionY2;
        }
        pdfGenerator->AddText(QFileInfo(path).fileName(), p.measurementPositionX, y,
                              p.measurementTextSize, p.measurementTextColor.ToInt());
        y += p.measurementText2ImageOffset;
        Picture(path, p.measurementPositionX, y, p.measurementImageMaxWidth,
                p.measurementImageMaxHeight);
        // Sets the place for the odd image that follows on the same page. After an odd image y
        // needs no reset, as the next image starts a page and sets its own.
        if (even)
            y = p.measurementPositionY3;
        ++n;
    }
}

// Draws the footer on the current page and finishes it, so nothing more can be drawn there
// afterwards.
void PdfReport::EndPage() {
    const PdfReportProperties& p = _properties;
    pdfGenerator->DrawLine(float(p.footerLineX), float(p.footerLineY),
                           float(p.pageWidth - p.footerLineX), float(p.footerLineY),
                           p.footerLineThickness, p.footerLineColor.ToInt());
    pdfGenerator->AddText(p.footerText, p.footerTextPositionX, p.footerTextPositionY,
                          p.footerTextSize, p.footerTextColor.ToInt());
    Picture(_footerLogoPath, p.footerLogoPositionX, p.footerLogoPositionY, p.footerLogoWidth,
            p.footerLogoHeight);
    pdfGenerator->AddText(QString::number(pageCount_), p.FooterPageCountPosX(),
                          p.footerPageCountPosY, p.footerTextSize, p.footerTextColor.ToInt());
    pdfGenerator->FinishCurrentPage();
}

// The list has one time per embedded image, in the order the images are drawn.
bool PdfReport::WriteMeta() const {
    const QString path = _outputPath + QStringLiteral(".meta");
    QString error;
    if (!storage::WriteLines(path, timeStamps, &error)) {
        platform::Log::warning(lcReport(),
                               QStringLiteral("Cannot write \"%1\": %2").arg(path, error));
        return false;
    }
    return true;
}
