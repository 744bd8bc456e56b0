/*
 * Builds a one-page PDF from the machine name and result picture, creating the generator on the
 * first GeneratePdf if Start has not run.
 */
#include "report/PdfGeneratorScript.h"

#include "platform/Assets.h"

void PdfGeneratorScript::Start() {
    _pdfGenerator = VyPdf::PdfGenerator::PdfGeneratorFactory::CreateGenerator();
    _pdfGenerator->SetImageAlbumPath(platform::Paths::dataDir() +
                                     QStringLiteral("/../../../../DCIM/Quintor/"));
}

void PdfGeneratorScript::GeneratePdf() {
    if (!_pdfGenerator)
        Start();
    // The machine name becomes the file name: "Pump" gives "Pump.pdf".
    const QString name = MachineName + QStringLiteral(".pdf");
    _pdfGenerator->CreateDocument(name, QPoint(10, 30), QPoint(10, 80), 35);
    _pdfGenerator->StartNewPage(1);
    _pdfGenerator->InsertMeasurementInformation(MachineName, ResultImage);
    _pdfGenerator->FinishCurrentPage();
    _pdfGenerator->FinishDocument();
    outputText = QStringLiteral("Generated ") + name;
}
