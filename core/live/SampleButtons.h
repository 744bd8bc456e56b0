#pragma once

#include <QObject>

#include "calc/MeasurementPoint.h"

class AppModel;

// When the sampling screen's buttons of the clock, tri-point and express methods
// show and take a press, judged from the model and the filtered M rotation. The
// screen binds `nextPressable`; `changed` follows every model event the answer
// depends on.
class SampleButtons : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool nextPressable READ NextPressable NOTIFY changed)

public:
    explicit SampleButtons(AppModel* model, QObject* parent = nullptr);

    // The filtered M rotation the screen judges by, degrees (NaN without readings).
    static float Angle();

    // The button of `order` shows: no multipoint method, `order` is the next
    // position, and no point is pending.
    bool ShowSampleButton(MeasurementPoint::PointOrder order) const;
    // Guided: never while the angle is busy; a method that only guides by
    // inclinometer also needs the angle within 3 degrees of the position.
    bool MeasureButtonGuided(float angle) const;
    // Pressable: the laser on both units and, for a calculating method, no busy
    // angle, for a guiding-only one the guided rule.
    bool MeasureButtonInteractable(float angle) const;
    // The angle lies more than `limit` degrees from the target of the current
    // point index, or is NaN.
    bool AngleIsNotOkForSampling(float angle, float limit) const;

    // The next position's button shows and can be pressed now.
    bool NextPressable() const;

signals:
    void changed();

private:
    AppModel* model_;
};
