#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cmath>
#include <memory>

#include "calc/Measurement.h"
#include "calc/ResultInputs.h"
#include "core/config/MethodDescriptions.h"
#include "core/dispatch/IScene.h"
#include "core/dispatch/NullScene.h"
#include "core/formats/UnitSystem.h"
#include "core/model/Battery.h"
#include "core/model/ObservableProperty.h"
#include "core/model/SensorData.h"
#include "core/ports/IPopup.h"
#include "core/sensors/ISensor.h"
#include "core/sensors/SensorConfiguration.h"
#include "core/sensors/SensorStatus.h"

namespace Models {
class TargetValuesFeet;
class TargetValuesCoupling;
}  // namespace Models

// The one observable state object of a running workflow. Screens and services
// read it directly and learn of changes through its signals, which run
// synchronously, in connection order, inside the setter. A setter stores first,
// then emits the stored value; unless a property says otherwise it emits on
// every assignment, even of an unchanged value. Properties without an event are
// plain public fields.
//
// Naming: the C++ getter, field and signal carry the model's own names
// (ToleranceLevel(), SetToleranceLevel(), OnToleranceLevelChanged); the Qt
// property QML binds starts lower-case (toleranceLevel).
class AppModel : public QObject {
    Q_OBJECT

public:
    enum class ViewId : qint32 {
        UNDEFINED = 0,
        START = 1,
        S2_M = 2,
        SS = 3,
        SS2M = 4,
        C2_M = 5,
        M2_F = 6,
        F2_F = 7,
        BOLTS = 8,
        MOTOR_DIAMETER = 9,
        TOLERANCE = 10,
        REVIEW = 11,
        DIALS9_OCLOCK = 12,
        DIALS12_OCLOCK = 13,
        DIALS3_OCLOCK = 14,
        RESULT = 15,
        SHIMS = 16,
        ALIGNMENT = 17,
        SOFTFOOT = 18,
        FEET_LOCK_SHIMS = 19,
        FEET_LOCK_ADJUST = 20,
        TV_COUPLING = 21,
        TV_FEET = 22,
        FS2_FS = 23,
        FS2_F = 24,
        TOVA = 25,
        TOVO = 26,
        TOHA = 27,
        TOHO = 28,
        TOVF1_M = 29,
        TOVF2_M = 30,
        TOVF1_S = 31,
        TOVF2_S = 32,
        TOHF1_M = 33,
        TOHF2_M = 34,
        TOHF1_S = 35,
        TOHF2_S = 36,
        SOFT_FOOT1 = 37,
        SOFT_FOOT2 = 38,
        SOFT_FOOT3 = 39,
        SOFT_FOOT4 = 40,
        CONFIGURATION = 41,
        MultiFeet1 = 42,
        MultiFeet2 = 43,
        MultiFeet3 = 44,
        MultiFeet4 = 45,
        MultiFeet5 = 46,
    };
    Q_ENUM(ViewId)

    enum class PopupState : qint32 { INACTIVE = 0, ACTIVE = 1, DISMISSED = 2 };
    Q_ENUM(PopupState)

    // The phone's Bluetooth adapter.
    enum class ConnectionState : qint32 {
        BT_UNKNOWN = 0,
        BT_OFF = 1,
        BT_DISABLED = 2,
        BT_ENABLED = 3,
        BT_ON = 4,
        BT_NOT_AVAILABLE = 5,
    };
    Q_ENUM(ConnectionState)

    // Discovery and sampling communication.
    enum class CommState : qint32 {
        NONE = 0,
        DISCOVERY_QUERY_BONDED = 1,
        DISCOVERY_QUERY_BONDED_DONE = 2,
        DISCOVERY_STARTING = 3,
        DISCOVERY_ONGOING = 4,
        DISCOVERY_CANCELLING = 5,
        SAMPLE_READY = 6,
    };
    Q_ENUM(CommState)

    enum class SamplingState : qint32 { SAMPLING = 0, IDLE = 1 };
    Q_ENUM(SamplingState)

    // The device-list filter.
    enum class SensorBtFilterMode : qint32 { SHOWALL = 0, NONQXBTONLY = 1, ALLCODED = 2 };
    Q_ENUM(SensorBtFilterMode)

