/*
 * Drives the 3D measuring unit from the model along two paths. Each frame, TargetRotation picks an
 * angle and UpdateUnitRotation eases the shaft towards it; model signals, in turn, place the guide
 * sticks and start the ghost units' swing, which runs as a coroutine over many frames. Both paths
 * turn angles into rotations through Orientation, so unit and ghosts agree. UpdateGuideSticks also
 * keeps _currentRotation, which TargetRotation falls back on when there is no inclinometer.
 */
#include "diz/machine/MachineModel.h"

#include <cmath>

#include "calc/Measurement.h"
#include "calc/MeasurementMethod.h"
#include "calc/MeasurementPoint.h"
#include "core/config/ProductVariant.h"
#include "core/model/AppModel.h"
#include "core/model/SensorData.h"
#include "view/SceneObjects.h"
#include "view/ViewCollection.h"

namespace DIZ {

namespace {

using V = AppModel::ViewId;

void setActive(platform::Node* node, bool active) {
    if (node)
        node->setActive(active);
}

// Whether two angles (degrees) name the same direction, within the tolerance.
bool sameAngle(float a, float b) {
    // remainder folds the difference into -180 to 180, so 270 and -90 match: they differ by 360,
    // which leaves 0.
    return std::abs(std::remainder(a - b, 360.0f)) <= MachineModel::kAngleTolerance;
}

}  // namespace

MachineModel::Parts MachineModel::Parts::FromScene(platform::Node& root) {
    const auto at = [&root](const char* path) {
        return SceneObjects::Resolve(&root, QString::fromLatin1(path));
    };
    return {at("Motor/Shaft"), at("Motor/GuideStick1"), at("Motor/GuideStick2"),
            at("Motor/GhostUnits")};
}

MachineModel::MachineModel(AppModel* model, Parts parts, QObject* parent)
    : QObject(parent), model_(model), parts_(std::move(parts)) {}

void MachineModel::Start() {
    // The handlers take nothing from the signals and read the model again, so they can run in any
    // order.
    connect(model_, &AppModel::OnSamplesLeftChanged, this, [this] {
        UpdateGuideSticks();
        EvaluateGhostUnits();
    });
    connect(model_, &AppModel::OnCurrentMeasurementPointIndexChanged, this,
            [this] { UpdateGuideSticks(); });
    connect(model_, &AppModel::OnSceneChanged, this, [this] { EvaluateGhostUnits(); });
    connect(model_, &AppModel::OnMeasurementMethodChanged, this, [this] { EvaluateGhostUnits(); });
    // The unit model eases towards the unit's rotation; the loop may rest meanwhile, as
    // the readings that move it wake it.
    frame_ = platform::FrameLoop::instance().onUpdate(
        [this] { UpdateUnitRotation(float(platform::FrameLoop::instance().deltaTime())); }, this,
        platform::FrameLoop::Pace::Polling);
}

QQuaternion MachineModel::Orientation(float t) {
    // NaN is caught here because it would spread through the whole quaternion. The result equals t
    // = -90: -90 + 180 = 90.
    if (std::isnan(t))
        return QQuaternion::fromEulerAngles(0, 90, 90);
    return QQuaternion::fromEulerAngles(0, t + 180, 90);
}

bool MachineModel::clockNoInclination() const {
    const MethodPtr method = model_->MeasurementMethod();
    return method && method->Type == MeasurementMethod::MethodType::CLOCK_NO_INCL;
}

float MachineModel::TargetRotation() const {
    const int i = model_->CurrentMeasurementPointIndex();
    if (i == -1)
        return -90;
    // Without sensor data r is NaN, stays NaN after the subtraction, and Orientation turns it into
    // the 9 o'clock pose.
    const float r = model_->SensorDataM() ? model_->SensorDataM()->CurrentR() : NAN;
    // At these two indices the reading is shifted back a quarter turn, so r = 90 shows the unit at
    // 0; CLOCK_NO_INCL takes the reading as it is.
    if (i == 0 || i == 1)
        return clockNoInclination() ? r : r - 90;
    if (model_->activeView() == V::ALIGNMENT)
        return 90;
    return model_->UseInclinometer() ? r : _currentRotation;
}

void MachineModel::UpdateUnitRotation(float frameTime) {
    // The shims screen turns the unit itself.
    if (!ProductVariant::IsZEV() && model_->activeView() == V::SHIMS)
        return;
    const float t = TargetRotation();
    if (model_->StopGXRotationFromInput)
        return;
    platform::Node* unit = parts_.rotatingShaft;
    if (!unit)
        return;
    // The frame time serves as the fraction of the way: 0.02 s covers 2 percent of what remains.
    // The clamp keeps a frame longer than a second from overshooting the target.
    const QQuaternion next = QQuaternion::nlerp(unit->localRotation(), Orientation(t),
                                                std::clamp(frameTime, 0.0f, 1.0f));
    // Only a turn about the shaft: a rotation that left the unit's plane stays unapplied.
    const QVector3D e = next.toEulerAngles();
    if (sameAngle(e.x(), 0) && sameAngle(e.z(), 90))
        unit->setLocalRotation(next);
}

void MachineModel::turnStick(platform::Node* stick, int point) {
    float r = Measurement::GetTakenAngle(point);
    if (clockNoInclination())
        r += 90;
    // A NaN angle leaves the stick where it was; adding 90 before the test does no harm, as NaN
    // stays NaN.
    if (stick && !std::isnan(r))
        stick->setLocalEulerAngles({0, r, 90});
}

void MachineModel::UpdateGuideSticks() {
    const int i = model_->CurrentMeasurementPointIndex();
    const int s = model_->SamplesLeft();
    // Index -1, 0 or 1 gives -90, 0 or 90. From index 2 on the last value stays, for
    // TargetRotation to use.
    if (i <= 1 && s < 0)
        _currentRotation = 90.0f * float(i);
    platform::Node* stick1 = parts_.GuideStick1;
    platform::Node* stick2 = parts_.GuideStick2;
    bool first = false, second = false;
    // Index 0 with -1 samples left shows the first stick; index 1 shows it too, and adds the
    // second at -1. From index 2 both show while samples are left, and every other case hides
    // both.
    if ((i == 0 && s == -1) || i == 1) {
        first = true;
        turnStick(stick1, 0);
        if (i == 1 && s == -1) {
            second = true;
            turnStick(stick2, 1);
        }
    } else if (i >= 2 && s > 0) {
        first = second = true;
        turnStick(stick2, 1);
    }
    setActive(stick1, first);
    setActive(stick2, second);
}

void MachineModel::EvaluateGhostUnits() {
    const MethodPtr method = model_->MeasurementMethod();
    const bool shown = ViewCollection::isSampleView(model_->activeView()) && method &&
                       method->UseInclinometersForGuiding;
    setActive(parts_.ghostUnits, shown);
    // The next position's enum value is used directly as degrees. With samples left at 0 or more,
    // the ghosts stay shown but no new swing starts.
    if (shown && model_->SamplesLeft() < 0)
        StartGhostAnimation(float(MeasurementPoint::getNext()));
}

void MachineModel::StartGhostAnimation(float position) {
    // An older swing is not stopped: the newer one's fractions soon outweigh it.
    platform::FrameLoop::instance().start(ghostAnimation(this, position), this);
}

platform::Routine MachineModel::ghostAnimation(MachineModel* self, float p) {
    platform::FrameLoop& loop = platform::FrameLoop::instance();
    AppModel* model = self->model_;
    double start = loop.time();
    const double T = kGhostTime;
    const MethodPtr method = model->MeasurementMethod();
    const bool calculating = method && method->UseInclinometersForCalculations;
    const bool guiding = method && method->UseInclinometersForGuiding;
    const float first = Measurement::GetTakenAngle(0);
    const float second = Measurement::GetGuideAngle(1);
    // The first point may lie up to 45 degrees from -90: -130 passes, -140 does not. A NaN angle
    // compares false and so never counts as wrong.
    const bool firstWrong = std::abs(first + 90) > 45;
    const bool secondWrong = std::abs(second) > (calculating ? 45.0f : 3.0f);
    if (model->UseInclinometer() && (firstWrong || secondWrong) && p != -90 && guiding) {
        setActive(self->parts_.ghostUnits, false);
        co_return;
    }
    setActive(self->parts_.ghostUnits, true);
    float f = p;
    // The target follows the error of the first point: taken at -85 instead of -90, position 0
    // becomes 0 - 85 + 90 = 5.
    if (!calculating && p != -90)
        f = p + first + 90;
    const auto moveTowards = [&](float rotation) {
        // Read again each frame, since the node may be destroyed while the coroutine waits.
        platform::Node* ghosts = self->parts_.ghostUnits;
        if (!ghosts)
            return;
        // The fraction grows with time and applies to the rotation reached so far, so the steps
        // compound. With T = 3 it reaches 0.25 after 3 s and 0.5 after 6 s.
        const float fraction = float((loop.time() - start) / (4 * T));
        ghosts->setLocalRotation(
            QQuaternion::slerp(ghosts->localRotation(), Orientation(rotation), fraction));
    };
    // Before the first point the ghosts head for -100 for 3 s, then for -90 for 6 s; other
    // positions have the second part alone.
    if (p == -90) {
        while (loop.time() < start + T) {
            moveTowards(f - 10);
            co_await platform::nextFrame();
        }
        // moveTowards captures start by reference, so this also restarts its fraction at 0.
        start = loop.time();
    }
    while (loop.time() < start + 2 * T) {
        moveTowards(f);
        co_await platform::nextFrame();
    }
}

}  // namespace DIZ
