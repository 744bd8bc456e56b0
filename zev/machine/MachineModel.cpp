/*
 * Poses the 3D machine from the model's state. Signals from the model drive the ghost units, the
 * point markers and the choice of coupling parts, while a per-frame callback turns the shafts. The
 * motor pose is set from outside through the Set methods, which all end in tilt and shift. Those
 * two remember what they last applied and move the motor by the difference, so other code that
 * moves it back must not leave these records behind.
 */
#include "zev/machine/MachineModel.h"

#include <QtMath>
#include <cmath>
#include <typeinfo>

#include "calc/Measurement.h"
#include "calc/MeasurementPoint.h"
#include "calc/SpacerShaft.h"
#include "core/dispatch/Context.h"
#include "core/live/ScreenFilter.h"
#include "core/model/AppModel.h"
#include "platform/FrameLoop.h"
#include "view/scenes/MeasurementScene.h"
#include "view/scenes/SampleScene.h"
#include "zev/scenes/ZevScenes.h"

namespace ZEV {

namespace {

using MethodType = MeasurementMethod::MethodType;

template <class T>
bool isExactly(const IScene* scene) {
    // typeid compares the exact dynamic type, so a scene derived from T does not match, as it
    // would with dynamic_cast. The null check comes first because typeid throws on a dereferenced
    // null pointer.
    return scene && typeid(*scene) == typeid(T);
}

bool isSampleScene(const IScene* scene) {
    return isExactly<SampleScene>(scene);
}

bool isMultipoint(MethodType t) {
    return t == MethodType::MULTIPOINT || t == MethodType::MULTIPOINTXPRESS;
}

bool isSweep(MethodType t) {
    return t == MethodType::SWEEP || t == MethodType::SWEEPXPRESS;
}

void setActive(platform::Node* node, bool active) {
    if (node)
        node->setActive(active);
}

// The motor's shift (s) and tilt (t) for one level in a plane, before scaling.
struct Pose {
    float s = 0;
    float t = 0;
};

// Levels from -1 to 1 leave the motor straight, and anything from 2 up counts the same as 2. The
// horizontal plane is mirrored: level 2 gives a positive shift and tilt vertically, and negative
// ones horizontally.
Pose poseOfLevel(bool horizontal, int level) {
    const float sign = horizontal ? -1.0f : 1.0f;
    if (level >= 2)
        return {sign * MachineModel::kShift, sign * MachineModel::kTilt};
    if (level <= -2)
        return {-sign * MachineModel::kShift, -sign * MachineModel::kTilt};
    return {};
}

Pose poseOfSpacer(bool horizontal, SpacerShaft::MotorPosition position) {
    // The sign runs opposite to the one in poseOfLevel. A spacer position gives either a shift or
    // a tilt, never both.
    const float sign = horizontal ? 1.0f : -1.0f;
    switch (position) {
        case SpacerShaft::NEGOFFSET:
            return {sign * MachineModel::kShift, 0};
        case SpacerShaft::POSOFFSET:
            return {-sign * MachineModel::kShift, 0};
        case SpacerShaft::NEGANGLE:
            return {0, sign * MachineModel::kTilt};
        case SpacerShaft::POSANGLE:
            return {0, -sign * MachineModel::kTilt};
        case SpacerShaft::STRAIGHT:
            break;
    }
    return {};
}

}  // namespace

MachineModel::MachineModel(AppModel* model, Parts parts, QObject* parent)
    : QObject(parent), model_(model), parts_(std::move(parts)) {}

void MachineModel::Start() {
    connect(model_, &AppModel::OnSceneChanged, this,
            [this](const ScenePtr& scene) { EvaluateGhostUnits(scene.get()); });
    connect(model_, &AppModel::OnMeasurementMethodChanged, this,
            [this] { EvaluateGhostUnits(model_->activeScene().get()); });
    // The markers depend on both the point index and the samples left, so either signal redraws
    // them; the ghosts are re-evaluated here as well because they start turning once the samples
    // left drop below zero.
    connect(model_, &AppModel::OnSamplesLeftChanged, this, [this] {
        RenderGuidePies(model_->CurrentMeasurementPointIndex(), model_->SamplesLeft());
        EvaluateGhostUnits(model_->activeScene().get());
    });
    connect(model_, &AppModel::OnCurrentMeasurementPointIndexChanged, this, [this] {
        RenderGuidePies(model_->CurrentMeasurementPointIndex(), model_->SamplesLeft());
    });
    connect(model_, &AppModel::OnSpacerSHaftToggled, this, [this] { showCouplingParts(); });
    showCouplingParts();
    // The shafts follow the units' readings; while nothing turns the loop may rest (a
    // frame that turns them keeps the ticks coming).
    frame_ = platform::FrameLoop::instance().onUpdate(
        [this] { UpdateGXUnitRotation(float(platform::FrameLoop::instance().deltaTime())); }, this,
        platform::FrameLoop::Pace::Polling);
}

void MachineModel::showCouplingParts() {
    const bool spacer = model_->SpacerShaft();
    setActive(parts_.StandardShaftM, !spacer);
    setActive(parts_.StandardShaftS, !spacer);
    setActive(parts_.SpacerShaftM, spacer);
    setActive(parts_.SpacerShaftC, spacer);
    setActive(parts_.SpacerShaftS, spacer);
}

void MachineModel::ToggleCoupling() {
    if (!parts_.StandardShaftM)
        return;
    // The new state comes from the node on show and not from the model, so the next
    // showCouplingParts puts the model's choice back.
    const bool standard = !parts_.StandardShaftM->active();
    setActive(parts_.StandardShaftM, standard);
    setActive(parts_.StandardShaftS, standard);
    setActive(parts_.SpacerShaftM, !standard);
    setActive(parts_.SpacerShaftC, !standard);
    setActive(parts_.SpacerShaftS, !standard);
}

void MachineModel::HideGhostUnits() {
    showGhosts(false);
}

void MachineModel::showGhosts(bool shown) {
    // Asking for the state already on show does nothing, so GhostUnitsShown goes out only when
    // this call changes something.
    if (!parts_.ghostUnits || parts_.ghostUnits->active() == shown)
        return;
    parts_.ghostUnits->setActive(shown);
    Q_EMIT GhostUnitsShown(shown);
}

// ---- Motor pose ---------------------------------------------------------------------

void MachineModel::SetHorizontalMotorPosition(int a, int o, float anglePercent, float offsetPercent,
                                              int a1, int a2) {
    setMotorPosition(Plane::Horizontal, a, o, anglePercent, offsetPercent, a1, a2);
}

void MachineModel::SetVerticalMotorPosition(int a, int o, float anglePercent, float offsetPercent,
                                            int a1, int a2) {
    setMotorPosition(Plane::Vertical, a, o, anglePercent, offsetPercent, a1, a2);
}

void MachineModel::SetHorizontalInterpolatedMotorPosition(int a, int o, int aGoal, int oGoal,
                                                          float interpolation, float anglePercent,
                                                          float offsetPercent, int a1, int a2) {
    setInterpolated(Plane::Horizontal, a, o, aGoal, oGoal, interpolation, anglePercent,
                    offsetPercent, a1, a2);
}

void MachineModel::SetVerticalInterpolatedMotorPosition(int a, int o, int aGoal, int oGoal,
                                                        float interpolation, float anglePercent,
                                                        float offsetPercent, int a1, int a2) {
    setInterpolated(Plane::Vertical, a, o, aGoal, oGoal, interpolation, anglePercent, offsetPercent,
                    a1, a2);
}

// The level a picks the tilt and o the shift, and each is scaled by its percentage. In the
// vertical plane, o = 2 at 50 percent shifts by half of kShift. A percentage of zero or less
// leaves that part straight.
void MachineModel::setMotorPosition(Plane plane, int a, int o, float anglePercent,
                                    float offsetPercent, int a1, int a2) {
    const bool horizontal = plane == Plane::Horizontal;
    // Every pose starts from the straight motor.
    tilt(plane, 0);
    // Within a plane the pose is undone in reverse: it is applied as shift then tilt, and taken
    // back as tilt then shift. The tilt turns about a fixed pivot and so moves the position too;
    // removing the shift first would leave the motor displaced.
    shift(plane, 0);
    Pose shiftPose = poseOfLevel(horizontal, o);
    Pose tiltPose = poseOfLevel(horizontal, a);
    // One spacer position replaces both level poses. Since its unused half is zero, scaling it by
    // the other percentage does no harm.
    if (model_->SpacerShaft())
        shiftPose = tiltPose =
            poseOfSpacer(horizontal, SpacerShaft::getMotorPosition(a1, a2, a, o));
    if (offsetPercent > 0)
        shift(plane, shiftPose.s * offsetPercent / 100.0f);
    if (anglePercent > 0)
        tilt(plane, tiltPose.t * anglePercent / 100.0f);
}

void MachineModel::setInterpolated(Plane plane, int a, int o, int aGoal, int oGoal,
                                   float interpolation, float anglePercent, float offsetPercent,
                                   int a1, int a2) {
    // With a spacer shaft there is no blending: the goals and the interpolation are ignored and
    // the current levels are shown.
    if (model_->SpacerShaft()) {
        setMotorPosition(plane, a, o, anglePercent, offsetPercent, a1, a2);
        return;
    }
    const bool horizontal = plane == Plane::Horizontal;
    const float f = std::clamp(interpolation, 0.0f, 1.0f);
    const auto blend = [&](float current, float goal, float percent) {
        // At exactly 100 % the goal alone, so the end pose has no rounding left in it.
        const float v = qFuzzyCompare(percent, 100.0f) ? goal : current + (goal - current) * f;
        return v * percent / 100.0f;
    };
    tilt(plane, 0);
    shift(plane, 0);
    if (offsetPercent > 0)
        shift(plane,
              blend(poseOfLevel(horizontal, o).s, poseOfLevel(horizontal, oGoal).s, offsetPercent));
    if (anglePercent > 0)
        tilt(plane,
             blend(poseOfLevel(horizontal, a).t, poseOfLevel(horizontal, aGoal).t, anglePercent));
}

void MachineModel::SetMotorHorizontalAngle(float angle) {
    tilt(Plane::Horizontal, angle);
}

void MachineModel::SetMotorVerticalAngle(float angle) {
    tilt(Plane::Vertical, angle);
}

void MachineModel::SetMotorHorizontalOffset(float offset) {
    shift(Plane::Horizontal, offset);
}

void MachineModel::SetMotorVerticalOffset(float offset) {
    shift(Plane::Vertical, offset);
}

void MachineModel::tilt(Plane plane, float angle) {
    platform::Node* motor = parts_.Motor;
    if (!motor)
        return;
    const bool horizontal = plane == Plane::Horizontal;
    // This is a reference to the plane's record of the tilt already on the node, so the
    // assignments below update the member. The angle passed in is absolute, not an increment.
    float& current = horizontal ? currentHorizontalRotation : currentVerticalRotation;
    const QVector3D axis = horizontal ? QVector3D(0, 1, 0) : QVector3D(0, 0, 1);
    const auto pivot = [&](float a) {
        if (horizontal)
            return a > 0 ? kHorizontalPivotPositive : kHorizontalPivotNegative;
        return a > 0 ? kVerticalPivotPositive : kVerticalPivotNegative;
    };
    // The motor tilts about the edge of its coupling face that stays put; a tilt the
    // other way first goes back around its own edge.
    if (current != 0 && (angle == 0 || (angle > 0) != (current > 0))) {
        // Going from 3 to -2, the motor first turns by -3 about the positive pivot and then by -2
        // about the negative one. A single turn of -5 about either pivot would leave it in a
        // different place.
        motor->rotateAround(pivot(current), axis, -current);
        current = 0;
    }
    if (angle != 0) {
        // With the sign unchanged only the difference is applied: 3 to 5 turns by 2 more about the
        // same pivot.
        motor->rotateAround(pivot(angle), axis, angle - current);
        current = angle;
    }
}

void MachineModel::shift(Plane plane, float offset) {
    platform::Node* motor = parts_.Motor;
    if (!motor)
        return;
    QVector3D p = motor->localPosition();
    if (plane == Plane::Horizontal) {
        // Only the difference from the last offset is added, so 2 followed by 5 moves the motor by
        // 3. Writing an absolute position would wipe out the displacement that a tilt has caused.
        p.setZ(p.z() + offset - currentHorizontalOffset);
        currentHorizontalOffset = offset;
    } else {
        p.setY(p.y() + offset - currentVerticalOffset);
        currentVerticalOffset = offset;
    }
    motor->setLocalPosition(p);
}

// ---- Shafts, ghosts and markers -----------------------------------------------------

QQuaternion MachineModel::GetEulerRotation(float targetRotation) {
    return QQuaternion::fromEulerAngles(targetRotation, 0, 0);
}

void MachineModel::SetRotatingShaftsAngle(float angle) {
    if (parts_.rotatingShaftM)
        parts_.rotatingShaftM->setLocalEulerAngles({angle, 180, 0});
    if (parts_.rotatingShaftS)
        parts_.rotatingShaftS->setLocalEulerAngles({angle, 0, 0});
}

bool MachineModel::sweepPanelUp() const {
    return parts_.sweepPopup && parts_.sweepPopup->active();
}

bool MachineModel::ghostsShown() const {
    return parts_.ghostUnits && parts_.ghostUnits->active();
}

// Decides what the sampling scene shows. Any other scene hides the sticks, pies, hint arrows and
// ghosts. Inside it the live stick follows the guiding flag, and the point markers are left to
// RenderGuidePies.
void MachineModel::EvaluateGhostUnits(IScene* scene) {
    const MethodPtr method = model_->MeasurementMethod();
    const bool sampling = isSampleScene(scene);
    const bool guides = method && method->UseInclinometersForGuiding;
    if (!sampling) {
        parts_.PointStick1.setActive(false);
        parts_.PointStick2.setActive(false);
        for (platform::Node* n :
             {parts_.GuidePie1.data(), parts_.GuidePie2.data(), parts_.RotationHintArrow.data(),
              parts_.RotationHintArrowBackwards.data(), parts_.ThreeOClockArrow.data(),
              parts_.TwelveOClockArrow.data(), parts_.NineOClockArrow.data()})
            setActive(n, false);
        parts_.LiveStick.setActive(false);
    } else {
        parts_.LiveStick.setActive(guides);
    }
    parts_.LiveStick.SetPosition(method && isMultipoint(method->Type));

    // guides is true only with a method present, which is what makes reading its type here and
    // below valid.
    const bool ghostMethod = guides && !isMultipoint(method->Type);
    showGhosts(sampling && ghostMethod && !model_->StopGXRotationFromInput && !sweepPanelUp());
    // The ghosts move on only while no sampling runs. Sweep methods aim at the fixed -120, the
    // others at the next measurement point.
    if (sampling && ghostMethod && !model_->StopGXRotationFromInput && model_->SamplesLeft() < 0)
        StartGhostRotation(isSweep(method->Type) ? -120 : int(MeasurementPoint::getNext()));
}

void MachineModel::StartGhostRotation(int targetPosition) {
    // An earlier turn is stopped first; otherwise two routines would pull the ghosts towards
    // different goals.
    rotateGhostToPosition_.stop();
    rotateGhostToPosition_ =
        platform::FrameLoop::instance().start(rotateGhostToPosition(this, targetPosition), this);
}

bool MachineModel::FirstMeasurementNotCorrect() {
    const float angle = Measurement::GetGuideAngle(0);
    const MethodPtr method =
        Context::GetModel() ? Context::GetModel()->MeasurementMethod() : nullptr;
    const float limit = method && method->UseInclinometersForCalculations ? 45.0f : 3.0f;
    // The first point is expected at -90. An angle of -80 is 10 off, which passes the limit of 45
    // but not that of 3. A NaN angle does not count as incorrect.
    return !std::isnan(angle) && std::abs(angle + 90.0f) > limit;
}

bool MachineModel::SecondMeasurementNotCorrect() {
    const float angle = Measurement::GetGuideAngle(1);
    const MethodPtr method =
        Context::GetModel() ? Context::GetModel()->MeasurementMethod() : nullptr;
    const float limit = method && method->UseInclinometersForCalculations ? 45.0f : 3.0f;
    // The second point is expected at 0, so the angle itself is the deviation: 20 passes under 45
    // and fails under 3.
    return !std::isnan(angle) && std::abs(angle) > limit;
}

// Turns the ghosts over several frames. Showing them again here does not depend on
// EvaluateGhostUnits, so the panel check is repeated. Being static, the routine reaches the object
// through self, which has to outlive it.
platform::Routine MachineModel::rotateGhostToPosition(MachineModel* self, int target) {
    platform::FrameLoop& loop = platform::FrameLoop::instance();
    AppModel* model = self->model_;
    double start = loop.time();
    const MethodPtr method = model->MeasurementMethod();
    const bool guides = method && method->UseInclinometersForGuiding;
    // For a guided sweep with the inclinometer on, a first or second point outside its limit hides
    // the ghosts in place of turning them; a target of -90 is exempt.
    if (model->UseInclinometer() &&
        (FirstMeasurementNotCorrect() || SecondMeasurementNotCorrect()) && target != -90 &&
        guides && isSweep(method->Type)) {
        self->showGhosts(false);
        co_return;
    }
    self->showGhosts(!self->sweepPanelUp());
    float goal = float(target);
    if (method && !method->UseInclinometersForCalculations && target != -90)
        goal = float(target) + Measurement::GetTakenAngle(0) + 90.0f;
    const auto blendTowards = [&](float degrees) {
        platform::Node* ghost = self->parts_.ghostUnits;
        if (!ghost)
            return;
        // Each frame blends from wherever the ghost now is, with a share that grows from 0 to 1
        // over kGhostBlend and is capped there. From then on the ghost sits exactly on the goal.
        // The lambda reads start by reference, so resetting it below begins a new blend.
        const float f = float((loop.time() - start) / kGhostBlend);
        ghost->setLocalRotation(QQuaternion::slerp(ghost->localRotation(),
                                                   GetEulerRotation(degrees), std::min(f, 1.0f)));
    };
    // For these targets the ghost first heads 10 degrees past the goal and then comes back: with a
    // goal of -120 it aims at -130 first.
    if (target == -120 || target == -90) {
        while (loop.time() - start < kGhostStep) {
            blendTowards(goal - 10.0f);
            co_await platform::nextFrame();
        }
        start = loop.time();
    }
    while (loop.time() - start < 2 * kGhostStep) {
        blendTowards(goal);
        co_await platform::nextFrame();
    }
}

void MachineModel::RenderGuidePies(int index, int samplesLeft) {
    const MethodPtr method = model_->MeasurementMethod();
    const bool pies = method && method->UseInclinometersForCalculations;
    const bool guides = method && method->UseInclinometersForGuiding;
    const bool idle = samplesLeft == -1;
    // A point is marked once it has been taken. At index 1 with samples still running only the
    // first point shows; at index 1 and idle both do. At index 0 the first point shows only when
    // idle.
    const bool first = index > 0 || (idle && (index == 0 || index == 1));
    const bool second = index > 1 || (index == 1 && idle);
    const auto mark = [&](int point, bool shown, Stick& stick, platform::Node* pie) {
        // Pies and sticks exclude each other: methods that calculate with inclinometers get pies,
        // the others sticks.
        stick.setActive(!pies && shown);
        setActive(pie, pies && shown);
        if (!shown)
            return;
        const float stickAngle =
            guides ? Measurement::GetGuideAngle(point) : Measurement::GetTakenAngle(point);
        if (stick.node())
            stick.node()->setLocalRotation(GetEulerRotation(stickAngle - 90.0f));
        if (pie)
            pie->setLocalRotation(GetEulerRotation(Measurement::GetTakenAngle(point) - 90.0f));
    };
    mark(0, first, parts_.PointStick1, parts_.GuidePie1);
    mark(1, second, parts_.PointStick2, parts_.GuidePie2);
}

void MachineModel::UpdateGXUnitRotation(float frameTime) {
    if (model_->StopGXRotationFromInput)
        return;
    const MethodPtr method = model_->MeasurementMethod();
    const bool guides = method && method->UseInclinometersForGuiding;
    const ScenePtr scene = model_->activeScene();
    const bool alignmentScene = isExactly<ZEV::AlignmentScene>(scene.get());
    float a = 0;
    // When guiding, the shafts follow the filtered M reading, except on the measurement scene or
    // with the inclinometer off, where they go to 0. Without guiding the angle comes from the
    // progress through the points.
    if (guides) {
        const bool measurementScene = isExactly<MeasurementScene>(scene.get());
        if (model_->UseInclinometer() && !measurementScene)
            a = Calculators::ScreenFilter::ScreenFilterR(
                Calculators::ScreenFilter::mrFilterQueue());
    } else {
        parts_.LiveStick.setActive(false);
        if (ghostsShown()) {
            for (platform::Node* n :
                 {parts_.ghostUnits.data(), parts_.RotationHintArrow.data(),
                  parts_.RotationHintArrowBackwards.data(), parts_.ThreeOClockArrow.data(),
                  parts_.TwelveOClockArrow.data(), parts_.NineOClockArrow.data()})
                setActive(n, false);
        }
        const bool idle = model_->SamplesLeft() < 0;
        // While a point is being sampled the shafts stand at its angle, and once idle they move to
        // the next: index 0 samples at -90, then idle index 0 goes to 0; index 1 samples at 0, and
        // when idle goes to 90.
        switch (model_->CurrentMeasurementPointIndex()) {
            case 0:
                a = idle ? 0 : -90;
                break;
            case 1:
                a = idle ? 90 : 0;
                break;
            case 2:
                a = idle ? (model_->isVertical ? 0 : 90) : 90;
                break;
            default:
                a = isSampleScene(scene.get()) ? -90 : 0;
        }
    }
    // A NaN must not reach the slerp: its result is stored and is the start of the next frame's
    // blend, so the shaft would never recover.
    if (std::isnan(a))
        a = 0;
    // The M shaft and the spacer copy the S shaft, so without it nothing turns.
    platform::Node* s = parts_.rotatingShaftS;
    if (!s)
        return;
    // The frame time in seconds is used as the blend share: at 60 frames a second about 1/60 of
    // the remaining turn is made per frame, and a frame of one second or more jumps to the goal.
    // On the alignment scene without a live reading the angle is set at once, keeping y and z.
    if (!alignmentScene || (guides && model_->UseInclinometer())) {
        s->setLocalRotation(QQuaternion::slerp(s->localRotation(), GetEulerRotation(a),
                                               std::clamp(frameTime, 0.0f, 1.0f)));
    } else {
        const QVector3D e = s->localEulerAngles();
        s->setLocalEulerAngles({a, e.y(), e.z()});
    }
    // Both units face each other: the M shaft is the S shaft turned half round.
    if (parts_.rotatingShaftM)
        parts_.rotatingShaftM->setLocalRotation(QQuaternion::fromEulerAngles(0, 180, 0) *
                                                s->localRotation());
    if (parts_.rotatingSpacer) {
        const QVector3D e = s->localEulerAngles();
        parts_.rotatingSpacer->setLocalEulerAngles({-e.x(), e.y() + 180, e.z()});
    }
}

}  // namespace ZEV
