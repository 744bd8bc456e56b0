/*
 * Computes the readings of two simulated units at the moment they are asked for; no timer runs,
 * and positions come from the frame loop's unscaled time. The public getters go through Rotation
 * and Detector, which first settle whether a reading is held. Otherwise the shaft angle comes from
 * a running or stopped turn, from the ramp towards the active view's clock position, or from the
 * stored value. Y and X are then worked out from the loaded set at that angle. Held flags, the
 * active set and the turn and ramp states are shared by these paths, so the order in which they
 * are tested decides which one wins.
 */
#include "units/sim/DataSimulator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "platform/FrameLoop.h"
#include "units/DataSampler.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

double now() {
    return platform::FrameLoop::instance().unscaledTime();
}

// The point (1 to 3) a sampling view measures; the first off those views.
int pointOf(AppModel::ViewId view) {
    switch (view) {
        case AppModel::ViewId::DIALS12_OCLOCK:
            return 2;
        case AppModel::ViewId::DIALS3_OCLOCK:
            return 3;
        default:
            return 1;
    }
}

// False as well when no measurement method is chosen, so the plain ramp applies then.
bool expressMethod(const AppModel& model) {
    const MethodPtr method = model.MeasurementMethod();
    return method && (method->Type == MeasurementMethod::XPRESS ||
                      method->Type == MeasurementMethod::MULTIPOINTXPRESS);
}

}  // namespace

SimulatedValue::SimulatedValue(float value, const QString& validity, const QString& kind)
    : value(value),
      nan(validity != QLatin1String("isValid")),
      isAngle(kind == QLatin1String("isAngle")) {}

// The readings start as valid zeros, and with no set active the detector getters return them as
// stored.
DataSimulator::DataSimulator(QObject* parent)
    : QObject(parent),
      my(0.0f, QStringLiteral("isValid"), QString()),
      mx(0.0f, QStringLiteral("isValid"), QString()),
      mr(0.0f, QStringLiteral("isValid"), QStringLiteral("isAngle")),
      sy(0.0f, QStringLiteral("isValid"), QString()),
      sx(0.0f, QStringLiteral("isValid"), QString()),
      sr(0.0f, QStringLiteral("isValid"), QStringLiteral("isAngle")) {}

SimulatedValue& DataSimulator::value(Reading r) {
    // The order must match the Reading enum, because index() is a plain cast: SX is 4 and must
    // pick sx.
    SimulatedValue* values[] = {&my, &mx, &mr, &sy, &sx, &sr};
    return *values[index(r)];
}

const SimulatedValue& DataSimulator::value(Reading r) const {
    // The cast changes nothing: the other overload only picks a member and returns a reference to
    // it.
    return const_cast<DataSimulator*>(this)->value(r);
}

float DataSimulator::getSy() {
    return Detector(Reading::SY, Reading::SR);
}
float DataSimulator::getSx() {
    return Detector(Reading::SX, Reading::SR);
}
float DataSimulator::getSr() {
    return Rotation(Reading::SR);
}
float DataSimulator::getMy() {
    return Detector(Reading::MY, Reading::MR);
}
float DataSimulator::getMx() {
    return Detector(Reading::MX, Reading::MR);
}
float DataSimulator::getMr() {
    return Rotation(Reading::MR);
}

void DataSimulator::SetStored(Reading reading, float v) {
    SimulatedValue& stored = value(reading);
    // NaN sets only the flag and leaves the last number in place; GetValue gives NaN for as long
    // as the flag stands.
    stored.nan = std::isnan(v);
    if (!stored.nan)
        stored.SetValue(v);
}

bool DataSimulator::SetReading(Reading reading, float v) {
    // NaN compares false here, so it passes and is stored as no hit. With the limit of 8, a
    // reading of 8.1 is refused and leaves the stored value and its hold as they were; rotations
    // have no limit.
    if (IsDetector(reading) && std::abs(v) > DetectorLimit)
        return false;
    SetStored(reading, v);
    held_[index(reading)] = true;
    emit ReadingsChanged();
    return true;
}

float DataSimulator::StoredReading(Reading reading) const {
    return value(reading).GetValue();
}

void DataSimulator::Loaded(int set) {
    activeSet_ = set;
    held_.fill(false);
    emit ReadingsChanged();
}

int DataSimulator::ColumnOf(Reading reading) const {
    return index(reading);
}

const QList<float>* DataSimulator::PointValues(int tolerance, int point) const {
    if (tolerance < 0 || tolerance >= measurePointArray.size())
        return nullptr;
    const QList<QList<float>>& points = measurePointArray[tolerance];
    if (point < 1 || point > points.size())
        return nullptr;
    const QList<float>& values = points[point - 1];
    // The pointer leads into measurePointArray and holds only until that table is changed.
    return values.isEmpty() || values.size() > 6 ? nullptr : &values;
}

