/*
 * Passes each call straight on to the plug-in object made in the constructor. Nothing is queued or
 * checked here, so the caller keeps the order: start the document, start a page, draw on it,
 * finish that page, and save after the last one.
 */
#include "report/PdfGenerator.h"

PdfGenerator::PdfGenerator() : _androidPdfGenerator(platform::PdfWriterPlugin::Create()) {}

void PdfGenerator::StartNewDocument(const QString& path, int width, int height) {
    _androidPdfGenerator->StartNewDocument(path, width, height);
}

void PdfGenerator::StartNewPage(int pageNumber) {
    _androidPdfGenerator->StartNewPage(pageNumber);
}

void PdfGenerator::AddText(const QString& textString, int xPos, int yPos, int fontSize, int color) {
    _androidPdfGenerator->AddText(textString, xPos, yPos, fontSize, color);
}

void PdfGenerator::AddPicture(const QString& path, int xPos, int yPos, int maxWidth, int maxHeigt,
                              bool drawFromBottomRight) {
    if (drawFromBottomRight)
        _androidPdfGenerator->AddPictureBottomRight(path, xPos, yPos, maxWidth, maxHeigt);
    else
        _androidPdfGenerator->AddPicture(path, xPos, yPos, maxWidth, maxHeigt);
}

void PdfGenerator::DrawLine(float xStart, float yStart, float xStop, float yStop, int thickness,
                            int color) {
    _androidPdfGenerator->DrawLine(xStart, yStart, xStop, yStop, thickness, color);
}

void PdfGenerator::FinishCurrentPage() {
    _androidPdfGenerator->FinishCurrentPage();
}

// The result goes back untouched, and PdfReport::Save depends on it: the ".meta" list is written
// only after a true.
bool PdfGenerator::SaveDocument() {
    return _androidPdfGenerator->SaveDocument();
}