    // Shared with the calculations, which read it.
    using TargetValuesType = ::TargetValuesType;

    using SensorData = ::SensorData;

    // The unit pair the app works with.
    static const SensorConfiguration* PreferredConfiguration;

    // Readings each raw queue starts with (all zero).
    static constexpr int INITIAL_QUEUE_LENGTH = 10;

    explicit AppModel(QObject* parent = nullptr);
    ~AppModel() override;

    // The model's creation step: loads the user preferences (raising their events),
    // then the three method descriptions the rules below compare against.
    void Create();
    void LoadUserPreferences();

    // True when the running scene's model is metric (also when no scene runs).
    static bool IsMetric();

public:
    // -- Views and navigation ---------------------------------------------------
    // type, getter, QML name, setter, event, initial
    OBSERVABLE(ViewId, activeView, activeView, SetActiveView, OnActiveViewChanged, ViewId::START)
    OBSERVABLE(ViewId, previousView, previousView, SetPreviousView, OnPreviousViewChanged,
               ViewId::UNDEFINED)
    PLAIN_FIELD(ViewId, ReturnToViewId, returnToViewId, ViewId::UNDEFINED)
    PLAIN_FIELD(bool, ConfigurationGoingOn, configurationGoingOn, false)
    PLAIN_FIELD(int, MultiFeetAmount, multiFeetAmount, 2)
    // The live-alignment screens show the vertical plane.
    PLAIN_FIELD(bool, isVertical, isVertical, false)
    // One-shot return flags: set by the numeric entry and the multiple-feet menus,
    // cleared by the next-view step that uses them.
    PLAIN_FIELD(bool, returningFromNumpad, returningFromNumpad, false)
    PLAIN_FIELD(bool, returningToTargetFeetFromNumpad, returningToTargetFeetFromNumpad, false)
    PLAIN_FIELD(bool, returningToStartAtCancelWhenInNumpadInput,
                returningToStartAtCancelWhenInNumpadInput, false)
    PLAIN_FIELD(bool, returnToAlignementFromNumpad, returnToAlignementFromNumpad, false)
    PLAIN_FIELD(bool, returnToShimsFromNumpad, returnToShimsFromNumpad, false)
    // The feet-lock view (FEET_LOCK_ADJUST or FEET_LOCK_SHIMS) the user is on, or whose
    // stationary-foot distances (FS2_FS, FS2_F) are being entered on the way to it;
    // UNDEFINED otherwise. Set by the feet-lock commands; cleared as soon as the active
    // view is none of these four, so it never outlives the side trip.
    PLAIN_FIELD(ViewId, feetLockView, feetLockView, ViewId::UNDEFINED)

public:
    // -- Scenes -------------------------------------------------------------------
    OBSERVABLE(ScenePtr, activeScene, activeScene, SetActiveScene, OnSceneChanged,
               std::make_shared<NullScene>())
    PLAIN_FIELD(ScenePtr, measurementReturnScene, measurementReturnScene, nullptr)
    PLAIN_FIELD(ScenePtr, targetValuesReturnScene, targetValuesReturnScene, nullptr)
    PLAIN_FIELD(ScenePtr, pdfReturnScene, pdfReturnScene, nullptr)
    // Fraction 0 to 1 while a swipe starts a flip, else 0.
    PLAIN_FIELD(float, specialFlipScreenStartTime, specialFlipScreenStartTime, 0.0f)

public:
    // Raised by the review scene once its transition has completed.
    void OnTransitionCompleteInvoke(IScene* scene);
Q_SIGNALS:
    void OnTransitionComplete(IScene* scene);

public:
    // -- Popups (each follows one state; every assignment raises) -----------------
    OBSERVABLE(PopupState, GuideTwelve, guideTwelve, SetGuideTwelve, OnGuideTwelvePopupChanged,
               PopupState::INACTIVE)
    OBSERVABLE(PopupState, LowBatteryPopup, lowBatteryPopup, SetLowBatteryPopup,
               OnLowBatteryPopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, LoosenessPopup, loosenessPopup, SetLoosenessPopup,
               OnLoosenessPopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, FailedSweepPopup, failedSweepPopup, SetFailedSweepPopup,
               OnFailedSweepPopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, FirstSettingsPopup, firstSettingsPopup, SetFirstSettingsPopup,
               OnFirstSettingsPopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, AngleClockGuidePopup, angleClockGuidePopup, SetAngleClockGuidePopup,
               OnAngleGuidePopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, TargetValuesPopup, targetValuesPopup, SetTargetValuesPopup,
               OnTargetValuesPopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, CouplingSelectPopup, couplingSelectPopup, SetCouplingSelectPopup,
               OnCouplingSelectPopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, UnitSystemChoicePopup, unitSystemChoicePopup, SetUnitSystemChoicePopup,
               OnUnitSystemChoicePopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, ConfirmRemeasurePopup, confirmRemeasurePopup, SetConfirmRemeasurePopup,
               OnConfirmationPopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, ConfirmResetPopup, confirmResetPopup, SetConfirmResetPopup,
               OnResetPopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, CloudLoginPopup, cloudLoginPopup, SetCloudLoginPopup,
               OnCloudLoginPopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, WrongCredentialsPopup, wrongCredentialsPopup, SetWrongCredentialsPopup,
               OnWrongCredentialsPopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, RequestLocationPopup, requestLocationPopup, SetRequestLocationPopup,
               RequestLocationPopupChanged, PopupState::INACTIVE)
    OBSERVABLE(PopupState, NoInternetPopup, noInternetPopup, SetNoInternetPopup,
               OnNoInternetPopupChanged, PopupState::INACTIVE)

