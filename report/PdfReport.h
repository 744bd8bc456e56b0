#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <utility>

#include "report/PdfGenerator.h"
#include "report/PdfReportProperties.h"

namespace Build {
class Configuration;
}
namespace platform {
class ScreenshotToolkit;
}

// One PDF report laid out through the writer bridge: page 1 carries the title, the header
// logo, the information rows and the first image, every later page two images, and each
// page a footer with its number. Saving also writes the report's ".meta" list, the
// embedded images' times, next to it (X.pdf gets X.pdf.meta). A report is used once.
class PdfReport {
public:
    // Unpacks the footer logo and the information symbols into the data folder where they
    // are missing (through the gallery toolkit's PNG save), makes the writer and starts the
    // document and page 1. toolkit must outlive the construction.
    PdfReport(const QString& outputPath, const PdfReportProperties& properties,
              const Build::Configuration& buildConfig, platform::ScreenshotToolkit* toolkit);

    QString HeaderText;
    QString HeaderLogoPath;

    // fieldNumber 0 to 4 picks the row's symbol (date, site, machine, operator, note).
    void AddInfoText(int fieldNumber, const QString& text);
    // An image and, at once, its last-write time; a missing or unreadable picture is logged
    // and left out.
    void AddMeasurement(const QString& path);
    // Draws everything, saves the document and writes the ".meta" list. False when the
    // report could not be written; then neither file is left at its path.
    bool Save();

    static constexpr int kSymbolCount = 5;
    static const QString PdfSymbolsAssetPath;  // "PdfReportAssets"
    static QString PdfSymbolsPath();           // "PdfReportSymbols" in the data folder
    static const std::array<QString, kSymbolCount> SymbolFileNames;
    // The footer logo's file name of the edition.
    static QString FooterLogoName(const Build::Configuration& buildConfig);

    const QList<std::pair<int, QString>>& InfoTexts() const { return infoTexts_; }
    const QStringList& Measurements() const { return measurements_; }
    int pageCount() const { return pageCount_; }

private:
    void UnpackFooterLogo(platform::ScreenshotToolkit* toolkit);
    void UnpackSymbols(platform::ScreenshotToolkit* toolkit);
    void DrawHeader();
    void DrawInfoRows();
    void DrawMeasurements();
    void EndPage();
    // A picture that cannot be read is logged and not handed to the writer.
    void Picture(const QString& path, int x, int y, int maxWidth, int maxHeight,
                 bool fromBottomRight = false);
    bool WriteMeta() const;

    PdfReportProperties _properties;
    QList<std::pair<int, QString>> infoTexts_;
    QStringList measurements_;
    QStringList timeStamps;
    int pageCount_ = 0;
    std::unique_ptr<PdfGenerator> pdfGenerator;
    QString _footerLogoPath;
    QString _outputPath;
};