void DataSimulator::SetSimulatorValues(int tolerance, int point) {
    const QList<float>* values = PointValues(tolerance, point);
    if (!values)
        return;
    // A point with fewer than six values leaves the remaining readings at what they were.
    for (int i = 0; i < values->size(); ++i)
        SetStored(Reading(i), (*values)[i]);
    // Comes after the values are stored, since Loaded emits ReadingsChanged and listeners should
    // find the new numbers.
    Loaded(tolerance);
}

bool DataSimulator::LoadDataSet(int set) {
    if (set < 0 || set >= NumberOfSets())
        return false;
    const AppModel* model = Context::GetModel();
    SetSimulatorValues(set, pointOf(model ? model->activeView() : AppModel::ViewId(0)));
    return activeSet_ == set;
}

void DataSimulator::StartTurn(double degreesPerSecond, double maxDegrees) {
    // Both angles are read before the holds are released and the turn state is overwritten, so the
    // turn goes on from what the units show now, even from a held angle, a ramp or an earlier
    // turn. A NaN rotation starts from 0.
    const float m = Rotation(Reading::MR);
    const float s = Rotation(Reading::SR);
    turnFromM_ = std::isnan(m) ? 0.0f : m;
    turnFromS_ = std::isnan(s) ? 0.0f : s;
    // The shaft turns: a rotation held at a value turns with it.
    held_[index(Reading::MR)] = false;
    held_[index(Reading::SR)] = false;
    turning_ = true;
    turnStart_ = now();
    turnRate_ = degreesPerSecond;
    turnMax_ = maxDegrees;
    // A negative time means the turn has not been stopped.
    turnStoppedAt_ = -1.0;
}

void DataSimulator::StopTurn() {
    // A second call keeps the first stop time. turning_ stays true, which is what keeps the angle
    // where it stopped.
    if (turning_ && turnStoppedAt_ < 0.0)
        turnStoppedAt_ = now();
}

double DataSimulator::TurnedDegrees() const {
    if (!turning_)
        return 0.0;
    const double end = turnStoppedAt_ >= 0.0 ? turnStoppedAt_ : now();
    // At 60 degrees per second, 2 seconds give 120 degrees, or turnMax_ if that is less. turnMax_
    // must not be negative, as the clamp needs its upper bound at or above 0.
    return std::clamp((end - turnStart_) * turnRate_, 0.0, turnMax_);
}

bool DataSimulator::TurnComplete() const {
    return turning_ && TurnedDegrees() >= turnMax_ - 1e-9;
}

void DataSimulator::SyncView() {
    const AppModel* model = Context::GetModel();
    if (!model)
        return;
    const AppModel::ViewId view = model->activeView();
    // The getters call this on reading after reading; only a change of view may start a ramp, or
    // the ramp would begin again each time. lastView_ also takes views without a clock angle, so
    // returning to the same sampling view counts as a change.
    if (view == lastView_)
        return;
    lastView_ = view;
    const auto target = Communication::DataSampler::ClockAngleOf(view);
    if (!target)
        return;
    // Where the shaft is now.
    float current = value(Reading::MR).GetValue();
    // A turn is tested before the ramp, as in Rotation. The M unit's angle serves as the start for
    // both units, which share one ramp from here on.
    if (turning_)
        current = turnFromM_ + static_cast<float>(TurnedDegrees());
    else if (following_)
        current = FollowAngle(now());
    from_ = std::isnan(current) ? 0.0f : current;
    to_ = *target;
    since_ = now();
    express_ = expressMethod(*model);
    following_ = true;
    turning_ = false;
}

float DataSimulator::FollowAngle(double t) const {
    // From -90 to 0 the plain ramp rests 0.5 s and turns for 90 / 60 = 1.5 s. The express ramp
    // turns 100 degrees to 10 in about 1.67 s, then takes 0.5 s back to 0.
    double dt = t - since_;
    if (dt < RampHoldSeconds)
        return from_;
    dt -= RampHoldSeconds;
    // The express ramp passes the position and settles back; with no way to go, it
    // dips below the position first.
    const double direction = to_ > from_ ? 1.0 : -1.0;
    const double overshoot = express_ ? to_ + direction * RampOvershootDegrees : to_;
    const double moveSeconds = std::abs(overshoot - from_) / RampDegreesPerSecond;
    // With no way to go moveSeconds is 0 and this test fails, so the division below is never by
    // zero.
    if (dt < moveSeconds)
        return static_cast<float>(from_ + (overshoot - from_) * dt / moveSeconds);
    dt -= moveSeconds;
    if (express_ && dt < RampSettleSeconds)
        return static_cast<float>(overshoot + (to_ - overshoot) * dt / RampSettleSeconds);
    return to_;
}

