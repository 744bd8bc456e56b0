#pragma once

#include <QObject>

// Flags the M unit's rotation as busy while it lies within 30 degrees of the guide
// angle of a point already measured, for methods that guide by inclinometer; the
// sampling screens hold their controls back while it is set. One instance per
// process, fed by the M unit's rotation readings.
class BusyAngleCalculator : public QObject {
    Q_OBJECT
public:
    static constexpr double BusyDistanceDegrees = 30.0;

    // Makes the one watcher, subscribed to the M unit's rotation readings of the
    // running model; later calls do nothing.
    static void Init();
    static BusyAngleCalculator* instance();

    // Sets the model's busy flag when the judgement of r changes.
    void Calculate(float r);
    // Busy against any point from the first up to the current one.
    static bool BusyAngle(float rot);
    static bool isBusyAngle(float rot, int measPoint);

private:
    BusyAngleCalculator() = default;
};
