/*
 * Implements the state object's rules that go beyond storing a value: choosing the effective
 * measurement method, judging whether two-axis readings may be used, and routing foot numbers to
 * their properties. Create() fills the method descriptions that MeasurementMethod() and
 * UseInclinometer() rely on, so it has to run before those rules give settled answers. The setters
 * store first and then emit, so a listener reading the model back sees the new state.
 */
#include "core/model/AppModel.h"

#include "core/config/ProductVariant.h"
#include "core/dispatch/Context.h"
#include "core/live/Alignment.h"
#include "core/model/PersistentUserPreferences.h"
#include "core/sensors/DeviceGeneration.h"

namespace {

using MethodType = ::MeasurementMethod::MethodType;

bool isType(const MethodPtr& method, std::initializer_list<MethodType> types) {
    if (!method)
        return false;
    for (MethodType type : types) {
        if (method->Type == type)
            return true;
    }
    return false;
}

constexpr float TWO_AXIS_ALLOWED_WINDOW = 3.0f;
constexpr float TWO_AXIS_RECOMMENDED_WINDOW = 20.0f;

}  // namespace

const SensorConfiguration* AppModel::PreferredConfiguration = &SensorConfiguration::S_M;

AppModel::AppModel(QObject* parent)
    : QObject(parent), sensorDataM_(new SensorData(this)), sensorDataS_(new SensorData(this)) {
    // Connected in the constructor, this slot runs before listeners attached later, so they
    // already find feetLockView cleared. Moving from FEET_LOCK_SHIMS to FS2_F keeps it; going on
    // to RESULT resets it.
    connect(this, &AppModel::OnActiveViewChanged, this, [this](ViewId view) {
        switch (view) {
            case ViewId::FS2_FS:
            case ViewId::FS2_F:
            case ViewId::FEET_LOCK_ADJUST:
            case ViewId::FEET_LOCK_SHIMS:
                return;
            default:
                feetLockView = ViewId::UNDEFINED;
        }
    });
}

AppModel::~AppModel() = default;

void AppModel::Create() {
    LoadUserPreferences();
    // Loaded after the preferences, so listeners woken by the preference events still find these
    // three pointers null.
    clockWithInclinometers_ =
        MethodDescriptions::Load(MethodDescriptions::CLOCK_WITH_INCLINOMETERS);
    clockBasic_ = MethodDescriptions::Load(MethodDescriptions::CLOCK_BASIC);
    triPoint_ = MethodDescriptions::Load(MethodDescriptions::TRI_POINT);
}

void AppModel::LoadUserPreferences() {
    using Prefs = PersistentUserPreferences;
    SetUnitSystem(Prefs::LengthUnit());
    autoSave = Prefs::AutoSave();
    SetToleranceLevel(Prefs::Tolerance());
    SetSelectedSensors(Prefs::SelectedSensors());
    SetMeasurementMethod(Prefs::SelectedMeasurementMethod());
    SetCustomCouplingDiameter(Prefs::CustomCouplingDiameter());
    SetSpacerShaft(Prefs::SpacerShaft());
}

bool AppModel::IsMetric() {
    const AppModel* model = Context::GetModel();
    return !model || model->UnitSystem() == ::UnitSystem::METRIC;
}

void AppModel::OnTransitionCompleteInvoke(IScene* scene) {
    Q_EMIT OnTransitionComplete(scene);
}

void AppModel::SetStackedPopups(QList<IPopup*> popups) {
    stackedPopups_ = std::move(popups);
    Q_EMIT OnActivePopupsChanged(PopupsActive());
}

MethodPtr AppModel::MeasurementMethod() const {
    if (measurementMethod_)
        return measurementMethod_;
    if (ProductVariant::IsZEV())
        return triPoint_;
    return MethodDescriptions::Load(MethodDescriptions::CLOCK_BASIC_VERTICAL);
}

void AppModel::SetMeasurementMethod(MethodPtr method) {
    measurementMethod_ = std::move(method);
    // A null method goes out as null, although MeasurementMethod() then answers with its fallback.
    Q_EMIT OnMeasurementMethodChanged(measurementMethod_);
}

bool AppModel::UseInclinometer() const {
    if (ProductVariant::IsZEV())
        return useInclinometer_;
    const MethodPtr method = MeasurementMethod();
    // The pointers are compared, not Type, so another description object of the same type does not
    // count as a clock method here.
    const bool clockMethod = method && (method == clockWithInclinometers_ || method == clockBasic_);
    return !clockMethod;
}

void AppModel::SetUseInclinometer(bool active) {
    // The flag is stored before the method event fires, so a listener to either event reads the
    // new value.
    SetUseInclinometerWithoutNotify(active, false);
    Q_EMIT OnUseInclinometerChanged(useInclinometer_);
}

