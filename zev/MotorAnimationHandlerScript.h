#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "calc/Vector2.h"
#include "platform/Routine.h"

class AppModel;

namespace ZEV {
class MachineModel;
}

// Poses the 3D motor in the direction of its live misalignment and animates each change
// of a level's band on the fixed time step: the old pose drawn back, then the new one
// grown. The live evaluation hands it the error levels; the screens' buttons start it at
// once.
class MotorAnimationHandlerScript {
public:
    // The machine model's four pose calls (x levels for the horizontal plane, y for the
    // vertical one; percent 0 straight, 100 the full pose); tests record them.
    class Poses {
    public:
        virtual ~Poses() = default;
        virtual void SetHorizontalMotorPosition(int a, int o, float anglePercent,
                                                float offsetPercent, int a1, int a2) = 0;
        virtual void SetVerticalMotorPosition(int a, int o, float anglePercent, float offsetPercent,
                                              int a1, int a2) = 0;
        virtual void SetHorizontalInterpolatedMotorPosition(int a, int o, int aGoal, int oGoal,
                                                            float blend, float anglePercent,
                                                            float offsetPercent, int a1,
                                                            int a2) = 0;
        virtual void SetVerticalInterpolatedMotorPosition(int a, int o, int aGoal, int oGoal,
                                                          float blend, float anglePercent,
                                                          float offsetPercent, int a1, int a2) = 0;
    };

    // The live error levels: the coupling's angle and offset, and the two spacer-shaft
    // angles (zero without a spacer shaft); a missing value is level 0.
    struct LiveLevels {
        Vector2Int angle, offset, a1, a2;
    };
    // Reads them for one- or two-axis values (twoAxisAlign); Calculated() reads the
    // running model's live alignment against its tolerance.
    using LevelSource = std::function<LiveLevels(bool twoAxisAlign)>;
    static LevelSource Calculated(AppModel* model);

    MotorAnimationHandlerScript(AppModel* model, ZEV::MachineModel* machine);
    // model must outlive this; poses may be null (nothing is posed).
    MotorAnimationHandlerScript(AppModel* model, Poses* poses, LevelSource levels);
    ~MotorAnimationHandlerScript();
    MotorAnimationHandlerScript(const MotorAnimationHandlerScript&) = delete;
    MotorAnimationHandlerScript& operator=(const MotorAnimationHandlerScript&) = delete;

    // Every live evaluation: starts the count-down when a level changed band.
    void handleMotorAnimation(AppModel* mdl, Vector2Int angleErrorLevel,
                              Vector2Int offsetErrorLevel, Vector2Int angle1SSError,
                              Vector2Int angle2SSError, bool useDualView);
    // Entry, the flip-view and dual-view buttons, the end of a camera move.
    void MotorTiltNoCountDown(bool fromDualViewButton, bool twoAxisAlign, bool isDualViewActive);
    // Tilts the motor from straight to the stored goal pose.
    void SetMachineToAngleAndOffsetWithAnim();

    ZEV::MachineModel* Machine = nullptr;

    // A count-down or an animation the handler started is running.
    bool Busy() const { return retractionTriggered || goalValuesAnimationTriggered; }
    Vector2Int GoalAngle() const { return goalAngleErrorValue; }
    Vector2Int GoalOffset() const { return goalOffsetErrorValue; }

    static constexpr double countDownSeconds = 0.75;

private:
    class MachinePoses;
    // One animation's request; the spacer-shaft form carries the two spacer angles.
    struct Request {
        Vector2Int angle, offset;
        bool retracting = false;
        bool keepAngleSame = false;
        bool keepOffsetSame = false;
        bool twoAxisAlign = false;
        bool spacer = false;
        Vector2Int angle1, angle2;
    };

    static platform::Routine MotorTiltCountDown(MotorAnimationHandlerScript* self, double countDown,
                                                bool twoAxisAlign);
    static platform::Routine MotorTiltToNewAngle(MotorAnimationHandlerScript* self, Request r);
    void startHandlerRoutine(platform::Routine routine);
    Request tiltTo(const LiveLevels& live, bool retracting, bool keepAngleSame, bool keepOffsetSame,
                   bool twoAxisAlign) const;
    void clearBusy() { retractionTriggered = goalValuesAnimationTriggered = false; }

    AppModel* model_ = nullptr;
    Poses* poses_ = nullptr;
    LevelSource levels_;
    std::unique_ptr<Poses> ownPoses_;
    // The count-down or animation the handler started, and those the re-show started
    // beside it.
    platform::RoutineHandle handlerRoutine_;
    std::vector<platform::RoutineHandle> reShows_;

    Vector2Int currentAngleErrorValue, currentOffsetErrorValue;
    Vector2Int goalAngleErrorValue, goalOffsetErrorValue;
    Vector2Int goalAngle1SSErrorValue, goalAngle2SSErrorValue;
    bool lastAnimWasVerticalAligned = false;
    bool lastAnimWasHorizontalAligned = false;
    bool retractionTriggered = false;
    bool goalValuesAnimationTriggered = false;
};
