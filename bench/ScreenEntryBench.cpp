// The longest frame while the result screen comes in (its camera move, the motor pictures and
// their growth), the first time and again after a trip to the report screen, against the
// longest frame while the shims screen comes in (a camera move alone), measured in the same
// run of the app: it runs screen-entry.walk in real time (no --fast), whose `frames` steps
// print the longest frame of each part. The median of the runs' ratios is printed at the end.
// Needs a display (run it under xvfb-run for the software renderer).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, std::vector<double>>& longest() {
    static std::map<std::string, std::vector<double>> t;
    return t;
}

// The longest frame of each part of one run, in milliseconds; empty when the walk failed.
std::map<std::string, double> runWalk() {
    QTemporaryDir data;
    QProcess app;
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(SHAFTALIGN_APP),
              {QStringLiteral("--data-dir"), data.path(), QStringLiteral("--walk"),
               QStringLiteral(SHAFTALIGN_BENCH_DIR "/screen-entry.walk")});
    app.waitForFinished(300000);
    const QString out = QString::fromUtf8(app.readAll());
    std::map<std::string, double> parts;
    if (app.exitCode() != 0 || !out.contains(QStringLiteral("walk: ok"))) {
        std::fputs(qPrintable(out.right(2000)), stderr);
        return parts;
    }
    static const QRegularExpression line(
        QStringLiteral("^frames (\\S+): \\d+ frames, the longest ([0-9.]+) ms$"),
        QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        parts[m.captured(1).toStdString()] = m.captured(2).toDouble();
    }
    return parts;
}

void BM_ScreenEntry(benchmark::State& state) {
    for (auto _ : state) {
        const auto parts = runWalk();
        if (!parts.count("result") || !parts.count("result-again") || !parts.count("shims")) {
            state.SkipWithError("the walk did not run through");
            return;
        }
        for (const auto& [name, ms] : parts)
            longest()[name].push_back(ms);
        longest()["ratio"].push_back(parts.at("result") / parts.at("shims"));
        longest()["ratio-again"].push_back(parts.at("result-again") / parts.at("shims"));
        state.SetIterationTime(parts.at("result") / 1000);
    }
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

BENCHMARK(BM_ScreenEntry)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto& t = longest();
    if (t["ratio"].empty())
        return 1;
    for (const char* part : {"result", "result-again", "shims"}) {
        std::printf("longest frame, %s:", part);
        for (double ms : t[part])
            std::printf(" %.0f", ms);
        std::printf(" ms (median %.0f)\n", median(t[part]));
    }
    std::printf(
        "longest frame entering the result against entering the shims, median of the runs' "
        "ratios: %.2f the first time, %.2f again (target: at most 2)\n",
        median(t["ratio"]), median(t["ratio-again"]));
    return 0;
}
