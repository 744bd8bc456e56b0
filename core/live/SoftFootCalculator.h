#pragma once

#include <QObject>
#include <QPointer>

#include "calc/zev/ZevMachineDimensionsModel.h"

class AppModel;

// The soft-foot value of the active foot of the M machine (mm at the foot): the
// change of the S − M reading difference, carried from the units to the foot
// (× 2 F2F / S2M), while the units stand at 12 or 6 o'clock. The first group of
// four readings is the reference; afterwards the value is how far the whole
// group has moved from it, so the spread inside a group never counts. It writes
// SoftFoot1Value ... SoftFoot4Value of the running model; without S2M or F2F the
// value is NaN.
class SoftFootCalculator : public QObject {
    Q_OBJECT
public:
    static constexpr int SkippedReadings = 5;

    explicit SoftFootCalculator(ZevMachineDimensionsModel* machineDimensions,
                                QObject* parent = nullptr);

    // Subscribes to the running model's M readings and foot changes (once).
    void Start();

    int ValidSamplesCounter = 0;

private:
    void OnMYChanged();
    void Calculate(AppModel& model);

    QPointer<ZevMachineDimensionsModel> machineDimensions_;
    QPointer<AppModel> model_;
};