    // The shown popups. The popup code keeps the list and assigns it again after
    // each show or hide; the event carries PopupsActive, not the list.
    Q_PROPERTY(bool popupsActive READ PopupsActive NOTIFY OnActivePopupsChanged)

public:
    QList<IPopup*> StackedPopups() const { return stackedPopups_; }
    void SetStackedPopups(QList<IPopup*> popups);
    bool PopupsActive() const { return !stackedPopups_.isEmpty(); }
Q_SIGNALS:
    void OnActivePopupsChanged(bool popupsActive);

public:
    // -- Settings -----------------------------------------------------------------
    OBSERVABLE(::UnitSystem, UnitSystem, unitSystem, SetUnitSystem, OnUnitSystemChanged,
               ::UnitSystem::METRIC)
    OBSERVABLE(int, ToleranceLevel, toleranceLevel, SetToleranceLevel, OnToleranceLevelChanged, 1)
    OBSERVABLE(bool, SpacerShaft, spacerShaft, SetSpacerShaft, OnSpacerSHaftToggled, false)
    OBSERVABLE(bool, CustomCouplingDiameter, customCouplingDiameter, SetCustomCouplingDiameter,
               OnCouplingDiameterToggled, false)
    PLAIN_FIELD(bool, autoSave, autoSave, false)
    OBSERVABLE(bool, settingsDrawerActive, settingsDrawerActive, SetSettingsDrawerActive,
               OnSettingsDrawerActive, false)
    PLAIN_FIELD(bool, UserDisabledTwoAxis, userDisabledTwoAxis, false)
    PLAIN_FIELD(bool, VibrationMode, vibrationMode, false)
    PLAIN_FIELD(bool, TalkativeBluetooth, talkativeBluetooth, false)

