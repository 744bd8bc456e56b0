#pragma once

#include <QPoint>
#include <QString>
#include <memory>

// The PDF writer plug-in's one-page measurement sheet, beside the report's own bridge.
// Nothing but PdfGeneratorScript drives it.
namespace VyPdf::PdfGenerator {

class IPdfGenerator {
public:
    virtual ~IPdfGenerator() = default;
    virtual void CreateDocument(const QString& documentName, QPoint headerPosition,
                                QPoint screenshotPosition, int textSize) = 0;
    virtual void SetImageAlbumPath(const QString& albumPath) = 0;
    virtual void StartNewPage(int pageNumber) = 0;
    virtual void InsertMeasurementInformation(const QString& machineName,
                                              const QString& screenshotPath) = 0;
    virtual void FinishCurrentPage() = 0;
    virtual void FinishDocument() = 0;
};

// The plug-in object's sheet methods, arguments in the plug-in's order.
class SheetPlugin {
public:
    virtual ~SheetPlugin() = default;
    virtual void CreateDocument(const QString& name, int headerX, int headerY, int screenshotX,
                                int screenshotY, int textSize) = 0;
    virtual void SetImageAlbumPath(const QString& folder) = 0;
    virtual void StartNewPage(int pageNumber) = 0;
    virtual void InsertMeasurementInformation(const QString& machineName,
                                              const QString& imagePath) = 0;
    virtual void FinishCurrentPage() = 0;
    virtual void FinishDocument() = 0;
};

// Forwards each operation to the plug-in object.
class AndroidPdfGenerator final : public IPdfGenerator {
public:
    explicit AndroidPdfGenerator(std::unique_ptr<SheetPlugin> plugin);
    void CreateDocument(const QString& documentName, QPoint headerPosition,
                        QPoint screenshotPosition, int textSize) override;
    void SetImageAlbumPath(const QString& albumPath) override;
    void StartNewPage(int pageNumber) override;
    void InsertMeasurementInformation(const QString& machineName,
                                      const QString& screenshotPath) override;
    void FinishCurrentPage() override;
    void FinishDocument() override;

private:
    std::unique_ptr<SheetPlugin> plugin_;
};

// A desktop has no sheet plug-in: the document's creation is logged, nothing written.
class DesktopPdfGenerator final : public IPdfGenerator {
public:
    void CreateDocument(const QString& documentName, QPoint headerPosition,
                        QPoint screenshotPosition, int textSize) override;
    void SetImageAlbumPath(const QString&) override {}
    void StartNewPage(int) override {}
    void InsertMeasurementInformation(const QString&, const QString&) override {}
    void FinishCurrentPage() override {}
    void FinishDocument() override {}
};

class PdfGeneratorFactory {
public:
    // Makes the plug-in object where the platform has one; tests install theirs.
    class Plugins {
    public:
        virtual ~Plugins() = default;
        virtual std::unique_ptr<SheetPlugin> Create() = 0;
    };
    // The platform's generator: the plug-in's where there is a plug-in, else the desktop's.
    static std::unique_ptr<IPdfGenerator> CreateGenerator();
    // null: none (a desktop). The statics reset forgets it.
    static void SetPlugins(Plugins* plugins);
};

}  // namespace VyPdf::PdfGenerator
