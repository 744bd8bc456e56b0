// Time from process start to the first rendered frame of a workflow scene: the app is
// started with --first-frame, which prints a line once its window has shown a frame.
// Needs a display (run it under xvfb-run for the software renderer).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

void startUp(benchmark::State& state, const char* scene) {
    QTemporaryDir data;
    for (auto _ : state) {
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        app.start(QStringLiteral(SHAFTALIGN_APP),
                  {QStringLiteral("--scene"), QLatin1String(scene), QStringLiteral("--first-frame"),
                   QStringLiteral("--data-dir"), data.path()});
        QByteArray out;
        while (!out.contains("first frame") && app.waitForReadyRead(30000))
            out += app.readAllStandardOutput();
        const double seconds = clock.nsecsElapsed() / 1e9;
        app.waitForFinished(30000);
        if (!out.contains("first frame")) {
            state.SkipWithError("the app showed no frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartUpHorizontal(benchmark::State& state) {
    startUp(state, "vy_zev");
}
void BM_StartUpVertical(benchmark::State& state) {
    startUp(state, "vy_diz");
}

}  // namespace

BENCHMARK(BM_StartUpHorizontal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartUpVertical)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
