// Cost of streaming two simulated units through the app: the sampling loop's
// frames, the simulator's answers, the plug-in receiver, the reply parser, the
// model's live values, the sample queues, the live filter and the collector.
//
//   ./bench_sampling --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//
// Frame: one 60 Hz frame of the app while measuring (a reply every twelfth frame or
// so). Reply: one frame of 0.2 s, the simulator's line interval, in which exactly one
// reply goes out and comes back. Both keep taking points, so the collector builds a
// measurement now and then. LiveFrame: one 60 Hz frame on the live alignment screen
// after a measurement, the screen evaluating its boxes, feet and arrows at every M
// reading.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <memory>

#include "calc/Coupling.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/config/MethodDescriptions.h"
#include "core/live/Alignment.h"
#include "platform/Statics.h"
#include "tests/units/SimulatedRig.h"
#include "zev/AlignmentController.h"
#include "zev/MotorAnimationHandlerScript.h"

namespace {

using testsupport::SimulatedRig;

const char* const kPairs[][2] = {{"QX-M7-10007", "QX-S7-11007"}, {"QX-M9-10009", "QX-S9-11009"}};

std::unique_ptr<SimulatedRig> measuringRig(int pair) {
    platform::resetStatics();
    auto rig = std::make_unique<SimulatedRig>();
    if (!rig->connectPair(QLatin1String(kPairs[pair][0]), QLatin1String(kPairs[pair][1])))
        return nullptr;
    Simulator::Data()->LoadDataSet(2);
    rig->model().SetMeasurementMethod(MethodDescriptions::Load(MethodDescriptions::TRI_POINT));
    Context::DoAction(Actions::ID::changeView,
                      QVariant::fromValue(AppModel::ViewId::DIALS9_OCLOCK));
    return rig;
}

// Keeps a point due: the next one when the last is stored, and a new round after
// the third.
void keepMeasuring(AppModel& model) {
    if (model.SamplesLeft() != -1)
        return;
    if (model.CurrentMeasurementPointIndex() >= 2) {
        model.SetMeasurementPoints({nullptr, nullptr, nullptr});
        model.SetCurrentMeasurementPointIndex(-1);
        Context::DoAction(Actions::ID::changeView,
                          QVariant::fromValue(AppModel::ViewId::DIALS9_OCLOCK));
    }
    Context::DoAction(Actions::ID::TryNextMeasurement, QString());
}

void stream(benchmark::State& state, double dt) {
    auto rig = measuringRig(static_cast<int>(state.range(0)));
    if (!rig) {
        state.SkipWithError("the simulated units did not connect");
        return;
    }
    long replies = 0;
    const auto count = [&replies](float) { ++replies; };
    QObject::connect(rig->model().SensorDataM(), &SensorData::OnRChanged, count);
    QObject::connect(rig->model().SensorDataS(), &SensorData::OnRChanged, count);
    long points = 0;
    QObject::connect(&rig->model(), &AppModel::OnCurrentMeasurementPointIndexChanged,
                     [&points](int) { ++points; });
    for (auto _ : state) {
        keepMeasuring(rig->model());
        SimulatedRig::frame(dt);
    }
    state.counters["replies"] =
        benchmark::Counter(double(replies), benchmark::Counter::kAvgIterations);
    state.counters["points"] =
        benchmark::Counter(double(points), benchmark::Counter::kAvgIterations);
    rig.reset();
    platform::resetStatics();
}

void BM_Frame(benchmark::State& state) {
    stream(state, 1.0 / 60.0);
}

void BM_Reply(benchmark::State& state) {
    stream(state, DesktopBluetoothService::LineIntervalSeconds);
}

void BM_LiveFrame(benchmark::State& state) {
    auto rig = measuringRig(static_cast<int>(state.range(0)));
    if (!rig) {
        state.SkipWithError("the simulated units did not connect");
        return;
    }
    ZevMachineDimensionsModel dims;
    Coupling coupling(&dims);
    Alignment alignment(&dims);
    coupling.Start();
    alignment.Start();
    for (const auto& [name, mm] :
         {std::pair{"S2M", 300.0f}, {"C2M", 120.0f}, {"M2F", 250.0f}, {"F2F", 400.0f}})
        dims.SetDistanceByName(QLatin1String(name), mm);
    // The second argument: the foot pairs, more than two with the multiple-feet overlay.
    const int pairs = static_cast<int>(state.range(1));
    for (int k = 1; k < pairs; ++k)
        dims.SetMultiFeet(k, 200.0f + 50.0f * float(k));
    AppModel& model = rig->model();
    // A taken measurement: the three points of a tri-point round.
    while (model.CurrentMeasurementPointIndex() < 2 || model.SamplesLeft() != -1) {
        keepMeasuring(model);
        SimulatedRig::frame(DesktopBluetoothService::LineIntervalSeconds);
    }
    MotorAnimationHandlerScript motor(&model, nullptr);
    ZEV::AlignmentController live(&model, &motor);
    live.InitializeScene();
    live.Start();
    long evaluations = 0;
    QObject::connect(&live, &ZEV::AlignmentController::changed, [&evaluations] { ++evaluations; });
    Context::DoAction(Actions::ID::changeView, QVariant::fromValue(AppModel::ViewId::ALIGNMENT));
    if (pairs > 2) {
        model.MultiFeetAmount = pairs;
        live.multiFeetHandler().OpenMultipleFeetResult();
    }
    for (auto _ : state)
        SimulatedRig::frame(1.0 / 60.0);
    state.counters["evaluations"] =
        benchmark::Counter(double(evaluations), benchmark::Counter::kAvgIterations);
    const bool valued =
        live.box(QStringLiteral("HorizontalOffset"))->text() != ZEV::AlignmentController::dashes;
    state.counters["valued"] = valued ? 1 : 0;
    state.counters["overlay"] = live.multiFeetHandler().feet()->rowCount();
    rig.reset();
    platform::resetStatics();
}

// Argument: 0 the GX7 pair (S_M sequence), 1 the GX9 pair (SR_SM); the live frame's second
// one the foot pairs (5: the multiple-feet overlay of five pairs shown).
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_Reply)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_LiveFrame)
    ->Args({0, 2})
    ->Args({1, 2})
    ->Args({0, 5})
    ->Args({1, 5})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(1.0);

void quietApp(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (QLatin1String(context.category ? context.category : "").startsWith(QLatin1String("app.")))
        return;
    if (type >= QtWarningMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietApp);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
