#pragma once

#include <QObject>
#include <cmath>

#include "core/model/ObservableProperty.h"

// The live values of one measuring unit. Every event carries the new value; its
// sender is this record. A detector value beyond the detector (over 8 mm either
// way) is no reading: it makes both detector values NaN.
class SensorData : public QObject {
    Q_OBJECT

    // Detector Y and X in mm; their setters are below.
    Q_PROPERTY(float currentY READ CurrentY WRITE SetCurrentY NOTIFY OnYChanged)
    Q_PROPERTY(float currentX READ CurrentX WRITE SetCurrentX NOTIFY OnXChanged)

    // type, getter, QML name, setter, event, initial
    OBSERVABLE(float, CurrentR, currentR, SetCurrentR, OnRChanged, NAN)              // degrees
    OBSERVABLE(float, OffsetR, offsetR, SetOffsetR, OnOffsetChanged, NAN)            // degrees
    OBSERVABLE(float, CurrentYraw, currentYraw, SetCurrentYraw, OnYrawChanged, NAN)  // as received
    OBSERVABLE(float, CurrentXraw, currentXraw, SetCurrentXraw, OnXrawChanged, NAN)  // as received

public:
    static constexpr float DETECTOR_LIMIT_MM = 8.0f;

    explicit SensorData(QObject* parent = nullptr) : QObject(parent) {}

    float CurrentY() const { return currentY_; }
    float CurrentX() const { return currentX_; }

    // Stores the reading as value and raw value and raises the raw event. Beyond
    // the detector it logs, clears both values and raises the other axis's event
    // with NaN; last it raises this axis's event.
    void SetCurrentY(float value);
    void SetCurrentX(float value);

Q_SIGNALS:
    void OnYChanged(float value);
    void OnXChanged(float value);

private:
    // One axis's setter; the other axis is the one cleared with it.
    void setDetectorValue(float value, float& axis, void (SensorData::*setRaw)(float),
                          void (SensorData::*axisChanged)(float),
                          void (SensorData::*otherChanged)(float), const QString& outOfBounds);

    float currentY_ = NAN;
    float currentX_ = NAN;
};
