// Time from process start to the first rendered frame of a workflow scene: the app is
// started with --first-frame, which prints a line once its window has shown a frame. The
// floor is a bare Qt Quick 3D window with one lit cube (BareStatic.qml, run by the qml
// runtime) that reports its first frame the same way; the ratio of the medians is printed
// at the end. Needs a display (run it under xvfb-run for the software renderer).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, std::vector<double>>& times() {
    static std::map<std::string, std::vector<double>> t;
    return t;
}

void firstFrame(benchmark::State& state, const QString& program, const QStringList& arguments,
                const std::string& name) {
    for (auto _ : state) {
        QProcess process;
        // The bare window reports through the qml runtime's console, on stderr.
        process.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        QByteArray out;
        while (!out.contains("first frame") && process.waitForReadyRead(30000))
            out += process.readAll();
        const double seconds = clock.nsecsElapsed() / 1e9;
        process.waitForFinished(30000);
        if (!out.contains("first frame")) {
            state.SkipWithError("no frame was shown");
            return;
        }
        times()[name].push_back(seconds);
        state.SetIterationTime(seconds);
    }
}

void startUp(benchmark::State& state, const char* scene) {
    QTemporaryDir data;
    firstFrame(state, QStringLiteral(SHAFTALIGN_APP),
               {QStringLiteral("--scene"), QLatin1String(scene), QStringLiteral("--first-frame"),
                QStringLiteral("--data-dir"), data.path()},
               scene);
}

void BM_StartUpHorizontal(benchmark::State& state) {
    startUp(state, "vy_zev");
}
void BM_StartUpVertical(benchmark::State& state) {
    startUp(state, "vy_diz");
}
void BM_StartUpBareWindow(benchmark::State& state) {
    firstFrame(state, QStringLiteral(SHAFTALIGN_QML_RUNTIME),
               {QStringLiteral(SHAFTALIGN_BENCH_DIR "/BareStatic.qml"), QStringLiteral("--"),
                QStringLiteral("--first-frame")},
               "bare");
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

BENCHMARK(BM_StartUpBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartUpHorizontal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartUpVertical)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double bare = median(times()["bare"]);
    for (const char* scene : {"vy_zev", "vy_diz"}) {
        const double t = median(times()[scene]);
        if (bare > 0 && t > 0)
            std::printf(
                "first frame, %s: median %.0f ms, bare window %.0f ms, ratio %.2f "
                "(target: under 1.5)\n",
                scene, t * 1000, bare * 1000, t / bare);
    }
    return 0;
}