void AppModel::SetUseInclinometerWithoutNotify(bool active, bool fromDIZ) {
    useInclinometer_ = active;
    if (!fromDIZ)
        SetMeasurementMethod(active ? clockWithInclinometers_ : clockBasic_);
}

void AppModel::TriggerOnUnitSystemChangedEvent() {
    Q_EMIT OnUnitSystemChanged(UnitSystem());
}

bool AppModel::isSweep() const {
    return isType(MeasurementMethod(), {MethodType::SWEEP, MethodType::SWEEPXPRESS});
}

float AppModel::TwoAxisReferenceAngle() const {
    if (isSweep())
        return static_cast<float>(SweepMEndAngle);
    // This is the last slot of the list, not the latest point taken: with the initial three empty
    // slots the angle stays NaN until the third is filled.
    const MeasurementPtr last = measurementPoints_.isEmpty() ? nullptr : measurementPoints_.last();
    return last ? last->MR : NAN;
}

bool AppModel::TwoAxisAllowed() const {
    const MethodPtr method = MeasurementMethod();
    if (!method || !method->UseInclinometersForCalculations)
        return false;
    // The second axis comes from the M unit's X, which only units that stream X send;
    // without it the other plane's values would stand still at the measured ones.
    if (!DeviceGeneration::IsGX9(*this))
        return false;
    // With a reference of 90 degrees, a rotation of 92 passes and 95 fails.
    return Alignment::WithinOffsetFromTargetDegreeSigned(
        sensorDataM_->CurrentR(), TwoAxisReferenceAngle(), TWO_AXIS_ALLOWED_WINDOW);
}

// Does not ask for the unit's generation and uses the wider window, so it can hold while
// TwoAxisAllowed() is false: 12 degrees off the reference is recommended but not allowed.
bool AppModel::TwoAxisRecommended() const {
    const MethodPtr method = MeasurementMethod();
    if (!method || !method->UseInclinometersForCalculations)
        return false;
    if (Alignment::WithinOffsetFromTargetDegreeSigned(
            sensorDataM_->CurrentR(), TwoAxisReferenceAngle(), TWO_AXIS_RECOMMENDED_WINDOW))
        return true;
    return AngleClockGuidePopup() == PopupState::DISMISSED &&
           method->Type != MethodType::CLOCK_INCL;
}

bool AppModel::mpPointSampled() const {
    return isType(MeasurementMethod(), {MethodType::MULTIPOINT, MethodType::MULTIPOINTXPRESS}) &&
           multiPointIndex > 0;
}

void AppModel::SetBatteryM(int percent) {
    // A negative percentage is kept as it comes, since Battery reads it as unknown.
    batteryM_ = percent;
    Q_EMIT OnBatteryMChanged(Battery{batteryM_});
}

void AppModel::SetBatteryS(int percent) {
    batteryS_ = percent;
    Q_EMIT OnBatterySChanged(Battery{batteryS_});
}

void AppModel::SetFwVerM(QString version) {
    fwVerM_ = std::move(version);
    Q_EMIT OnFwVerChanged(fwVerM_);
}

void AppModel::SetFwVerS(QString version) {
    fwVerS_ = std::move(version);
    Q_EMIT OnFwVerChanged(fwVerS_);
}

QStringList AppModel::DefaultBluetoothFilter() {
    // The first three patterns are anchored and end in exactly five digits; the last two carry no
    // anchors.
    return {QStringLiteral("^QX-BT-\\d{5}$"), QStringLiteral("^QX-Vy[MS]\\d{1,2}-\\d{5}$"),
            QStringLiteral("^QX-[MS]\\d{1,2}-\\d{5}$"), QStringLiteral("TOLV"),
            QStringLiteral("QX-K4")};
}

float AppModel::SoftFootValue(int foot) const {
    switch (foot) {
        case 1:
            return SoftFoot1Value();
        case 2:
            return SoftFoot2Value();
        case 3:
            return SoftFoot3Value();
        case 4:
            return SoftFoot4Value();
        default:
            // NaN also marks an unmeasured foot, so a caller cannot tell a wrong number from a
            // missing value.
            return NAN;
    }
}

// Going through the foot's setter raises that foot's event; SoftFootMax, SoftFootMin and
// SoftFootDone are not updated here.
void AppModel::SetSoftFootValue(int foot, float value) {
    switch (foot) {
        case 1:
            SetSoftFoot1Value(value);
            break;
        case 2:
            SetSoftFoot2Value(value);
            break;
        case 3:
            SetSoftFoot3Value(value);
            break;
        case 4:
            SetSoftFoot4Value(value);
            break;
        default:
            break;
    }
}