    Q_PROPERTY(MethodPtr measurementMethod READ MeasurementMethod WRITE SetMeasurementMethod NOTIFY
                   OnMeasurementMethodChanged)
    Q_PROPERTY(bool useInclinometer READ UseInclinometer WRITE SetUseInclinometer NOTIFY
                   OnUseInclinometerChanged)

public:
    // The effective method. Horizontal product: the stored one, else the tri-point
    // description loaded at creation. Vertical product: the stored one, else the
    // vertical clock description, loaded anew on each read.
    MethodPtr MeasurementMethod() const;
    void SetMeasurementMethod(MethodPtr method);
    // Horizontal product: the stored flag. Vertical product: whether the effective
    // method is neither clock description loaded at creation.
    bool UseInclinometer() const;
    // Stores the flag, switches to the clock description with (true) or without
    // (false) inclinometers, raising the method event, then raises its own event.
    void SetUseInclinometer(bool active);
    // Stores the flag; unless fromDIZ, switches the method as SetUseInclinometer
    // does. Never raises the inclinometer event.
    void SetUseInclinometerWithoutNotify(bool active, bool fromDIZ);
    // Raises the unit-system event again, so every value redraws.
    void TriggerOnUnitSystemChangedEvent();
Q_SIGNALS:
    void OnMeasurementMethodChanged(MethodPtr method);
    void OnUseInclinometerChanged(bool active);

public:
    // -- Derived product rules ------------------------------------------------------
    Q_PROPERTY(bool isSweep READ isSweep)
    Q_PROPERTY(int numberOfSamplesPerMeasurement READ NumberOfSamplesPerMeasurement)
    Q_PROPERTY(bool twoAxisAllowed READ TwoAxisAllowed)
    Q_PROPERTY(bool twoAxisRecommended READ TwoAxisRecommended)
    Q_PROPERTY(bool useTwoAxisCalculations READ UseTwoAxisCalculations)
    Q_PROPERTY(bool guideTwoAxis READ GuideTwoAxis)
    Q_PROPERTY(bool mpPointSampled READ mpPointSampled)

public:
    bool isSweep() const;
    // Readings a point is made of: 12 in vibration mode, else 4.
    int NumberOfSamplesPerMeasurement() const { return VibrationMode ? 12 : 4; }
    // The M unit's rotation lies within 3 degrees of the reference angle (the sweep's
    // end angle, else the rotation of the last measurement point) and the method
    // calculates with inclinometers. An empty point counts as NaN: never allowed.
    bool TwoAxisAllowed() const;
    // The method calculates with inclinometers and either the rotation lies within
    // 20 degrees of the reference, or the angle guide was dismissed and the method
    // is not the clock method with inclinometers.
    bool TwoAxisRecommended() const;
    bool UseTwoAxisCalculations() const { return TwoAxisAllowed() && !UserDisabledTwoAxis; }
    bool GuideTwoAxis() const { return TwoAxisRecommended() && !UserDisabledTwoAxis; }
    // A multipoint method has taken its first point.
    bool mpPointSampled() const;

public:
    // -- Numeric entry and screen state ---------------------------------------------
    OBSERVABLE(QString, CurrentNumpadInput, currentNumpadInput, SetCurrentNumpadInput,
               OnCurrentNumpadInputChanged, QString())
    PLAIN_FIELD(bool, InitialNumpadState, initialNumpadState, false)
    PLAIN_FIELD(bool, ScreenFlipped, screenFlipped, false)
    PLAIN_FIELD(bool, Saved, saved, false)
    PLAIN_FIELD(bool, PdfCreated, pdfCreated, false)

public:
    void FlipScreen() { ScreenFlipped = !ScreenFlipped; }

public:
    // -- Bluetooth and units --------------------------------------------------------
    PLAIN_FIELD(ConnectionState, BluetoothConnectionState, bluetoothConnectionState,
                ConnectionState::BT_ON)
    OBSERVABLE(CommState, bluetoothCommState, bluetoothCommState, SetBluetoothCommState,
               OnBluetoothCommStateChanged, CommState::NONE)
    OBSERVABLE(QStringList, BluetoothFilter, bluetoothFilter, SetBluetoothFilter,
               OnBluetoothFilterChanged, DefaultBluetoothFilter())
    PLAIN_FIELD(SensorBtFilterMode, SensorFilterMode, sensorFilterMode, SensorBtFilterMode::SHOWALL)
    OBSERVABLE(SensorPtrList, DiscoveredSensors, discoveredSensors, SetDiscoveredSensors,
               OnDiscoveredSensorsChanged, {})
    // The chosen units' advertised names.
    OBSERVABLE(QStringList, SelectedSensors, selectedSensors, SetSelectedSensors,
               OnSelectedSensorsChanged, QStringList{QString(), QString()})
    OBSERVABLE(QList<SensorStatus>, SensorStatuses, sensorStatuses, SetSensorStatuses,
               OnSensorStatusesChanged, {})
    OBSERVABLE(SamplingState, CurrentSamplingState, currentSamplingState, SetCurrentSamplingState,
               OnSamplingStateChanged, SamplingState::IDLE)
    // Connection events, appended in place.
    PLAIN_FIELD(QStringList, BluetoothLog, bluetoothLog, {})
    // The laser-hit flags raise only on a change.
    OBSERVABLE_ON_CHANGE(bool, laserHit, laserHit, SetLaserHit, OnLaserHitChanged, false)
    OBSERVABLE_ON_CHANGE(bool, laserHitM, laserHitM, SetLaserHitM, OnLaserHitM, false)
    OBSERVABLE_ON_CHANGE(bool, laserHitS, laserHitS, SetLaserHitS, OnLaserHitS, false)

