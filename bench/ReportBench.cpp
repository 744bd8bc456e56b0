// A report of 20 pictures through the desktop PDF writer, from construction to the saved
// file and its time list (the packaged pictures already unpacked, as for every report after
// the first): result pictures the size of a phone's screen, and 12-megapixel photos.
// Targets: under 1 s each, and the photos' report under 5 MB.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "core/config/BuildConfiguration.h"
#include "platform/Assets.h"
#include "platform/ScreenshotToolkit.h"
#include "report/PdfReport.h"

namespace {

void TwentyPictureReport(benchmark::State& state, QSize size) {
    QTemporaryDir data;
    platform::Paths::setDataDir(data.path());
    platform::DesktopScreenshotToolkit toolkit(nullptr);
    Build::Configuration config;
    PdfReportProperties props;
    props.footerText = QStringLiteral("https://shaftalign.org/");
    QImage picture(size, QImage::Format_RGB32);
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
    const QString out = QDir(data.path()).filePath(QStringLiteral("R.pdf"));
    for (auto _ : state) {
        PdfReport report(out, props, config, &toolkit);
        report.HeaderText = QStringLiteral("Alignment report");
        for (int i = 0; i < 5; ++i)
            report.AddInfoText(i, QStringLiteral("row %1").arg(i));
        for (const QString& image : images)
            report.AddMeasurement(image);
        if (!report.Save())
            state.SkipWithError("the report was not written");
    }
    state.counters["MB"] = double(QFileInfo(out).size()) / 1e6;
}

// Result pictures the size of a phone screen grab.
void BM_TwentyPictureReport(benchmark::State& state) {
    TwentyPictureReport(state, QSize(1280, 720));
}
BENCHMARK(BM_TwentyPictureReport)->Unit(benchmark::kMillisecond);

void BM_TwentyPhotoReport(benchmark::State& state) {
    TwentyPictureReport(state, QSize(4000, 3000));
}
BENCHMARK(BM_TwentyPhotoReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
