#pragma once

#include <QObject>
#include <QPointer>
#include <QQuaternion>

#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "platform/Routine.h"

class AppModel;

namespace DIZ {

// The vertical flange's measuring unit in the 3D view: the M unit's model turns with
// the unit's rotation while the clock positions are measured, two sticks mark where
// the first and second points were taken, and a pair of ghost units swings to the
// position due next. Angles are degrees about the shaft; the clock positions 9, 12 and
// 3 are -90, 0 and +90.
class MachineModel : public QObject {
    Q_OBJECT
public:
    // The scene objects it turns; any may be missing.
    struct Parts {
        QPointer<platform::Node> rotatingShaft;
        QPointer<platform::Node> GuideStick1, GuideStick2;
        QPointer<platform::Node> ghostUnits;
        static Parts FromScene(platform::Node& root);
    };

    // The ghost units' swing takes twice this, and as long again before the first point.
    static constexpr double kGhostTime = 3.0;
    // Rotations in the unit model's one plane of turning are told apart from others
    // within this (degrees): an interpolated rotation is never exactly in it.
    static constexpr float kAngleTolerance = 0.001f;

    // model must outlive this.
    MachineModel(AppModel* model, Parts parts, QObject* parent = nullptr);

    // Subscribes to the model and to each frame.
    void Start();

    // The orientation of the unit model and the ghost units at rotation t (NaN: the
    // 9 o'clock one).
    static QQuaternion Orientation(float t);
    // The rotation the unit model turns to now.
    float TargetRotation() const;
    // One frame's turn of the unit model towards its target.
    void UpdateUnitRotation(float frameTime);
    // The sticks after a change of the samples left or the point index.
    void UpdateGuideSticks();
    // The ghost units after a scene, method or samples-left change.
    void EvaluateGhostUnits();
    void StartGhostAnimation(float position);

private:
    static platform::Routine ghostAnimation(MachineModel* self, float position);
    bool clockNoInclination() const;
    void turnStick(platform::Node* stick, int point);

    AppModel* model_;
    Parts parts_;
    // The unit's rotation where no inclinometer tells it.
    float _currentRotation = -90;
    platform::Connection frame_;
};

}  // namespace DIZ
