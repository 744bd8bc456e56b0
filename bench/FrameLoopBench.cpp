// Cost of one 60 Hz frame with many routines alive, the load of a busy screen.
#include <benchmark/benchmark.h>

#include "platform/FrameLoop.h"
#include "platform/Routine.h"

using namespace platform;

namespace {

// Starts a batch of endless coroutines on one loop, then times single ticks of 1/60 s. They await
// either the next frame or half a second, and a shared count shows how many resumed per tick.
Routine everyFrame(long* resumes) {
    for (;;) {
        co_await nextFrame();
        ++*resumes;
    }
}

Routine everyHalfSecond(long* resumes) {
    for (;;) {
        co_await seconds(0.5);
        ++*resumes;
    }
}

void tickWith(benchmark::State& state, Routine (*make)(long*)) {
    FrameLoop loop;
    long resumes = 0;
    for (int i = 0; i < state.range(0); ++i)
        loop.start(make(&resumes));
    for (auto _ : state)
        loop.tick(1.0 / 60.0);
    benchmark::DoNotOptimize(resumes);
    // An average over all ticks: 0.5 s is about 30 ticks, so 100 half-second routines give roughly
    // 3.3.
    state.counters["resumes/frame"] =
        benchmark::Counter(double(resumes) / double(state.iterations()));
}

void BM_TickRoutinesAwaitingNextFrame(benchmark::State& state) {
    tickWith(state, everyFrame);
}

void BM_TickRoutinesAwaitingSeconds(benchmark::State& state) {
    tickWith(state, everyHalfSecond);
}

}  // namespace

BENCHMARK(BM_TickRoutinesAwaitingNextFrame)->Arg(100);
BENCHMARK(BM_TickRoutinesAwaitingSeconds)->Arg(100);

BENCHMARK_MAIN();
