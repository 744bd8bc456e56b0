#pragma once

#include <QObject>
#include <QPointer>
#include <QQuaternion>
#include <QVector3D>

#include "core/dispatch/IScene.h"
#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "view/Cameras.h"
#include "zev/machine/Stick.h"

class AppModel;

namespace ZEV {

// The horizontal machine train in the 3D view: poses the motor to show the
// misalignment, turns the shafts with the measuring units to the live or expected
// rotation, leads the ghost units to the next position and marks the positions
// already measured.
class MachineModel : public QObject, public Cameras::MachineModel {
    Q_OBJECT
public:
    // The scene objects it drives; any may be missing.
    struct Parts {
        QPointer<platform::Node> ghostUnits;
        // The sweep guide's panel: the ghosts stay hidden while it is up.
        QPointer<platform::Node> sweepPopup;
        QPointer<platform::Node> RotationHintArrow;
        QPointer<platform::Node> RotationHintArrowBackwards;
        QPointer<platform::Node> rotatingShaftS;
        QPointer<platform::Node> rotatingShaftM;
        // The spacer's rotating part, turned against the S shaft.
        QPointer<platform::Node> rotatingSpacer;
        QPointer<platform::Node> ThreeOClockArrow;
        QPointer<platform::Node> TwelveOClockArrow;
        QPointer<platform::Node> NineOClockArrow;
        QPointer<platform::Node> Motor;
        Stick LiveStick;
        Stick PointStick1;
        Stick PointStick2;
        QPointer<platform::Node> GuidePie1;
        QPointer<platform::Node> GuidePie2;
        QPointer<platform::Node> StandardShaftM;
        QPointer<platform::Node> StandardShaftS;
        QPointer<platform::Node> SpacerShaftM;
        QPointer<platform::Node> SpacerShaftC;
        QPointer<platform::Node> SpacerShaftS;
    };

    // The tilt pivots (world) and the pose table's steps.
    static inline const QVector3D kHorizontalPivotPositive{1.7f, 0, -3};
    static inline const QVector3D kHorizontalPivotNegative{1.7f, 0, 3};
    static inline const QVector3D kVerticalPivotPositive{1.7f, 12, 0};
    static inline const QVector3D kVerticalPivotNegative{1.7f, 5, 0};
    static constexpr float kShift = 0.1f;
    static constexpr float kTilt = 5.0f;
    static constexpr double kGhostStep = 3.0;
    static constexpr double kGhostBlend = 12.0;

    MachineModel(AppModel* model, Parts parts, QObject* parent = nullptr);

    // Subscribes to the model and to each frame; shows the coupling of the model's choice.
    void Start();
    const Parts& parts() const { return parts_; }

    void SetHorizontalMotorPosition(int errorLevelA, int errorLevelO, float anglePercent,
                                    float offsetPercent, int errorLevelA1, int errorLevelA2);
    void SetVerticalMotorPosition(int errorLevelA, int errorLevelO, float anglePercent,
                                  float offsetPercent, int errorLevelA1, int errorLevelA2);
    void SetHorizontalInterpolatedMotorPosition(int errorLevelA, int errorLevelO,
                                                int errorLevelAInterGoal, int errorLevelOInterGoal,
                                                float interpolationPercent, float anglePercent,
                                                float offsetPercent, int errorLevelA1,
                                                int errorLevelA2);
    void SetVerticalInterpolatedMotorPosition(int errorLevelA, int errorLevelO,
                                              int errorLevelAInterGoal, int errorLevelOInterGoal,
                                              float interpolationPercent, float anglePercent,
                                              float offsetPercent, int errorLevelA1,
                                              int errorLevelA2);
    void SetMotorHorizontalAngle(float angle);
    void SetMotorHorizontalOffset(float offset);
    void SetMotorVerticalAngle(float angle);
    void SetMotorVerticalOffset(float offset);

    void SetRotatingShaftsAngle(float angle);
    void EvaluateGhostUnits(IScene* scene);
    void RenderGuidePies(int currentMeasurementPointIndex, int samplesLeft);
    void StartGhostRotation(int targetPosition);
    static bool FirstMeasurementNotCorrect();
    static bool SecondMeasurementNotCorrect();
    static QQuaternion GetEulerRotation(float targetRotation);
    void ToggleCoupling();
    // Cameras::MachineModel: a multipoint picture leaves the ghosts hidden.
    void HideGhostUnits() override;
    // One frame's turn of the shafts towards the live or expected angle.
    void UpdateGXUnitRotation(float frameTime);

    float currentHorizontalRotation = 0;
    float currentVerticalRotation = 0;
    float currentVerticalOffset = 0;
    float currentHorizontalOffset = 0;

Q_SIGNALS:
    // The ghost units came into view or left it.
    void GhostUnitsShown(bool shown);

private:
    void showGhosts(bool shown);
    enum class Plane { Horizontal, Vertical };
    void setMotorPosition(Plane plane, int a, int o, float anglePercent, float offsetPercent,
                          int a1, int a2);
    void setInterpolated(Plane plane, int a, int o, int aGoal, int oGoal, float interpolation,
                         float anglePercent, float offsetPercent, int a1, int a2);
    void tilt(Plane plane, float angle);
    void shift(Plane plane, float offset);
    bool ghostsShown() const;
    bool sweepPanelUp() const;
    void showCouplingParts();
    static platform::Routine rotateGhostToPosition(MachineModel* self, int target);

    AppModel* model_;
    Parts parts_;
    platform::RoutineHandle rotateGhostToPosition_;
    platform::Connection frame_;
};

}  // namespace ZEV
