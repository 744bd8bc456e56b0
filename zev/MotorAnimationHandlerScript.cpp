/*
 * Animates the 3D motor from its old misalignment pose to a new one as the measured error levels
 * change. A new reading is compared with the stored goal levels; if it differs enough, a routine
 * on the frame loop waits out a countdown, draws the old pose back to straight and grows the new
 * one. The levels are read again on each fixed step, so a goal that changes on the way is blended
 * in. The routines share the goal levels, busy flags and last shown plane through the handler,
 * which therefore has to stop them before it goes away.
 */
#include "zev/MotorAnimationHandlerScript.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "calc/SpacerShaft.h"
#include "calc/Tolerance.h"
#include "core/live/Alignment.h"
#include "core/model/AppModel.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "zev/machine/MachineModel.h"

namespace {

using platform::FrameLoop;

// The pose percentages grow and shrink by the fixed step, and a pending blend by its speed
// scaled to a 60 Hz step.
constexpr double kStep = FrameLoop::kFixedDeltaTime;
constexpr double kBlendSpeed = 0.04;
// A fixed step of 0.02 s gives about 1.18, so a blend advances by about 0.047 a step and needs 22
// steps. Steps shorter than 0.017 s still count as 1.
const double kRelativeStep = std::max(1.0, kStep / 0.017);
// Fixed steps added up in binary leave a remainder that counts as arrived.
constexpr double kArrived = 1e-9;

bool same(Vector2Int a, Vector2Int b) {
    return a.x == b.x && a.y == b.y;
}

// -1 below -1, 0 from -1 to 1, 1 above 1.
int band(int level) {
    return level < -1 ? -1 : (level > 1 ? 1 : 0);
}

bool sameBand(int a, int b) {
    return band(a) == band(b);
}

// Every component of angle and offset in the band of the other pair's.
bool sameBands(Vector2Int angle, Vector2Int offset, Vector2Int goalAngle, Vector2Int goalOffset) {
    return sameBand(angle.x, goalAngle.x) && sameBand(angle.y, goalAngle.y) &&
           sameBand(offset.x, goalOffset.x) && sameBand(offset.y, goalOffset.y);
}

// The spacer shaft's coarser test: all four levels low, or all high, or both x or both y
// in the middle band.
bool spacerUnchanged(Vector2Int now, Vector2Int stored) {
    // Levels (0, 2) and (1, -2) count as unchanged because both x are in the middle band. Levels
    // (2, -2) fail even against themselves, so callers that need plain equality have to test it
    // separately.
    const auto all = [&](int b) {
        return band(now.x) == b && band(now.y) == b && band(stored.x) == b && band(stored.y) == b;
    };
    return all(-1) || all(1) || (band(now.x) == 0 && band(stored.x) == 0) ||
           (band(now.y) == 0 && band(stored.y) == 0);
}

Vector2Int levels(const LevelVector2& l) {
    // A level without a value becomes 0 and so falls in the middle band.
    return {l.x.value_or(0), l.y.value_or(0)};
}

enum class Planes { Horizontal, Vertical, Both };

}  // namespace

// The machine model's calls, reached through the handler's public Machine.
class MotorAnimationHandlerScript::MachinePoses : public MotorAnimationHandlerScript::Poses {
public:
    // Machine is looked up on each call, so replacing or clearing it takes effect at the next
    // pose; while it is null, poses are dropped.
    explicit MachinePoses(MotorAnimationHandlerScript* owner) : owner_(owner) {}
    void SetHorizontalMotorPosition(int a, int o, float ap, float op, int a1, int a2) override {
        if (owner_->Machine)
            owner_->Machine->SetHorizontalMotorPosition(a, o, ap, op, a1, a2);
    }
    void SetVerticalMotorPosition(int a, int o, float ap, float op, int a1, int a2) override {
        if (owner_->Machine)
            owner_->Machine->SetVerticalMotorPosition(a, o, ap, op, a1, a2);
    }
    void SetHorizontalInterpolatedMotorPosition(int a, int o, int aGoal, int oGoal, float blend,
                                                float ap, float op, int a1, int a2) override {
        if (owner_->Machine)
            owner_->Machine->SetHorizontalInterpolatedMotorPosition(a, o, aGoal, oGoal, blend, ap,
                                                                    op, a1, a2);
    }
    void SetVerticalInterpolatedMotorPosition(int a, int o, int aGoal, int oGoal, float blend,
                                              float ap, float op, int a1, int a2) override {
        if (owner_->Machine)
            owner_->Machine->SetVerticalInterpolatedMotorPosition(a, o, aGoal, oGoal, blend, ap, op,
                                                                  a1, a2);
    }

private:
    MotorAnimationHandlerScript* owner_;
};

