#include "calc/MeasurementPoint.h"

#include <algorithm>

#include "calc/ResultInputs.h"

namespace {
int currentIndex() {
    return ResultInputs::current().CurrentMeasurementPointIndex();
}
}  // namespace

MeasurementPoint::PointOrder MeasurementPoint::getCurrent() {
    return measuringSequence[std::clamp(currentIndex(), 0, 3)];
}

MeasurementPoint::PointOrder MeasurementPoint::getNext() {
    // A large index must not step past the end of the sequence.
    return measuringSequence[std::clamp(currentIndex() + 1, 0, 3)];
}

float MeasurementPoint::getTargetAngle() {
    return static_cast<float>(getCurrent());
}
