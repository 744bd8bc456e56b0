// The machine list rebuilt from 1,000 stored folders (500 downloaded work orders and 500
// local machines), each with its record and a measurement with its picture, and sorted.
// Target: under 300 ms. Whether a row can be marked done looks at the pictures' names only.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/model/AppModel.h"
#include "platform/Assets.h"
#include "storage/CloudHelpers.h"
#include "storage/MachineListController.h"
#include "storage/TextFiles.h"

namespace {

// Writes 1,000 folders to a temporary data folder, then times how long the list controller takes
// to read them back into rows. Each folder gets the same record text as its machine data and as
// its measurement, varied only by name and date. Downloaded orders also get a work.order file,
// which the local machines lack. All writing happens before the timed loop, so only the rebuild is
// measured.
QStringList record(const QString& name, int day) {
    // The date varies with the day number but stays valid, since the day never passes 28: 12 gives
    // month 1 + 0 and day 1 + 12, so 2025-01-13.
    return {QStringLiteral("Asset ID:\t"),
            QStringLiteral("Coupling ID:\t"),
            QStringLiteral("Machine name:\t") + name,
            QStringLiteral("Filename:\t-----"),
            QStringLiteral("Date:\t2025-%1-%2 09:00")
                .arg(1 + day % 12, 2, 10, QLatin1Char('0'))
                .arg(1 + day % 28, 2, 10, QLatin1Char('0')),
            QStringLiteral("App name:\tShaft Alignment"),
            QStringLiteral("Version:\t1.0"),
            QStringLiteral("Application:\tHorizontal"),
            QStringLiteral("Measurement type:\tHorizontal"),
            QString(),
            QStringLiteral("Unit:\tmm"),
            QStringLiteral("Resolution Angle:\t0.001"),
            QStringLiteral("Resolution Offset:\t0.01"),
            QStringLiteral("Tolerance Angle:\t0.07"),
            QStringLiteral("Tolerance Offset:\t0.07"),
            QStringLiteral("Rpm:\t2000-3000"),
            QStringLiteral("Measurement method:\tTripoint"),
            QStringLiteral("Number of positions:\t3"),
            QString(),
            QStringLiteral("Distances:"),
            QStringLiteral("Dist S-M\t300"),
            QStringLiteral("Dist C-M\t120"),
            QStringLiteral("Dist M-F\t250"),
            QStringLiteral("Dist F-F\t400"),
            QStringLiteral("Diameter C\t100"),
            QString(),
            QStringLiteral("Result:"),
            QStringLiteral("Vertical Angle\t+0.01000000"),
            QStringLiteral("Vertical Offset\t-0.02000000")};
}

// A folder's record, one measurement and its picture (64 KiB, as a small JPEG is).
void fill(const QString& folder, const QString& name, int i) {
    const QDir dir(folder);
    // The folder must exist first, because opening a file for writing does not create its parents.
    QDir().mkpath(folder);
    storage::WriteLines(dir.filePath(QStringLiteral("machine.data")), record(name, i));
    storage::WriteLines(dir.filePath(QStringLiteral("Run.txt")), record(name, i));
    // Shares the base name Run with the measurement's text file. Its content is one repeated byte,
    // so it has a picture's name and size but cannot be decoded as one.
    QFile picture(dir.filePath(QStringLiteral("Run.jpg")));
    if (picture.open(QIODevice::WriteOnly))
        picture.write(QByteArray(64 * 1024, char(i)));
}

void BM_RebuildAndSortThousandFolders(benchmark::State& state) {
    QTemporaryDir data;
    // Set before the save paths below are asked for, so the benchmark works in the temporary
    // folder, which is removed at the end.
    platform::Paths::setDataDir(data.path());
    for (int i = 0; i < 500; ++i) {
        const QString folder = CloudHelpers::WorkOrderSavePath(i);
        fill(folder, QStringLiteral("Order %1").arg(i), i);
        Tamrik::MobileApp::AlignmentClient::WorkOrder wo;
        wo.Id = i;
        wo.Title = QStringLiteral("Work order %1").arg(i);
        // Due dates run from 5 days ago to 14 days ahead, so the list mixes overdue and coming
        // orders: 3 gives -2 days, 19 gives 14.
        wo.DueDate = QDateTime::currentDateTime().addDays(i % 20 - 5);
        CloudHelpers::writeWoToFile(wo, QDir(folder).filePath(QStringLiteral("work.order")));
        fill(CloudHelpers::LocalMachineSavePath(QStringLiteral("Machine %1").arg(i)),
             QStringLiteral("Machine %1").arg(i), i + 7);
    }
    AppModel model;
    ZevMachineDimensionsModel dimensions;
    MachineListController list({&model, &dimensions});
    for (auto _ : state) {
        list.updateListFromLocalFolders();
        // 500 orders plus 500 machines. A rebuild that dropped folders, or added to the old rows
        // instead of replacing them, would fail here rather than report a misleading time.
        if (list.machineList()->Length() != 1000)
            state.SkipWithError("not every folder made a row");
    }
}
BENCHMARK(BM_RebuildAndSortThousandFolders)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes the benchmark library's own flags, such as a filter, out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
