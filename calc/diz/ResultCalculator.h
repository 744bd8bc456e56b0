#pragma once

#include <QList>
#include <QPointer>

#include "calc/Measurement.h"
#include "calc/diz/DizMachineDimensionsModel.h"

namespace DataHelpers::DIZ {

// The flange result of a vertically mounted machine from three measurement
// points and the flange dimensions (raw s2M and c2M: no rod offset, no targets).
// Plane 1 is the plane measured between 9 and 3 o'clock, plane 2 the one through
// 12 o'clock, whatever the method; angles are slopes, offsets mm. A missing or
// unusable input gives NaN.
class ResultCalculator {
public:
    virtual ~ResultCalculator() = default;

    virtual float GetA1Result() = 0;
    virtual float GetA2Result() = 0;
    virtual float GetO1Result() = 0;
    virtual float GetO2Result() = 0;

    void SetModel(DizMachineDimensionsModel* model) { MachineDimensionsModel = model; }
    // Half the bolt-circle diameter; NaN without a model.
    float Radius() const;

    // One correction per bolt (mm), bolt 1 first, bolt i at i × 360° / n from the
    // first: R × (A1 cos φ − A2 sin φ), less the largest, so every value is 0 or
    // negative. No bolts (or no model) gives an empty list.
    QList<float> GetBoltsResult();

    QPointer<DizMachineDimensionsModel> MachineDimensionsModel;
    MeasurementPointList MeasurementPoints;

protected:
    float S2M() const;
    float C2M() const;
    // MY − SY of point i, MY of point i; NaN for a missing point.
    float d(int i) const;
    float m(int i) const;
};

// Three points at any three distinct rotation angles, fitted exactly.
class TriPointCalculator : public ResultCalculator {
public:
    float GetA1Result() override;
    float GetA2Result() override;
    float GetO1Result() override;
    float GetO2Result() override;
};

// Points at 9, 12 and 3 o'clock, in this order.
class ClockCalculator : public ResultCalculator {
public:
    float GetA1Result() override;
    float GetA2Result() override;
    float GetO1Result() override;
    float GetO2Result() override;
};

}  // namespace DataHelpers::DIZ
