#pragma once

#include <QByteArray>
#include <QString>

// An 8-bit RGBA colour of the report layout.
struct Color32 {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 255;

    // What the PDF writer takes: 0x00RRGGBB, alpha dropped.
    int ToInt() const { return (r & 0xFF) * 65536 + (g & 0xFF) * 256 + (b & 0xFF); }
};

// The report's page layout, in points with the origin at the page's top-left corner. A packaged
// layout asset (a JSON object, colours as {"r", "g", "b", "a"}) overrides any of these defaults.
struct PdfReportProperties {
    int pageWidth = 595;
    int pageHeight = 842;
    int headerLeftPositionX = 50;
    int headerBottomPositionY = 112;
    int headerTextSize = 24;
    Color32 headerTextColor{0, 0, 0, 255};
    int headerLineX = 50;
    int headerLineY = 120;
    int headerLineThickness = 3;
    int headerLogoRightPositionX = 542;
    int headerLogoBottomPositionY = 112;
    int headerLogoWidth = 145;
    int headerLogoHeight = 50;
    int InfoTextSymbolPositionX = 50;
    int InfoTextSymbolPositionY = 162;
    int InfoSymbolSize = 25;
    int InfoTextDataPositionX = 110;
    int InfoTextDataPositionY = 180;
    int InfoTextLineSpace = 30;
    int InfoTextSize = 18;
    Color32 InfoTextColor{0, 0, 0, 255};
    int measurementPositionX = 50;
    int measurementPositionY1 = 370;
    int measurementPositionY2 = 70;
    int measurementPositionY3 = 440;
    int measurementImageMaxHeight = 290;
    int measurementImageMaxWidth = 495;
    int measurementText2ImageOffset = 15;
    int measurementTextSize = 18;
    Color32 measurementTextColor{0, 0, 0, 255};
    int footerTextPositionX = 50;
    int footerTextPositionY = 795;
    int footerTextSize = 12;
    Color32 footerTextColor{0, 0, 0, 255};
    int footerLogoPositionX = 471;
    QString footerText;
    Color32 headerLineColor{236, 102, 8, 255};
    Color32 footerLineColor{236, 102, 8, 255};
    int footerLogoPositionY = 782;
    int footerLogoWidth = 138;
    int footerLogoHeight = 16;
    int footerPageCountPosY = 795;
    int footerLineX = 50;
    int footerLineY = 775;
    int footerLineThickness = 3;

    // The page number's x: half the page width less half the footer text size, on integers.
    int FooterPageCountPosX() const { return pageWidth / 2 - footerTextSize / 2; }

    // The layout from a JSON object: absent fields keep their defaults, and so does a field of
    // the wrong type (logged); footerText defaults to the given text. All defaults, logged,
    // when the text is no JSON object.
    static PdfReportProperties FromJson(const QByteArray& json, const QString& defaultFooterText);
    // The packaged layout asset ("ReportProperties/TamrikPdfReportProperties"); all defaults,
    // logged, when it is missing.
    static PdfReportProperties Load(const QString& assetPath, const QString& defaultFooterText);
};