    // Battery percentages; the events carry a Battery of the new percentage. The
    // values before a unit reports are placeholders.
    Q_PROPERTY(int batteryM READ BatteryM WRITE SetBatteryM NOTIFY OnBatteryMChanged)
    Q_PROPERTY(int batteryS READ BatteryS WRITE SetBatteryS NOTIFY OnBatterySChanged)
    // Both firmware versions share one event, which cannot tell the units apart.
    Q_PROPERTY(QString fwVerM READ FwVerM WRITE SetFwVerM NOTIFY OnFwVerChanged)
    Q_PROPERTY(QString fwVerS READ FwVerS WRITE SetFwVerS NOTIFY OnFwVerChanged)
    Q_PROPERTY(SensorData* sensorDataM READ SensorDataM CONSTANT)
    Q_PROPERTY(SensorData* sensorDataS READ SensorDataS CONSTANT)

public:
    int BatteryM() const { return batteryM_; }
    void SetBatteryM(int percent);
    int BatteryS() const { return batteryS_; }
    void SetBatteryS(int percent);
    QString FwVerM() const { return fwVerM_; }
    void SetFwVerM(QString version);
    QString FwVerS() const { return fwVerS_; }
    void SetFwVerS(QString version);

    // The live records of the M and S unit; made with the model, never replaced.
    SensorData* SensorDataM() const { return sensorDataM_; }
    SensorData* SensorDataS() const { return sensorDataS_; }

    static QStringList DefaultBluetoothFilter();
Q_SIGNALS:
    void OnBatteryMChanged(Battery battery);
    void OnBatterySChanged(Battery battery);
    void OnFwVerChanged(QString version);

public:
    // -- Raw reading queues: newest first, ten zeros at the start -------------------
    PLAIN_FIELD(QList<float>, myQueue, myQueue, QList<float>(INITIAL_QUEUE_LENGTH, 0.0f))
    PLAIN_FIELD(QList<float>, mxQueue, mxQueue, QList<float>(INITIAL_QUEUE_LENGTH, 0.0f))
    PLAIN_FIELD(QList<float>, mrQueue, mrQueue, QList<float>(INITIAL_QUEUE_LENGTH, 0.0f))
    PLAIN_FIELD(QList<float>, syQueue, syQueue, QList<float>(INITIAL_QUEUE_LENGTH, 0.0f))
    PLAIN_FIELD(QList<float>, sxQueue, sxQueue, QList<float>(INITIAL_QUEUE_LENGTH, 0.0f))
    PLAIN_FIELD(QList<float>, srQueue, srQueue, QList<float>(INITIAL_QUEUE_LENGTH, 0.0f))

public:
    // -- Measurement state ----------------------------------------------------------
    // A copy of the three point slots holding the same measurements (an empty slot
    // is null). A writer sets a slot of the copy and assigns the copy back.
    MeasurementPointList MeasurementPoints() const { return measurementPoints_; }
    void SetMeasurementPoints(MeasurementPointList points) {
        measurementPoints_ = std::move(points);
    }

