#pragma once

#include "units/sim/DataSimulator.h"

namespace DIZ {

// The vertical scene's data simulator: nine measurement sets of three points,
// each point MY, MR, SY, SR. Loading a point leaves MX and SX as they are.
class DizDataSimulator : public DataSimulator {
    Q_OBJECT
public:
    explicit DizDataSimulator(QObject* parent = nullptr);

    void SetSimulatorValues(int tolerance, int point) override;

    // The table, [set][point - 1][MY, MR, SY, SR].
    static const QList<QList<QList<float>>>& Table();

protected:
    int ColumnOf(Reading reading) const override;
};

}  // namespace DIZ
