/*
 * Drives the PDF script through Start and GeneratePdf and checks what it asks of the sheet plugin.
 * A recording factory registers itself globally, and the sheets it creates append their calls as
 * text to the factory's one list, so a single comparison covers names, arguments and order. The
 * second test registers no factory and checks the log line and the status text instead.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "report/PdfGeneratorScript.h"

namespace {

using namespace VyPdf::PdfGenerator;

// Stays registered for its own lifetime and clears the registration at the end, so a later test
// starts without a plugin.
class RecordingSheets : public PdfGeneratorFactory::Plugins {
public:
    RecordingSheets() { PdfGeneratorFactory::SetPlugins(this); }
    ~RecordingSheets() override { PdfGeneratorFactory::SetPlugins(nullptr); }

    // The sheet keeps a reference to the list, so this factory has to outlive the sheets it hands
    // out.
    std::unique_ptr<SheetPlugin> Create() override { return std::make_unique<Sheet>(calls); }

    QStringList calls;

private:
    class Sheet : public SheetPlugin {
    public:
        explicit Sheet(QStringList& calls) : c(calls) {}
        void CreateDocument(const QString& n, int hx, int hy, int sx, int sy, int size) override {
            c << QStringLiteral("CreateDocument(%1,%2,%3,%4,%5,%6)")
                     .arg(n)
                     .arg(hx)
                     .arg(hy)
                     .arg(sx)
                     .arg(sy)
                     .arg(size);
        }
        void SetImageAlbumPath(const QString& f) override { c << "SetImageAlbumPath(" + f + ")"; }
        void StartNewPage(int n) override { c << QStringLiteral("StartNewPage(%1)").arg(n); }
        void InsertMeasurementInformation(const QString& m, const QString& p) override {
            c << "InsertMeasurementInformation(" + m + "," + p + ")";
        }
        void FinishCurrentPage() override { c << "FinishCurrentPage()"; }
        void FinishDocument() override { c << "FinishDocument()"; }

    private:
        QStringList& c;
    };
};

TEST(PdfGeneratorScriptTest, TheSheetIsMadeInThePluginsOrderWithItsFixedGeometry) {
    platform::Paths::setDataDir("/data/app/files");
    RecordingSheets sheets;
    PdfGeneratorScript script;
    script.Start();
    script.MachineName = "P-101";
    script.ResultImage = "/data/app/files/Run.jpg";
    script.GeneratePdf();
    // The album path is compared unresolved: the data folder is three levels deep here, and the
    // four steps up stay in the text as written.
    EXPECT_EQ(sheets.calls,
              (QStringList{"SetImageAlbumPath(/data/app/files/../../../../DCIM/Quintor/)",
                           "CreateDocument(P-101.pdf,10,30,10,80,35)", "StartNewPage(1)",
                           "InsertMeasurementInformation(P-101,/data/app/files/Run.jpg)",
                           "FinishCurrentPage()", "FinishDocument()"}));
    EXPECT_EQ(script.outputText, "Generated P-101.pdf");
}

TEST(PdfGeneratorScriptTest, ADesktopOnlyLogsTheDocument) {
    platform::LogCapture log;
    PdfGeneratorScript script;
    script.Start();
    script.MachineName = "P-7";
    script.GeneratePdf();
    EXPECT_EQ(log.lines(), QStringList{"Creating PDF: P-7.pdf"});
    EXPECT_EQ(script.outputText, "Generated P-7.pdf");
}

}  // namespace
