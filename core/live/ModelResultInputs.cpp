/*
 * Forwards each question of the calculations straight to the model and caches nothing, so every
 * call sees the model's present state. The object holds only a reference, so the model must
 * outlive it.
 */
#include "core/live/ModelResultInputs.h"

#include "core/model/AppModel.h"

MeasurementPointList ModelResultInputs::MeasurementPoints() const {
    return model_.MeasurementPoints();
}

void ModelResultInputs::SetMeasurementPoints(const MeasurementPointList& points) {
    model_.SetMeasurementPoints(points);
}

int ModelResultInputs::CurrentMeasurementPointIndex() const {
    return model_.CurrentMeasurementPointIndex();
}

int ModelResultInputs::ToleranceLevel() const {
    return model_.ToleranceLevel();
}

void ModelResultInputs::SetToleranceLevel(int level) {
    model_.SetToleranceLevel(level);
}

bool ModelResultInputs::IsMetric() const {
    // Any unit system other than METRIC counts as not metric.
    return model_.UnitSystem() == UnitSystem::METRIC;
}

bool ModelResultInputs::SpacerShaft() const {
    return model_.SpacerShaft();
}

bool ModelResultInputs::CustomCouplingDiameter() const {
    return model_.CustomCouplingDiameter();
}

TargetValuesType ModelResultInputs::TargetValues() const {
    return model_.TargetValues;
}

Models::TargetValuesCoupling* ModelResultInputs::targetValuesCoupling() const {
    // This hands out the model's own pointer, so changes made through it reach the model directly.
    return model_.targetValuesCoupling;
}

Models::TargetValuesFeet* ModelResultInputs::targetValuesFeet() const {
    return model_.targetValuesFeet;
}
