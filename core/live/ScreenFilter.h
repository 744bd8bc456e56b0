#pragma once

#include <QList>
#include <QObject>

class AppModel;

namespace Calculators {

// Smooths the live readings of the two units for display and for the live
// alignment values. Six short queues (newest first, at most 20 readings, ten
// zeros at start) follow the model's unit events: detector positions through a
// spike check, rotations as they come. Two readers: a trimmed average of
// positions, and an average of rotations that narrows after a fast turn and then
// widens again reading by reading.
//
// Class-level state; Init() makes the one instance that feeds the queues.
class ScreenFilter : public QObject {
    Q_OBJECT
public:
    static constexpr float SFLOWERLIMITY = 0.05f;  // the spike limit (mm)
    static constexpr float SFUPPERLIMITY = 0.1f;
    static constexpr float SFLOWERLIMITR = 0.3f;  // a turn: narrow to the newest five
    static constexpr float SFUPPERLIMITR = 0.7f;  // a fast turn: the newest reading alone
    static constexpr int SFSHORTAVERAGE = 5;
    static constexpr int SFLONGAVERAGE = 10;
    static constexpr int SFSINGLEAVERAGE = 1;
    static constexpr int SFNOTVALID = 200;
    static constexpr int MaxQueueLength = 20;
    static constexpr int filterAverageLength = 4;
    static constexpr int extendedAverageLength = 8;

    // Makes the instance and subscribes it to the running model's unit records
    // (M and S Y, X and rotation); later calls, or calls without a running model,
    // do nothing.
    static void Init();
    static ScreenFilter* instance();

    // The queues. A screen may replace one (the soft-foot check starts the M
    // rotations afresh).
    static QList<float>& myFilterQueue();
    static QList<float>& syFilterQueue();
    static QList<float>& mxFilterQueue();
    static QList<float>& sxFilterQueue();
    static QList<float>& mrFilterQueue();
    static QList<float>& srFilterQueue();
    // The readings held back by the spike check, NaN when none.
    static float onHoldMY();
    static float onHoldSY();
    static float onHoldMX();
    static float onHoldSX();

    // Inserts at the front and keeps the newest 20.
    static void EnqueueData(QList<float>& list, float value);
    // A position reading through the spike check, each queue with its own held value.
    static void EnqueueDataMY(QList<float>& list, float value);
    static void EnqueueDataSY(QList<float>& list, float value);
    static void EnqueueDataMX(QList<float>& list, float value);
    static void EnqueueDataSX(QList<float>& list, float value);

    // Mean of the newest (up to ten) readings before the first NaN, without the
    // largest and the smallest once there are three or more; NaN when the newest
    // reading is NaN or there is none.
    static float GetAverage(const QList<float>& sample);
    // The filtered position: the average of the newest 4 readings, or 8 with
    // extendedFilter; NaN for fewer than two readings.
    static float ScreenFilterLaserPos(const QList<float>& samples, bool extendedFilter);
    // The filtered rotation. After a turn it marks a reading in the queue as NaN,
    // which cuts the average short until the mark has moved out of the window.
    static float ScreenFilterR(QList<float>& samples);

    static float mm2inch(float mm) { return mm / 25.4f; }
    static float mm2mils(float mm) { return mm * 1000.0f / 25.4f; }
    static float inch2mm(float inch) { return inch * 25.4f; }
    static float mils2mm(float mils) { return mils * 25.4f / 1000.0f; }
    // Angles per 100 mm and per inch.
    static float mmR2inchR(float value) { return value * 10.0f; }
    static float inchR2mmR(float value) { return value / 10.0f; }

private:
    explicit ScreenFilter(AppModel* model);
};

}  // namespace Calculators
