#pragma once

#include <QObject>

class AppModel;

// Turns the live readings into a measurement point when one is due: the workflow
// makes a point due by setting the model's samples-left count, every new Y reading
// of the M unit counts it down, and the reading that finds it at 0 builds the point
// from the newest readings of the model's queues and registers it
// (RegisterMeasurementPoint). One instance per process.
class MeasurementCollector : public QObject {
    Q_OBJECT
public:
    // Makes the one collector, subscribed to the M unit's Y readings of the running
    // model; later calls do nothing.
    static void Init();
    static MeasurementCollector* instance();

    // No readings left to wait for, and every rotation and Y queue holds a point's
    // worth of readings (the X queues are not looked at).
    static bool IsReadyToSample(const AppModel& model);
    // One M-unit Y reading: builds and registers the point when ready, then counts
    // the samples left down while a point is due.
    static void Collect(AppModel& model);

private:
    MeasurementCollector() = default;
};