MotorAnimationHandlerScript::LevelSource MotorAnimationHandlerScript::Calculated(AppModel* model) {
    // The closure keeps the bare model pointer, so the model must outlive the source. The second
    // spacer angle is worked out from the first, which fixes their order; without a spacer shaft
    // both keep their defaults.
    return [model](bool twoAxisAlign) {
        LiveLevels l;
        const bool metric = AppModel::IsMetric();
        const int tolerance = model->ToleranceLevel();
        const Vector2 angle = Alignment::GetAlignAngleVector2(model, twoAxisAlign);
        const Vector2 offset = Alignment::GetAlignOffsetVector2(model, twoAxisAlign);
        l.angle = levels(Tolerance::GetAngleErrorLevelVector2(angle, tolerance, metric));
        l.offset = levels(Tolerance::GetOffsetErrorLevelVector2(offset, tolerance, metric));
        if (model->SpacerShaft()) {
            const Vector2 a1 = SpacerShaft::getAlignmentAngle(offset, angle);
            const Vector2 a2 = SpacerShaft::getAlignmentAngle2(angle, a1);
            l.a1 = levels(Tolerance::GetAngleErrorLevelVector2(a1, tolerance, metric));
            l.a2 = levels(Tolerance::GetAngleErrorLevelVector2(a2, tolerance, metric));
        }
        return l;
    };
}

MotorAnimationHandlerScript::MotorAnimationHandlerScript(AppModel* model,
                                                         ZEV::MachineModel* machine)
    : Machine(machine),
      model_(model),
      levels_(Calculated(model)),
      ownPoses_(std::make_unique<MachinePoses>(this)) {
    poses_ = ownPoses_.get();
}

// The poses are borrowed here, not owned, and must outlive the handler. With null poses the
// routines keep their timing and goals but pose nothing.
MotorAnimationHandlerScript::MotorAnimationHandlerScript(AppModel* model, Poses* poses,
                                                         LevelSource levels)
    : model_(model), poses_(poses), levels_(std::move(levels)) {}

MotorAnimationHandlerScript::~MotorAnimationHandlerScript() {
    // The routines point at this handler.
    handlerRoutine_.stop();
    for (auto& r : reShows_)
        r.stop();
}

// The levels passed in only decide whether to start; the routine reads its own after the
// countdown. Without a spacer shaft, a goal of 0 and a new level of 1 share a band and start
// nothing, while a level of 2 does. A null mdl falls back to the handler's model.
void MotorAnimationHandlerScript::handleMotorAnimation(AppModel* mdl, Vector2Int angle,
                                                       Vector2Int offset, Vector2Int angle1,
                                                       Vector2Int angle2, bool) {
    AppModel* model = mdl ? mdl : model_;
    if (Busy())
        return;
    const bool sameGoal = same(angle, goalAngleErrorValue) && same(offset, goalOffsetErrorValue);
    if (!model->SpacerShaft()) {
        if (sameGoal || sameBands(angle, offset, goalAngleErrorValue, goalOffsetErrorValue))
            return;
        const auto text = [](bool b) {
            return b ? QStringLiteral("True") : QStringLiteral("False");
        };
        platform::Log::debug(lcZev(),
                             QStringLiteral("testing testing: ") +
                                 QStringList{text(sameBand(angle.x, goalAngleErrorValue.x)),
                                             text(sameBand(angle.y, goalAngleErrorValue.y)),
                                             text(sameBand(offset.x, goalOffsetErrorValue.x)),
                                             text(sameBand(offset.y, goalOffsetErrorValue.y))}
                                     .join(QStringLiteral(", ")));
    } else {
        // Exact equality has to be tested first: spacerUnchanged can reject two identical
        // readings, and an unchanged pose would then be animated again.
        if (sameGoal && same(angle1, goalAngle1SSErrorValue) &&
            same(angle2, goalAngle2SSErrorValue))
            return;
        if (spacerUnchanged(angle, goalAngleErrorValue) &&
            spacerUnchanged(offset, goalOffsetErrorValue) &&
            spacerUnchanged(angle1, goalAngle1SSErrorValue) &&
            spacerUnchanged(angle2, goalAngle2SSErrorValue))
            return;
    }
    // Set before the routine starts, so that the flags cover the countdown too and not just the
    // movement.
    retractionTriggered = goalValuesAnimationTriggered = true;
    startHandlerRoutine(
        MotorTiltCountDown(this, countDownSeconds, model->UseTwoAxisCalculations()));
}

