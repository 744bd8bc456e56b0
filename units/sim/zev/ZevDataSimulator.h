#pragma once

#include "units/sim/DataSimulator.h"

namespace ZEV {

// The horizontal scene's data simulator: nine measurement sets of three points,
// each point MY, MX, MR, SY, SX, SR.
class ZevDataSimulator : public DataSimulator {
    Q_OBJECT
public:
    explicit ZevDataSimulator(QObject* parent = nullptr);

    // The table, [set][point - 1][MY, MX, MR, SY, SX, SR].
    static const QList<QList<QList<float>>>& Table();
};

}  // namespace ZEV
