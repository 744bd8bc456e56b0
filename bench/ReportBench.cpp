// A report of 20 result pictures through the desktop PDF writer, from construction to the
// saved file and its time list (the packaged pictures already unpacked, as for every
// report after the first). Target: under 1 s.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "core/config/BuildConfiguration.h"
#include "platform/Assets.h"
#include "platform/ScreenshotToolkit.h"
#include "report/PdfReport.h"

namespace {

void BM_TwentyPictureReport(benchmark::State& state) {
    QTemporaryDir data;
    platform::Paths::setDataDir(data.path());
    platform::DesktopScreenshotToolkit toolkit(nullptr);
    Build::Configuration config;
    PdfReportProperties props;
    props.footerText = QStringLiteral("https://shaftalign.org/");
    // Result pictures the size of a phone screen grab.
    QImage picture(1280, 720, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    QStringList images;
    for (int i = 0; i < 20; ++i) {
        images << QDir(data.path()).filePath(QStringLiteral("result%1.jpg").arg(i));
        picture.save(images.last(), "JPG");
    }
    {
        PdfReport warm(QDir(data.path()).filePath(QStringLiteral("warm.pdf")), props, config,
                       &toolkit);
    }
    for (auto _ : state) {
        PdfReport report(QDir(data.path()).filePath(QStringLiteral("R.pdf")), props, config,
                         &toolkit);
        report.HeaderText = QStringLiteral("Alignment report");
        for (int i = 0; i < 5; ++i)
            report.AddInfoText(i, QStringLiteral("row %1").arg(i));
        for (const QString& image : images)
            report.AddMeasurement(image);
        if (!report.Save())
            state.SkipWithError("the report was not written");
    }
}
BENCHMARK(BM_TwentyPictureReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
