#include "units/sim/zev/ZevDataSimulator.h"

namespace ZEV {

ZevDataSimulator::ZevDataSimulator(QObject* parent) : DataSimulator(parent) {
    measurePointArray = Table();
}

const QList<QList<QList<float>>>& ZevDataSimulator::Table() {
    // Sets 0 to 2 are within tolerance, one step out and beyond; the others lie at
    // the edges of the tolerance bands.
    static const QList<QList<QList<float>>> table{
        {{1, 1, -90, 1, 1, -90}, {1, 1, 0, 1, 1, 0}, {1, 1, 90, 1, 1, 90}},
        {{2, 2, -90, 2, 2, -90}, {2, 2, 0, 2, 2, 0}, {2, 2, 90, 1.6f, 1.6f, 90}},
        {{-0.09f, 4, -98.6f, 1.22f, 2, -98.6f},
         {0.28f, 2, -4.8f, 0.42f, 3, -4.8f},
         {-0.72f, 2, 90.3f, -0.43f, 1.5f, 90.3f}},
        {{1, 1, -90, 1, 1, -90}, {1, 1, 0, 1, 1, 0}, {0.8f, 0.8f, 90, 0.801f, 0.801f, 90}},
        {{1, 1, -90, 1, 1, -90}, {1, 1, 0, 1, 1, 0}, {0.8f, 0.8f, 90, 0.799f, 0.799f, 90}},
        {{1, 1, -90, 1, 1, -90}, {1, 1, 0, 1, 1, 0}, {0.6f, 0.6f, 90, 0.601f, 0.601f, 90}},
        {{1, 1, -90, 1, 1, -90}, {1, 1, 0, 1, 1, 0}, {0.6f, 0.6f, 90, 0.599f, 0.599f, 90}},
        {{0.677f, 0.677f, -90, 1, 1, -90}, {0.677f, 0.677f, 0, 1, 1, 0}, {1, 1, 90, 1, 1, 90}},
        {{0.685f, 0.685f, -90, 1, 1, -90}, {0.685f, 0.685f, 0, 1, 1, 0}, {1, 1, 90, 1, 1, 90}},
    };
    return table;
}

}  // namespace ZEV
