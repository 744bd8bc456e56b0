#pragma once

#include <QList>
#include <limits>
#include <memory>

// One measuring position of the two units: the mean detector readings (mm) and
// rotation angles (degrees) of the M and S unit, with the samples behind them.
// Every value is NaN until it is measured.
class Measurement {
public:
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

    float MY = NaN;
    float MX = NaN;
    float MR = NaN;
    float SY = NaN;
    float SX = NaN;
    float SR = NaN;
    // Rotation angles used for guiding the user to the positions.
    float MRG = NaN;
    float SRG = NaN;

    // Setting a list of samples stores it and sets the matching value to its mean
    // (NaN for an empty list or one holding NaN).
    const QList<float>& MYValues() const { return myValues_; }
    const QList<float>& MXValues() const { return mxValues_; }
    const QList<float>& MRValues() const { return mrValues_; }
    const QList<float>& SYValues() const { return syValues_; }
    const QList<float>& SXValues() const { return sxValues_; }
    const QList<float>& SRValues() const { return srValues_; }
    const QList<float>& MRGuideValues() const { return mrGuideValues_; }
    const QList<float>& SRGuideValues() const { return srGuideValues_; }
    void SetMYValues(const QList<float>& values);
    void SetMXValues(const QList<float>& values);
    void SetMRValues(const QList<float>& values);
    void SetSYValues(const QList<float>& values);
    void SetSXValues(const QList<float>& values);
    void SetSRValues(const QList<float>& values);
    void SetMRGuideValues(const QList<float>& values);
    void SetSRGuideValues(const QList<float>& values);

    // Clears the Y and rotation values; X readings and the sample lists stay.
    void reset();

    // MR of the model's point, NaN when that slot is empty or out of range.
    static float GetTakenAngle(int pointIndex);
    // MRG of the model's point, NaN for a negative index or an empty slot.
    static float GetGuideAngle(int pointIndex);

    static float Mean(const QList<float>& values);

private:
    QList<float> myValues_, mxValues_, mrValues_, syValues_, sxValues_, srValues_;
    QList<float> mrGuideValues_, srGuideValues_;
};

// Points are shared: the model hands out copies of its list that hold the same
// records, as the screens that fill them expect.
using MeasurementPtr = std::shared_ptr<Measurement>;
// The three measurement points of a result; an empty slot is null.
using MeasurementPointList = QList<MeasurementPtr>;

// The readings of one point as a developer or test enters them directly.
struct PointValues {
    float MY = Measurement::NaN;
    float SY = Measurement::NaN;
    float MR = Measurement::NaN;
    float MX = 0.0f;
    float SX = 0.0f;
    float SR = Measurement::NaN;  // NaN: the same as MR
};

// Writes the readings into point `index` (0 to 2) of the model's measurement
// points, creating the record when the slot is empty, and stores the points back.
// False for an index outside 0 to 2.
bool SetMeasurementPoint(int index, const PointValues& values);
