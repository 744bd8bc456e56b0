/*
 * Gives the base simulator the shared reference sets unchanged, with all six columns.
 */
#include "units/sim/zev/ZevDataSimulator.h"

namespace ZEV {

ZevDataSimulator::ZevDataSimulator(QObject* parent) : DataSimulator(parent) {
    measurePointArray = Table();
}

const QList<QList<QList<float>>>& ZevDataSimulator::Table() {
    return ReferenceSets();
}

}  // namespace ZEV
