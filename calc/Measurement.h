#pragma once

#include <QList>
#include <cmath>
#include <memory>

// One measuring position of the two units: the mean detector readings and
// rotation angles of the M and S unit, with the samples behind them.
class Measurement {
public:
    float MY = NAN;
    float MX = NAN;
    float MR = NAN;
    float SY = NAN;
    float SX = NAN;
    float SR = NAN;
    float MRG = NAN;
    float SRG = NAN;

    QList<float> MYValues;
    QList<float> MXValues;
    QList<float> MRValues;
    QList<float> SYValues;
    QList<float> SXValues;
    QList<float> SRValues;
    QList<float> MRGuideValues;
    QList<float> SRGuideValues;
};

// Points are shared: the model hands out copies of its list that hold the same
// records.
using MeasurementPtr = std::shared_ptr<Measurement>;
// The three measurement points of a result; an empty slot is null.
using MeasurementPointList = QList<MeasurementPtr>;