    OBSERVABLE(int, CurrentMeasurementPointIndex, currentMeasurementPointIndex,
               SetCurrentMeasurementPointIndex, OnCurrentMeasurementPointIndexChanged, -1)
    // Readings still to wait for before the point being taken is collected; -1: none due.
    OBSERVABLE(int, SamplesLeft, samplesLeft, SetSamplesLeft, OnSamplesLeftChanged, -1)
    PLAIN_FIELD(int, multiPointIndex, multiPointIndex, 0)
    OBSERVABLE(bool, CurrentAngleBusy, currentAngleBusy, SetCurrentAngleBusy,
               OnCurrentAngleBusyChanged, false)
    PLAIN_FIELD(bool, StopGXRotationFromInput, stopGXRotationFromInput, false)
    PLAIN_FIELD(bool, sweepAngleOk, sweepAngleOk, false)
    PLAIN_FIELD(bool, sweepSpeedOk, sweepSpeedOk, false)
    PLAIN_FIELD(int, SweepMEndAngle, sweepMEndAngle, 0)  // degrees

public:
    // -- Soft foot and feet lock ----------------------------------------------------
    // 0 the overview, 1 to 4 a foot.
    OBSERVABLE(int, ActiveFoot, activeFoot, SetActiveFoot, OnActiveFootChanged, 0)
    OBSERVABLE(float, SoftFootOffset, softFootOffset, SetSoftFootOffset, OnSoftFootOffsetChanged,
               NAN)
    // mm; NaN: not measured.
    OBSERVABLE(float, SoftFoot1Value, softFoot1Value, SetSoftFoot1Value, OnSoftFootValue1Changed,
               NAN)
    OBSERVABLE(float, SoftFoot2Value, softFoot2Value, SetSoftFoot2Value, OnSoftFootValue2Changed,
               NAN)
    OBSERVABLE(float, SoftFoot3Value, softFoot3Value, SetSoftFoot3Value, OnSoftFootValue3Changed,
               NAN)
    OBSERVABLE(float, SoftFoot4Value, softFoot4Value, SetSoftFoot4Value, OnSoftFootValue4Changed,
               NAN)
    OBSERVABLE(float, SoftFootMax, softFootMax, SetSoftFootMax, OnSoftFootMaxChanged, NAN)
    OBSERVABLE(float, SoftFootMin, softFootMin, SetSoftFootMin, OnSoftFootMinChanged, NAN)
    OBSERVABLE(bool, SoftFootDone, softFootDone, SetSoftFootDone, OnSoftFootDoneChanged, false)
    PLAIN_FIELD(bool, RevisitingFoot, revisitingFoot, false)
    PLAIN_FIELD(float, RevisitedFootOldValue, revisitedFootOldValue, NAN)
    // The four locked feet.
    OBSERVABLE(QList<bool>, FeetStatus, feetStatus, SetFeetStatus, OnFeetStatusChanged,
               QList<bool>(4, false))

public:
    // The soft-foot value of foot 1 to 4 (NaN for another number); setting one goes
    // through that foot's setter, another number changes nothing.
    float SoftFootValue(int foot) const;
    void SetSoftFootValue(int foot, float value);

public:
    // -- Target values and work order ------------------------------------------------
    PLAIN_FIELD(TargetValuesType, TargetValues, targetValues, TargetValuesType::UNDEFINED)
    PLAIN_FIELD(QString, CurrentSaveFolder, currentSaveFolder, {})
    PLAIN_FIELD(QString, PdfSearchFolder, pdfSearchFolder, {})
    // -1: no work order.
    PLAIN_FIELD(int, CurrentWorkOrderId, currentWorkOrderId, -1)
    PLAIN_FIELD(QString, CurrentMachineName, currentMachineName, {})
    PLAIN_FIELD(QString, CurrentWoTitle, currentWoTitle, {})

public:
    // The scene's target-value records, set when the scene is composed.
    Models::TargetValuesFeet* targetValuesFeet = nullptr;
    Models::TargetValuesCoupling* targetValuesCoupling = nullptr;

private:
    // The reference of the two-axis rules; NaN without one.
    float TwoAxisReferenceAngle() const;

    QList<IPopup*> stackedPopups_;
    MethodPtr measurementMethod_;
    bool useInclinometer_ = true;
    int batteryM_ = 55;
    int batteryS_ = 45;
    QString fwVerM_;
    QString fwVerS_;
    SensorData* sensorDataM_;
    SensorData* sensorDataS_;
    MeasurementPointList measurementPoints_{nullptr, nullptr, nullptr};
    // The descriptions loaded at creation.
    MethodPtr clockWithInclinometers_;
    MethodPtr clockBasic_;
    MethodPtr triPoint_;
};