float DataSimulator::Rotation(Reading rotation) {
    // Must come first: a change of view ends a turn and starts the ramp that the tests below look
    // at.
    SyncView();
    if (held_[index(rotation)])
        return value(rotation).GetValue();
    if (turning_)
        return (rotation == Reading::MR ? turnFromM_ : turnFromS_) +
               static_cast<float>(TurnedDegrees());
    if (following_)
        return FollowAngle(now());
    return value(rotation).GetValue();
}

float DataSimulator::Detector(Reading reading, Reading rotation) {
    if (held_[index(reading)] || activeSet_ < 0 || ColumnOf(reading) < 0 || value(reading).nan)
        return value(reading).GetValue();
    return DetectorAt(reading, Rotation(rotation));
}

float DataSimulator::DetectorAt(Reading reading, float angle) const {
    const int column = ColumnOf(reading);
    // The tests of Detector are repeated because this method is also called directly, with angles
    // the shaft is not at. A held reading is the same at every angle.
    if (held_[index(reading)] || activeSet_ < 0 || column < 0 || value(reading).nan ||
        std::isnan(angle))
        return value(reading).GetValue();
    const QList<QList<float>>& points = measurePointArray[activeSet_];
    if (points.size() < 3)
        return value(reading).GetValue();
    // The sinusoid through the points at -90, 0 and 90 degrees.
    const double y1 = points[0].value(column, kNaN);
    const double y2 = points[1].value(column, kNaN);
    const double y3 = points[2].value(column, kNaN);
    // At -90 the curve gives a - c = y1, at 0 a + b = y2 and at 90 a + c = y3. Values 2, 2 and 1.6
    // give a = 1.8, b = 0.2, c = -0.2. The rotations stored with the points are not used here, so
    // a point stored at -98.6 still counts as -90.
    const double a = (y1 + y3) / 2.0;
    const double c = (y3 - y1) / 2.0;
    const double b = y2 - a;
    const double t = angle * kDegToRad;
    const double y = a + b * std::cos(t) + c * std::sin(t);
    // A value missing from a point makes y NaN, which passes through the clamp and reads as no
    // hit.
    return static_cast<float>(std::clamp(y, -double(DetectorLimit), double(DetectorLimit)));
}

// Built on the first call and shared by all callers. The constructor does not copy it into
// measurePointArray, which has to be filled before a set can be loaded.
const QList<QList<QList<float>>>& DataSimulator::ReferenceSets() {
    // Sets 0 to 2 are within tolerance, one step out and beyond; the others lie at
    // the edges of the tolerance bands.
    static const QList<QList<QList<float>>> table{
        {{1, 1, -90, 1, 1, -90}, {1, 1, 0, 1, 1, 0}, {1, 1, 90, 1, 1, 90}},
        {{2, 2, -90, 2, 2, -90}, {2, 2, 0, 2, 2, 0}, {2, 2, 90, 1.6f, 1.6f, 90}},
        {{-0.09f, 4, -98.6f, 1.22f, 2, -98.6f},
         {0.28f, 2, -4.8f, 0.42f, 3, -4.8f},
         {-0.72f, 2, 90.3f, -0.43f, 1.5f, 90.3f}},
        {{1, 1, -90, 1, 1, -90}, {1, 1, 0, 1, 1, 0}, {0.8f, 0.8f, 90, 0.801f, 0.801f, 90}},
        {{1, 1, -90, 1, 1, -90}, {1, 1, 0, 1, 1, 0}, {0.8f, 0.8f, 90, 0.799f, 0.799f, 90}},
        {{1, 1, -90, 1, 1, -90}, {1, 1, 0, 1, 1, 0}, {0.6f, 0.6f, 90, 0.601f, 0.601f, 90}},
        {{1, 1, -90, 1, 1, -90}, {1, 1, 0, 1, 1, 0}, {0.6f, 0.6f, 90, 0.599f, 0.599f, 90}},
        {{0.677f, 0.677f, -90, 1, 1, -90}, {0.677f, 0.677f, 0, 1, 1, 0}, {1, 1, 90, 1, 1, 90}},
        {{0.685f, 0.685f, -90, 1, 1, -90}, {0.685f, 0.685f, 0, 1, 1, 0}, {1, 1, 90, 1, 1, 90}},
    };
    return table;
}