// Unlike handleMotorAnimation this neither asks Busy() nor compares levels: it replaces a running
// countdown or animation at once. Neither angle nor offset is kept, so a retraction draws back
// both.
void MotorAnimationHandlerScript::MotorTiltNoCountDown(bool fromDualViewButton, bool twoAxisAlign,
                                                       bool) {
    retractionTriggered = goalValuesAnimationTriggered = true;
    const LiveLevels live = levels_(twoAxisAlign);
    // Without a spacer shaft the dual view's motor grows from straight.
    startHandlerRoutine(MotorTiltToNewAngle(
        this,
        tiltTo(live, !fromDualViewButton || model_->SpacerShaft(), false, false, twoAxisAlign)));
}

// Replays the growth towards the stored goal without a retraction. The goal has no fresh spacer
// angles, so those come from the live reading.
void MotorAnimationHandlerScript::SetMachineToAngleAndOffsetWithAnim() {
    LiveLevels goal{goalAngleErrorValue, goalOffsetErrorValue, {}, {}};
    if (model_->SpacerShaft()) {
        const LiveLevels live = levels_(model_->UseTwoAxisCalculations());
        goal.a1 = live.a1;
        goal.a2 = live.a2;
    }
    Request r = tiltTo(goal, false, false, false, false);
    // Handles of finished replays go first, so the list doesn't grow with every call.
    std::erase_if(reShows_, [](const platform::RoutineHandle& h) { return !h.isRunning(); });
    reShows_.push_back(FrameLoop::instance().start(MotorTiltToNewAngle(this, r)));
}

MotorAnimationHandlerScript::Request MotorAnimationHandlerScript::tiltTo(const LiveLevels& live,
                                                                         bool retracting,
                                                                         bool keepAngleSame,
                                                                         bool keepOffsetSame,
                                                                         bool twoAxisAlign) const {
    Request r;
    r.angle = live.angle;
    r.offset = live.offset;
    r.retracting = retracting;
    r.keepAngleSame = keepAngleSame;
    r.keepOffsetSame = keepOffsetSame;
    r.twoAxisAlign = twoAxisAlign;
    r.spacer = model_->SpacerShaft();
    if (r.spacer) {
        // The spacer-shaft form always follows the model's two-axis choice.
        r.twoAxisAlign = model_->UseTwoAxisCalculations();
        r.angle1 = live.a1;
        r.angle2 = live.a2;
    }
    return r;
}

void MotorAnimationHandlerScript::startHandlerRoutine(platform::Routine routine) {
    // An immediate start replaces what the handler was doing, so that two routines never
    // pose the motor in turn.
    handlerRoutine_.stop();
    handlerRoutine_ = FrameLoop::instance().start(std::move(routine));
}

