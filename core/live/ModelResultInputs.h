#pragma once

#include "calc/ResultInputs.h"

class AppModel;

// What the calculations read of the running model, answered by the model itself.
class ModelResultInputs : public ResultInputs {
public:
    explicit ModelResultInputs(AppModel& model) : model_(model) {}

    MeasurementPointList MeasurementPoints() const override;
    void SetMeasurementPoints(const MeasurementPointList& points) override;
    int CurrentMeasurementPointIndex() const override;
    int ToleranceLevel() const override;
    // Through the model's setter, so its event is raised.
    void SetToleranceLevel(int level) override;
    bool IsMetric() const override;
    bool SpacerShaft() const override;
    bool CustomCouplingDiameter() const override;
    TargetValuesType TargetValues() const override;
    Models::TargetValuesCoupling* targetValuesCoupling() const override;
    Models::TargetValuesFeet* targetValuesFeet() const override;

private:
    AppModel& model_;
};
