/*
 * Supplies the measurement table without X readings and loads its points into the base simulator.
 * The table is derived once from the shared reference sets, and one column list serves both
 * loading and lookup.
 */
#include "units/sim/diz/DizDataSimulator.h"

namespace DIZ {

namespace {
using Reading = DataSimulator::Reading;
// A reading's position here is its column in a table row, so this order must match the rows Table
// builds.
constexpr Reading kColumns[] = {Reading::MY, Reading::MR, Reading::SY, Reading::SR};
}  // namespace

DizDataSimulator::DizDataSimulator(QObject* parent) : DataSimulator(parent) {
    measurePointArray = Table();
}

const QList<QList<QList<float>>>& DizDataSimulator::Table() {
    // The horizontal sets without the X columns, but for set 2.
    static const QList<QList<QList<float>>> table = [] {
        QList<QList<QList<float>>> sets;
        for (const auto& set : ReferenceSets()) {
            QList<QList<float>> points;
            // Reference rows hold MY, MX, MR, SY, SX, SR; skipping indices 1 and 4 drops MX and
            // SX.
            for (const auto& p : set)
                points.append(QList<float>{p[0], p[2], p[3], p[5]});
            sets.append(points);
        }
        sets[2] = {{4, -90, 2, -90}, {2, 0, 3, 0}, {2, 90, 1.5f, 90}};
        return sets;
    }();
    return table;
}

void DizDataSimulator::SetSimulatorValues(int tolerance, int point) {
    const QList<float>* values = PointValues(tolerance, point);
    // A missing or short row changes no reading and skips Loaded.
    if (!values || values->size() < 4)
        return;
    for (int i = 0; i < 4; ++i)
        SetStored(kColumns[i], (*values)[i]);
    Loaded(tolerance);
}

int DizDataSimulator::ColumnOf(Reading reading) const {
    for (int i = 0; i < 4; ++i) {
        if (kColumns[i] == reading)
            return i;
    }
    // MX and SX have no column.
    return -1;
}

}  // namespace DIZ
