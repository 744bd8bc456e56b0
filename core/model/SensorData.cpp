/*
 * Runs the Y and X setters through one shared routine, handing it the axis's own field, raw setter
 * and events, so both axes keep the same limit and event order.
 */
#include "core/model/SensorData.h"

#include "platform/Log.h"

void SensorData::SetCurrentY(float value) {
    setDetectorValue(value, currentY_, &SensorData::SetCurrentYraw, &SensorData::OnYChanged,
                     &SensorData::OnXChanged, QStringLiteral("Current Y is out of bounds"));
}

void SensorData::SetCurrentX(float value) {
    setDetectorValue(value, currentX_, &SensorData::SetCurrentXraw, &SensorData::OnXChanged,
                     &SensorData::OnYChanged, QStringLiteral("Current X is out of bounds"));
}

void SensorData::setDetectorValue(float value, float& axis, void (SensorData::*setRaw)(float),
                                  void (SensorData::*axisChanged)(float),
                                  void (SensorData::*otherChanged)(float),
                                  const QString& outOfBounds) {
    axis = value;
    (this->*setRaw)(value);
    // Exactly 8 mm still counts as a reading.
    if (std::fabs(axis) > DETECTOR_LIMIT_MM) {
        platform::Log::warning(lcCore(), outOfBounds);
        // axis refers to one of these two fields, so the last event carries NaN too: a Y of 9.5
        // stays 9.5 only as the raw value.
        currentY_ = NAN;
        currentX_ = NAN;
        Q_EMIT(this->*otherChanged)(NAN);
    }
    Q_EMIT(this->*axisChanged)(axis);
}
