#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <optional>

#include "platform/Routine.h"

class AppModel;
namespace Communication {
class DataSampler;
}
namespace Popups {
class SweepGuidePopup;
}
namespace Widgets {
class ActivitySpinner;
}
namespace ZEV {
class MachineModel;
}

// The sweep methods on the 9 o'clock view: the units record a continuous turn and fit
// it themselves. A press waits for the shaft to turn by a few degrees, which fixes the
// direction; then regular polling stops and the units are started (SWEEP records until
// the confirm, SWEEPXPRESS stops by itself). The sweep is judged once both units'
// summary reports of this sweep are in: a good one goes on to the result, a bad or
// refused one shows the failed-sweep popup, and a sweep whose reports do not come ends
// on its time-out with polling restarted. The sampling screen shows its parts; QML
// reaches it as SampleScreen.sweep.
class SweepSampling : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the sampling screen")
    Q_PROPERTY(bool confirmSweepButton READ confirmSweepButton NOTIFY changed)
    // The two arrows of sweepArrows: clockwise and counter-clockwise.
    Q_PROPERTY(bool sweepArrowClockwise READ sweepArrowClockwise NOTIFY changed)
    Q_PROPERTY(bool sweepArrowCounterClockwise READ sweepArrowCounterClockwise NOTIFY changed)

public:
    struct Parts {
        Popups::SweepGuidePopup* sweepGuidePopup = nullptr;
        ZEV::MachineModel* machine = nullptr;
        // The source of the units' sweep reports.
        Communication::DataSampler* dataSampler = nullptr;
    };

    // model and spinner must outlive this; the parts may be null.
    SweepSampling(AppModel* model, Widgets::ActivitySpinner& spinner, Parts parts,
                  QObject* parent = nullptr);
    ~SweepSampling() override;

    static constexpr float directionTriggerSensitivity = 3.0f;
    static constexpr double sweepTimeoutDuration = 10.0;
    static constexpr int AutoSweepSetting = 40;

    // The 9 o'clock button: waits for the turn that starts the sweep.
    void MeasureButtonOnClick();
    void StartSweep();
    Q_INVOKABLE void SweepConfirmOnClick();
    Q_INVOKABLE void SweepAbortOnClick();
    void SweepInfoHandler(const QString& text);
    // Hides the guide and the arrows and stops a wait for the turn; on the sample view a
    // deactivation with no wait ever started is worth a warning.
    void DeactivateSweep(bool isSampleView);
    // The dial views were left: the sweep ends quietly and nothing more is sent.
    void Leave();
    void SetSweepArrowsActive(bool clockwise, bool affectBoth);
    bool sweepAngleIsOk() const;
    bool sweepBinsOk() const;

    bool confirmSweepButton() const { return confirm_; }
    bool sweepArrowClockwise() const { return arrows_[0]; }
    bool sweepArrowCounterClockwise() const { return arrows_[1]; }
    bool guideShown() const { return guideShown_; }
    // From the stop of the polls to the end of the sweep: the sample buttons, the method
    // chooser and the guide circle stay hidden.
    bool unitsRunning() const { return unitsRunning_; }
    // The re-measure button stays hidden from the units' start to the S unit's report.
    bool hidesRemeasure() const { return hidesRemeasure_; }
    bool isSweepTimeoutRoutineRunning() const { return timeoutRunning_; }
    bool waitingForDirection() const { return wait_.isRunning(); }

    // The units' reports (empty: not a number).
    std::optional<int> SBins, SStartAngle, SEndAngle, STotSamples;
    std::optional<int> MBins, MStartAngle, MEndAngle, MTotSamples;

Q_SIGNALS:
    void changed();
    // The screen should be evaluated again for the active view.
    void refreshRequested();

private:
    static platform::Routine WaitForDirectionToStartSweepRoutine(SweepSampling* self);
    static platform::Routine PerformSweepSampling(SweepSampling* self, QString payload, bool watch);
    static platform::Routine SweepTimeoutRoutine(SweepSampling* self);
    void StartTimeoutWatch();
    void SetGuide(bool shown);
    void Judge();
    void Refuse(const QString& text);
    void Finish();
    void ResetReports();
    static void SendToBoth(const QString& payload);
    bool isXpress() const;

    AppModel* model_;
    Widgets::ActivitySpinner& spinner_;
    Parts parts_;
    bool listening_ = false;
    bool sReport_ = false;
    bool mReport_ = false;
    bool confirm_ = false;
    bool arrows_[2] = {false, false};
    bool guideShown_ = false;
    bool unitsRunning_ = false;
    bool hidesRemeasure_ = false;
    bool timeoutRunning_ = false;
    bool everWaited_ = false;
    platform::RoutineHandle wait_;
    platform::RoutineHandle start_;
    platform::RoutineHandle timeout_;
};