// The wait is counted in fixed steps, and a countdown of 0 goes straight to the reading. The slack
// matters because ten steps of 0.1 add up to 0.9999999999999999, which would cost a 1 s wait an
// eleventh step.
platform::Routine MotorAnimationHandlerScript::MotorTiltCountDown(MotorAnimationHandlerScript* self,
                                                                  double countDown,
                                                                  bool twoAxisAlign) {
    // The reading settles on fixed-step time.
    for (double waited = 0; waited + kArrived < countDown; waited += kStep)
        co_await platform::nextFixedStep();
    const LiveLevels live = self->levels_(twoAxisAlign);
    const bool keepAngleSame = same(live.angle, self->goalAngleErrorValue);
    const bool keepOffsetSame = same(live.offset, self->goalOffsetErrorValue);
    bool unchanged =
        (keepAngleSame && keepOffsetSame) ||
        sameBands(live.angle, live.offset, self->goalAngleErrorValue, self->goalOffsetErrorValue);
    // With a spacer shaft, matching bands of angle and offset are not enough: the two shaft angles
    // must have stayed put as well. An exact match of angle and offset skips this test.
    if (!(keepAngleSame && keepOffsetSame) && self->model_->SpacerShaft())
        unchanged = unchanged && spacerUnchanged(live.a1, self->goalAngle1SSErrorValue) &&
                    spacerUnchanged(live.a2, self->goalAngle2SSErrorValue);
    // The reading can return during the countdown, say from level 2 back to 1 with a goal of 0.
    // The tilt routine, which otherwise clears the busy state, is then not run, so it is cleared
    // here.
    if (unchanged) {
        self->clearBusy();
        co_return;
    }
    co_await MotorTiltToNewAngle(
        self, self->tiltTo(live, true, keepAngleSame, keepOffsetSame, twoAxisAlign));
}

