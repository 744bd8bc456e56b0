#pragma once

#include <QObject>
#include <limits>

namespace Models {

// The wanted misalignment at the coupling: angles as slopes, offsets in mm, NaN
// when not set. Every setter stores and raises the value's change event, also
// with an unchanged value (the target screens re-set values to refresh labels).
class TargetValuesCoupling : public QObject {
    Q_OBJECT
public:
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

    explicit TargetValuesCoupling(QObject* parent = nullptr) : QObject(parent) {}

    float VerticalAngle() const { return verticalAngle; }
    float VerticalOffset() const { return verticalOffset; }
    float HorizontalAngle() const { return horizontalAngle; }
    float HorizontalOffset() const { return horizontalOffset; }
    void SetVerticalAngle(float v) {
        verticalAngle = v;
        emit OnVerticalAngleChangedEvent(v);
    }
    void SetVerticalOffset(float v) {
        verticalOffset = v;
        emit OnVerticalOffsetChangedEvent(v);
    }
    void SetHorizontalAngle(float v) {
        horizontalAngle = v;
        emit OnHorizontalAngleChangedEvent(v);
    }
    void SetHorizontalOffset(float v) {
        horizontalOffset = v;
        emit OnHorizontalOffsetChangedEvent(v);
    }

    // At load: every value unset, without events.
    void OnEnable() { verticalAngle = verticalOffset = horizontalAngle = horizontalOffset = NaN; }

    float verticalAngle = NaN;
    float verticalOffset = NaN;
    float horizontalAngle = NaN;
    float horizontalOffset = NaN;

signals:
    void OnVerticalAngleChangedEvent(float value);
    void OnVerticalOffsetChangedEvent(float value);
    void OnHorizontalAngleChangedEvent(float value);
    void OnHorizontalOffsetChangedEvent(float value);
};

}  // namespace Models
