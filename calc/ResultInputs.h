#pragma once

#include <cstdint>

#include "calc/Measurement.h"

namespace Models {
class TargetValuesCoupling;
class TargetValuesFeet;
}  // namespace Models

// Which form of target values is in use (the model's TargetValues mode).
enum class TargetValuesType : std::int32_t { UNDEFINED = 0, COUPLING = 1, FEET = 2 };

// The state of the running model that the calculations read: measurement points,
// tolerance level, unit system, spacer-shaft and coupling-diameter options and the
// target values. The application model implements it and installs itself with
// setCurrent(); until then (and in tests) the built-in ResultInputsStore answers.
class ResultInputs {
public:
    virtual ~ResultInputs() = default;

    virtual MeasurementPointList MeasurementPoints() const = 0;
    virtual void SetMeasurementPoints(const MeasurementPointList& points) = 0;
    virtual int CurrentMeasurementPointIndex() const = 0;
    virtual int ToleranceLevel() const = 0;
    virtual void SetToleranceLevel(int level) = 0;
    virtual bool IsMetric() const = 0;
    virtual bool SpacerShaft() const = 0;
    virtual bool CustomCouplingDiameter() const = 0;
    virtual TargetValuesType TargetValues() const = 0;
    // The target-value assets; null when the scene has none.
    virtual Models::TargetValuesCoupling* targetValuesCoupling() const = 0;
    virtual Models::TargetValuesFeet* targetValuesFeet() const = 0;

    static ResultInputs& current();
    // nullptr returns to the built-in store. The caller keeps ownership.
    static void setCurrent(ResultInputs* inputs);
    // The built-in store (reset between tests).
    static class ResultInputsStore& store();
};

// Plain settable inputs with the model's start values: three empty points, no
// point taken, tolerance level 1, metric, both options off, no target values.
class ResultInputsStore : public ResultInputs {
public:
    ResultInputsStore();
    ~ResultInputsStore() override;

    MeasurementPointList points{nullptr, nullptr, nullptr};
    int currentMeasurementPointIndex = -1;
    int toleranceLevel = 1;
    bool isMetric = true;
    bool spacerShaft = false;
    bool customCouplingDiameter = false;
    TargetValuesType targetValues = TargetValuesType::UNDEFINED;
    Models::TargetValuesCoupling* coupling;  // owned
    Models::TargetValuesFeet* feet;          // owned

    MeasurementPointList MeasurementPoints() const override { return points; }
    void SetMeasurementPoints(const MeasurementPointList& p) override { points = p; }
    int CurrentMeasurementPointIndex() const override { return currentMeasurementPointIndex; }
    int ToleranceLevel() const override { return toleranceLevel; }
    void SetToleranceLevel(int level) override { toleranceLevel = level; }
    bool IsMetric() const override { return isMetric; }
    bool SpacerShaft() const override { return spacerShaft; }
    bool CustomCouplingDiameter() const override { return customCouplingDiameter; }
    TargetValuesType TargetValues() const override { return targetValues; }
    Models::TargetValuesCoupling* targetValuesCoupling() const override { return coupling; }
    Models::TargetValuesFeet* targetValuesFeet() const override { return feet; }
};
