/*
 * Turns raw detector samples into the mean values of a measuring position and gives index-based
 * access to the points held by the current ResultInputs. The sample setters share one path that
 * stores the list and derives its mean, so the two agree after each call. The angle lookups and
 * SetMeasurementPoint fetch the point list from the model on every call, and the latter hands the
 * list back once the readings are in.
 */
#include "calc/Measurement.h"

#include <cmath>

#include "calc/ResultInputs.h"

float Measurement::Mean(const QList<float>& values) {
    if (values.isEmpty())
        return NaN;
    // Summing in double keeps rounding small over long sample lists; a single NaN sample makes the
    // whole mean NaN.
    double sum = 0.0;
    for (float v : values)
        sum += v;
    return static_cast<float>(sum / values.size());
}

namespace {
void storeSamples(QList<float>& list, float& value, const QList<float>& values) {
    list = values;
    value = Measurement::Mean(values);
}
}  // namespace

void Measurement::SetMYValues(const QList<float>& values) {
    storeSamples(myValues_, MY, values);
}
void Measurement::SetMXValues(const QList<float>& values) {
    storeSamples(mxValues_, MX, values);
}
void Measurement::SetMRValues(const QList<float>& values) {
    storeSamples(mrValues_, MR, values);
}
void Measurement::SetSYValues(const QList<float>& values) {
    storeSamples(syValues_, SY, values);
}
void Measurement::SetSXValues(const QList<float>& values) {
    storeSamples(sxValues_, SX, values);
}
void Measurement::SetSRValues(const QList<float>& values) {
    storeSamples(srValues_, SR, values);
}
void Measurement::SetMRGuideValues(const QList<float>& values) {
    storeSamples(mrGuideValues_, MRG, values);
}
void Measurement::SetSRGuideValues(const QList<float>& values) {
    storeSamples(srGuideValues_, SRG, values);
}

void Measurement::reset() {
    MY = MR = SY = SR = MRG = SRG = NaN;
}

namespace {
MeasurementPtr pointAt(int pointIndex) {
    const MeasurementPointList points = ResultInputs::current().MeasurementPoints();
    if (pointIndex < 0 || pointIndex >= points.size())
        return nullptr;
    return points[pointIndex];
}
}  // namespace

float Measurement::GetTakenAngle(int pointIndex) {
    const MeasurementPtr m = pointAt(pointIndex);
    return m ? m->MR : NaN;
}

float Measurement::GetGuideAngle(int pointIndex) {
    const MeasurementPtr m = pointAt(pointIndex);
    return m ? m->MRG : NaN;
}

bool SetMeasurementPoint(int index, const PointValues& values) {
    if (index < 0 || index > 2)
        return false;
    ResultInputs& inputs = ResultInputs::current();
    MeasurementPointList points = inputs.MeasurementPoints();
    // Padding with null slots makes indexes 0 to 2 addressable even when the model holds no points
    // yet.
    while (points.size() < 3)
        points.append(nullptr);
    if (!points[index])
        points[index] = std::make_shared<Measurement>();
    // An existing record is changed in place, so other holders of the pointer see the new
    // readings; its sample lists stay as they were.
    Measurement& m = *points[index];
    m.MY = values.MY;
    m.SY = values.SY;
    m.MR = values.MR;
    m.MX = values.MX;
    m.SX = values.SX;
    m.SR = std::isnan(values.SR) ? values.MR : values.SR;
    inputs.SetMeasurementPoints(points);
    return true;
}
