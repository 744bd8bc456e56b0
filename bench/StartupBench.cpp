// Time from process start to the first rendered frame of a workflow scene: the app is
// started with --first-frame, which prints a line once its window has shown a frame. The
// floor is a bare Qt Quick 3D window with one lit cube (BareStatic.qml, run by the qml
// runtime) that reports its first frame the same way. Each start of the app is paired with
// a start of the bare window just before it, so a shared machine's changing load falls on
// both; the ratio of their medians is printed at the end. Needs a display (run it under
// xvfb-run for the software renderer).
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

// Seconds from starting the program to its "first frame" line; negative when none came.
double timeToFirstFrame(const QString& program, const QStringList& arguments) {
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
    return out.contains("first frame") ? seconds : -1;
}

double bareWindow() {
    return timeToFirstFrame(QStringLiteral(SHAFTALIGN_QML_RUNTIME),
                            {QStringLiteral(SHAFTALIGN_BENCH_DIR "/BareStatic.qml"),
                             QStringLiteral("--"), QStringLiteral("--first-frame")});
}

void startUp(benchmark::State& state, const char* scene) {
    for (auto _ : state) {
        // Outside the iteration's time: only the app's start is reported.
        const double bare = bareWindow();
        QTemporaryDir data;
        const double seconds = timeToFirstFrame(
            QStringLiteral(SHAFTALIGN_APP),
            {QStringLiteral("--scene"), QLatin1String(scene), QStringLiteral("--first-frame"),
             QStringLiteral("--data-dir"), data.path()});
        if (bare < 0 || seconds < 0) {
            state.SkipWithError("no frame was shown");
            return;
        }
        times()[scene].push_back(seconds);
        times()[std::string(scene) + " bare"].push_back(bare);
        state.SetIterationTime(seconds);
    }
}

void BM_StartUpHorizontal(benchmark::State& state) {
    startUp(state, "vy_zev");
}
void BM_StartUpVertical(benchmark::State& state) {
    startUp(state, "vy_diz");
}
void BM_StartUpBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = bareWindow();
        if (seconds < 0) {
            state.SkipWithError("no frame was shown");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

BENCHMARK(BM_StartUpBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_StartUpHorizontal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_StartUpVertical)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* scene : {"vy_zev", "vy_diz"}) {
        const double t = median(times()[scene]);
        const double bare = median(times()[std::string(scene) + " bare"]);
        if (bare > 0 && t > 0)
            std::printf(
                "first frame, %s: median %.0f ms, bare window started alternately with it %.0f "
                "ms, ratio %.2f (target: under 1.5)\n",
                scene, t * 1000, bare * 1000, t / bare);
    }
    return 0;
}
