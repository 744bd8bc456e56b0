#pragma once

#include <QString>
#include <memory>

#include "platform/PdfWriterPlugin.h"

// The bridge to the PDF writer plug-in: one plug-in object per bridge, and so per report,
// each operation forwarded to the plug-in method of the same name with its arguments
// unchanged.
class PdfGenerator {
public:
    PdfGenerator();

    void StartNewDocument(const QString& path, int width, int height);
    void StartNewPage(int pageNumber);
    void AddText(const QString& textString, int xPos, int yPos, int fontSize, int color);
    // The flag only picks the plug-in method: AddPictureBottomRight when it is set.
    void AddPicture(const QString& path, int xPos, int yPos, int maxWidth, int maxHeigt,
                    bool drawFromBottomRight);
    void DrawLine(float xStart, float yStart, float xStop, float yStop, int thickness, int color);
    void FinishCurrentPage();
    // False when the plug-in could not write the file.
    bool SaveDocument();

private:
    std::unique_ptr<platform::PdfWriterPlugin> _androidPdfGenerator;
};
