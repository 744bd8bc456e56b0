/*
 * Supplies the writer for the measurement sheet: one that passes each operation straight to a
 * plug-in object, or a desktop one that only logs the document's creation. The choice is made on
 * each CreateGenerator() call from the installed Plugins pointer, which starts as null.
 */
#include "report/IPdfGenerator.h"

#include "platform/Log.h"
#include "platform/StaticValue.h"

namespace VyPdf::PdfGenerator {

namespace {

PdfGeneratorFactory::Plugins*& plugins() {
    static platform::StaticValue<PdfGeneratorFactory::Plugins*> value;
    return value.value;
}

}  // namespace

// Takes ownership of the plug-in object. It must not be null, because each operation uses it
// unchecked.
AndroidPdfGenerator::AndroidPdfGenerator(std::unique_ptr<SheetPlugin> plugin)
    : plugin_(std::move(plugin)) {}

void AndroidPdfGenerator::CreateDocument(const QString& documentName, QPoint headerPosition,
                                         QPoint screenshotPosition, int textSize) {
    // The points are flattened, header first: (10, 20) and (30, 40) arrive as 10, 20, 30, 40, then
    // the text size.
    plugin_->CreateDocument(documentName, headerPosition.x(), headerPosition.y(),
                            screenshotPosition.x(), screenshotPosition.y(), textSize);
}

void AndroidPdfGenerator::SetImageAlbumPath(const QString& albumPath) {
    plugin_->SetImageAlbumPath(albumPath);
}

void AndroidPdfGenerator::StartNewPage(int pageNumber) {
    plugin_->StartNewPage(pageNumber);
}

void AndroidPdfGenerator::InsertMeasurementInformation(const QString& machineName,
                                                       const QString& screenshotPath) {
    plugin_->InsertMeasurementInformation(machineName, screenshotPath);
}

void AndroidPdfGenerator::FinishCurrentPage() {
    plugin_->FinishCurrentPage();
}

void AndroidPdfGenerator::FinishDocument() {
    plugin_->FinishDocument();
}

void DesktopPdfGenerator::CreateDocument(const QString& documentName, QPoint, QPoint, int) {
    platform::Log::info(lcReport(), QStringLiteral("Creating PDF: ") + documentName);
}

std::unique_ptr<IPdfGenerator> PdfGeneratorFactory::CreateGenerator() {
    if (plugins())
        return std::make_unique<AndroidPdfGenerator>(plugins()->Create());
    return std::make_unique<DesktopPdfGenerator>();
}

// The pointer is borrowed and must stay valid while installed. Generators already made own their
// plug-in object and keep using it.
void PdfGeneratorFactory::SetPlugins(Plugins* p) {
    plugins() = p;
}

}  // namespace VyPdf::PdfGenerator