// Runs animProg from 1 down to 0 for the retraction, if one is asked for, and then from 0 up to 1
// for the growth, by one fixed step each time. The old goal levels stay in force until the motor
// is straight. The request is taken by value because the coroutine outlives the caller's
// temporaries.
platform::Routine MotorAnimationHandlerScript::MotorTiltToNewAngle(
    MotorAnimationHandlerScript* self, Request r) {
    Poses* poses = self->poses_;
    double animProg = 1;
    // Read once, so that a change of the model's orientation midway can't switch the plane being
    // grown or the one recorded at the end.
    const bool VerticalAligned = self->model_->isVertical;
    self->currentAngleErrorValue = r.angle;
    self->currentOffsetErrorValue = r.offset;
    Vector2Int goalAngleErrorValue2, goalOffsetErrorValue2;
    bool newerGoalSet = false;
    double interpolationProgress = 0;
    double interpolationProgressSpeed = kBlendSpeed;
    bool newerRetractionGoalSet = false;
    double angleRetrationInterpolation = 100, offsetRetrationInterpolation = 100;
    bool shouldInterpolateAngleOnRetraction = false, shouldInterpolateOffsetOnRetraction = false;
    double interpolationRetractionProgressSpeed = kBlendSpeed;

    const Planes ownPlane = VerticalAligned ? Planes::Vertical : Planes::Horizontal;
    // Until a first animation has finished neither last-plane flag need be set, and a retraction
    // then uses the plane of the current orientation.
    const auto planesOf = [&](bool retracting) {
        if (r.twoAxisAlign)
            return Planes::Both;
        // A retraction draws back the pose that the last finished animation left.
        if (retracting && self->lastAnimWasVerticalAligned)
            return Planes::Vertical;
        if (retracting && self->lastAnimWasHorizontalAligned)
            return Planes::Horizontal;
        return ownPlane;
    };
    // One plane's component: the shown plane's when one axis is shown, so that a change in
    // the vertical plane is seen as one in the horizontal plane is.
    const auto differs = [&](Vector2Int a, Vector2Int b) {
        if (r.twoAxisAlign)
            return !same(a, b);
        return VerticalAligned ? a.y != b.y : a.x != b.x;
    };
    const auto pose = [&](Planes planes, Vector2Int a, Vector2Int o, double ap, double op) {
        if (!poses)
            return;
        // Planes::Both passes this test and the next one, so a two-axis pose sets both planes in
        // one call, x levels in the horizontal and y levels in the vertical.
        if (planes != Planes::Vertical)
            poses->SetHorizontalMotorPosition(a.x, o.x, float(ap), float(op), r.angle1.x,
                                              r.angle2.x);
        if (planes != Planes::Horizontal)
            poses->SetVerticalMotorPosition(a.y, o.y, float(ap), float(op), r.angle1.y, r.angle2.y);
    };
    const auto blend = [&](Planes planes, double ap, double op) {
        if (!poses)
            return;
        // Blends from the handler's goal to the pending one by the fraction, while the percentages
        // go on growing, so a change of goal doesn't restart the growth.
        const Vector2Int a = self->goalAngleErrorValue, o = self->goalOffsetErrorValue;
        const Vector2Int ag = goalAngleErrorValue2, og = goalOffsetErrorValue2;
        const float f = float(interpolationProgress);
        if (planes != Planes::Vertical)
            poses->SetHorizontalInterpolatedMotorPosition(a.x, o.x, ag.x, og.x, f, float(ap),
                                                          float(op), r.angle1.x, r.angle2.x);
        if (planes != Planes::Horizontal)
            poses->SetVerticalInterpolatedMotorPosition(a.y, o.y, ag.y, og.y, f, float(ap),
                                                        float(op), r.angle1.y, r.angle2.y);
    };
    // The angle and offset percentages of a pose: what is kept stays full, what changed
    // during the retraction is drawn back at its own pace.
    const auto percentages = [&](bool retracting) {
        // At animProg 0.3 a kept angle gives (100, 30): the angle stays in full and only the
        // offset moves.
        const double p = animProg * 100;
        if (r.keepAngleSame)
            return std::pair{100.0, p};
        if (r.keepOffsetSame)
            return std::pair{p, 100.0};
        if (retracting && shouldInterpolateAngleOnRetraction)
            return std::pair{angleRetrationInterpolation, p};
        if (retracting && shouldInterpolateOffsetOnRetraction)
            return std::pair{p, offsetRetrationInterpolation};
        return std::pair{p, p};
    };
    const auto takePending = [&] {
        self->goalAngleErrorValue = goalAngleErrorValue2;
        self->goalOffsetErrorValue = goalOffsetErrorValue2;
        newerGoalSet = false;
    };

    if (r.retracting) {
        while (animProg > 0) {
            animProg -= kStep;
            // The snap to exactly 0 is needed: the block below that takes the new goal compares
            // with 0, and a negative value would end the loop without it.
            if (animProg < kArrived)
                animProg = 0;
            co_await platform::nextFixedStep();
            const LiveLevels live = self->levels_(r.twoAxisAlign);
            if (newerRetractionGoalSet) {
                // If the change came at animProg 0.5, the speed is 0.08. With a 0.02 s step that
                // drops about 9.4 points a step, so 100 is gone after 11 of the 25 steps left.
                const double drop = interpolationRetractionProgressSpeed * kRelativeStep * 100;
                if (shouldInterpolateAngleOnRetraction)
                    angleRetrationInterpolation = std::max(0.0, angleRetrationInterpolation - drop);
                if (shouldInterpolateOffsetOnRetraction)
                    offsetRetrationInterpolation =
                        std::max(0.0, offsetRetrationInterpolation - drop);
            } else {
                // What was kept is drawn back as well once it changes, fast enough to be
                // straight when the retraction ends.
                const double speed = animProg > 0 ? kBlendSpeed / animProg : 1.0;
                // Only the first change is acted on, since newerRetractionGoalSet closes this
                // branch; later readings count once the motor is straight.
                if (r.keepAngleSame && differs(live.angle, self->currentAngleErrorValue)) {
                    r.keepAngleSame = false;
                    newerRetractionGoalSet = shouldInterpolateAngleOnRetraction = true;
                    interpolationRetractionProgressSpeed = speed;
                }
                if (r.keepOffsetSame && differs(live.offset, self->currentOffsetErrorValue)) {
                    r.keepOffsetSame = false;
                    newerRetractionGoalSet = shouldInterpolateOffsetOnRetraction = true;
                    interpolationRetractionProgressSpeed = speed;
                }
            }
            const auto [ap, op] = percentages(true);
            pose(planesOf(true), self->goalAngleErrorValue, self->goalOffsetErrorValue, ap, op);
            if (animProg == 0) {
                // Only now, with the old pose gone, may the goal change; earlier the retraction
                // would jump to the new levels. The growth then starts from the latest reading,
                // not from the one that started the routine.
                self->goalAngleErrorValue = goalAngleErrorValue2 = live.angle;
                self->goalOffsetErrorValue = goalOffsetErrorValue2 = live.offset;
                if (r.spacer) {
                    self->goalAngle1SSErrorValue = r.angle1 = live.a1;
                    self->goalAngle2SSErrorValue = r.angle2 = live.a2;
                }
            }
        }
    } else {
        animProg = 0;
        const LiveLevels live = self->levels_(r.twoAxisAlign);
        r.keepAngleSame = r.keepAngleSame && !differs(live.angle, self->goalAngleErrorValue);
        r.keepOffsetSame = r.keepOffsetSame && !differs(live.offset, self->goalOffsetErrorValue);
        // The growth begins towards the stored goal even if the reading has moved on; the loop
        // below then picks up the live levels as a pending goal.
        goalAngleErrorValue2 = self->goalAngleErrorValue;
        goalOffsetErrorValue2 = self->goalOffsetErrorValue;
        if (r.keepAngleSame)
            pose(planesOf(false), self->goalAngleErrorValue, {}, 100, 0);
        else if (r.keepOffsetSame)
            pose(planesOf(false), {}, self->goalOffsetErrorValue, 0, 100);
        else
            pose(planesOf(false), {}, {}, 0, 0);
    }

    while (animProg < 1) {
        const LiveLevels live = self->levels_(r.twoAxisAlign);
        if (newerGoalSet) {
            // New readings are ignored while a blend runs, so its target stays fixed until it is
            // reached.
            interpolationProgress += kRelativeStep * interpolationProgressSpeed;
            if (interpolationProgress >= 1) {
                interpolationProgress = 1;
                takePending();
            }
        } else {
            const bool angleMoved = !same(live.angle, self->goalAngleErrorValue);
            const bool offsetMoved = !same(live.offset, self->goalOffsetErrorValue);
            const bool otherBand =
                r.spacer ? !(spacerUnchanged(live.angle, self->goalAngleErrorValue) &&
                             spacerUnchanged(live.offset, self->goalOffsetErrorValue) &&
                             spacerUnchanged(r.angle1, self->goalAngle1SSErrorValue) &&
                             spacerUnchanged(r.angle2, self->goalAngle2SSErrorValue))
                         : !sameBands(live.angle, live.offset, self->goalAngleErrorValue,
                                      self->goalOffsetErrorValue);
            // Both tests are needed with a spacer shaft: levels (2, -2) fail spacerUnchanged
            // against themselves, and without the check for movement a new blend towards the same
            // goal would start again and again.
            if ((angleMoved || offsetMoved) && otherBand) {
                newerGoalSet = true;
                goalAngleErrorValue2 = live.angle;
                goalOffsetErrorValue2 = live.offset;
                interpolationProgress = 0;
                // The later the change, the faster the blend, so that it ends before the growth:
                // at animProg 0.5 the speed doubles to 0.08. The loop condition keeps the divisor
                // above 0.
                interpolationProgressSpeed = kBlendSpeed / (1 - animProg);
                r.keepAngleSame = r.keepAngleSame && !angleMoved;
                r.keepOffsetSame = r.keepOffsetSame && !offsetMoved;
            }
        }
        animProg += kStep;
        co_await platform::nextFixedStep();
        // Makes the last pose exactly 100 percent. A goal set at animProg 0.98 has had no time to
        // blend with a 0.02 s step, so it is taken over here and the motor still ends on the newer
        // levels.
        if (animProg >= 1 - kArrived) {
            animProg = 1;
            if (newerGoalSet)
                takePending();
        }
        const auto [ap, op] = percentages(false);
        if (newerGoalSet)
            blend(planesOf(false), ap, op);
        else
            pose(planesOf(false), self->goalAngleErrorValue, self->goalOffsetErrorValue, ap, op);
    }

    self->clearBusy();
    // Reached only when the routine runs to its end; a stopped one leaves the record of the last
    // finished animation, which the next retraction uses to choose its plane.
    self->lastAnimWasVerticalAligned = VerticalAligned;
    self->lastAnimWasHorizontalAligned = !VerticalAligned;
}
