#pragma once

#include <QString>
#include <memory>

#include "report/IPdfGenerator.h"

// The one-page measurement sheet through the second bridge. No screen has its control and
// nothing names its machine or picture yet.
class PdfGeneratorScript {
public:
    // The first frame: a generator from the factory, with the album folder beside the
    // platform's pictures.
    void Start();
    void GeneratePdf();

    QString MachineName;
    QString ResultImage;
    QString outputText;

private:
    std::unique_ptr<VyPdf::PdfGenerator::IPdfGenerator> _pdfGenerator;
};
