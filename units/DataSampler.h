#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/model/AppModel.h"
#include "core/sensors/DeviceType.h"
#include "core/sensors/ISensor.h"
#include "core/sensors/SensorConfiguration.h"
#include "platform/FrameLoop.h"
#include "units/IDataSampler.h"

class SensorData;

namespace Communication {

// Keeps the two measuring units talking: each frame it sends at most one command
// frame, the next entry of the sampling sequence of the connected unit pair or a
// queued one-off command, and then waits for that unit's reply (at most 3 s) before
// it sends again. It also takes every unit reply apart: ordinary replies become the
// model's live unit values, battery levels and firmware versions; sweep replies
// become measurement points and sweep coefficients, and their closing status goes
// to the workflow through OnSweepInfoReceived.
//
// The queue of one-off commands, the waiting list, the sequence counter and the
// poll times belong to the class: they outlive a scene's sampler.
class DataSampler : public QObject, public IDataSampler {
    Q_OBJECT
public:
    // One command for the active unit of a role; the message is one or several
    // commands joined by ";".
    struct Sample {
        const DeviceType* type;
        QString message;
    };

    static constexpr const char* BATTERY_MESSAGE = "G(Battery.Percent)";
    static constexpr const char* FIRMWAREVERSION_MESSAGE = "G(Meta.SwVer)";
    static constexpr const char* DISPLAYTOGGLE_MESSAGE = "S(Display.Pwm[050])";
    static constexpr const char* CALIBRATE_GYRO_MESSAGE = "S(Gyro.Zero)";
    static constexpr const char* DISABLE_AUTOCALIB_MESSAGE = "S(Gyro.AutoCalib.Off)";

    // Reply keys, compared lower-cased.
    static constexpr const char* R_VALUE = "r";
    static constexpr const char* Y_VALUE = "y";
    static constexpr const char* X_VALUE = "x";
    static constexpr const char* BATTERY_PERCENT = "battery.percent";
    static constexpr const char* FIRMWAREVERSION = "swver";
    static constexpr const char* ERROR = "nok";

    // The fields of a reply frame split at ":".
    enum class MsgContent { PREFIX = 0, FROM = 1, LENGTH = 2, RESPONSE = 3, CHECKSUM = 4 };

    using CommState = AppModel::CommState;
    using SamplingState = AppModel::SamplingState;

    explicit DataSampler(QObject* parent = nullptr);

    // The sequence of a unit pair; empty for NONE.
    static const QList<Sample>& SamplingSequence(const SensorConfiguration& configuration);

    // When the scene object starts: one frame step per frame, and the reactions to
    // the running model's events.
    void Start();
    // One frame: at most one command, then the battery and version poll.
    void Update();

    // Queue one command for every active unit (selected and connected, in list
    // order). A queued command later goes to the active unit of its role.
    void EnqueueBatterySampling() override;
    void EnqueueFirmwareVersionSampling() override;
    // Both skip a GX8 pair.
    void EnqueueGyroCalibrationCommand();
    void EnqueueGyroAutoCalibOffCommand();
    void EnqueueDisplayToggle();
    // The free command typed into `command`.
    void EnqueueCustomCommand();

    static bool IsSampling(SamplingState samplingState, CommState commState);
    // The rotation of the clock position a dial view measures at (-90, 0 or 90
    // degrees); none for other views. Without inclinometers it stands for the
    // unit's reading.
    static std::optional<float> ClockAngleOf(AppModel::ViewId view);

    // One reply line of a unit.
    void HandleMessage(const QString& message) override;
    // The field of the line split at ":"; empty when the line has fewer fields.
    static QString ParseMessage(const QString& message, MsgContent content);
    // True, and the unit no longer awaited, when the first awaited unit has that
    // address.
    static bool VerifyMessage(const QString& message, const QString& fromAddress);
    void HandleResponse(const QString& response, const QString& fromAddress);
    // One key-value item of an ordinary reply (or the bare "nok").
    void PutData(const QStringList& data, const QString& fromAddress);
    // The live record of the role: SensorDataM for M, SensorDataS for S, none else.
    static SensorData* GetSensorData(const DeviceType* deviceType);
    // A reading that is not NaN is a hit; the combined flag is both units' hit.
    static void UpdateLaserHit(const DeviceType* type, float value, AppModel* mdl);

    // The class-level state, for inspection.
    static const SensorPtrList& WaitingSensorList();
    static const QList<Sample>& SporadicSamples();
    static int Counter();

    int _messageTimeout = 3;
    int _batterySampleInterval = 15;
    // The last payload sent.
    QString lastSentMessage;
    // The free command of the diagnostic panel.
    QString command;

signals:
    // A sweep status or a refused sweep command: the sending unit's number ("1" for
    // the S unit) followed by the reply text.
    void OnSweepInfoReceived(const QString& info);

private:
    // Clears a reply that is 3 s overdue; true while a reply is awaited.
    bool IsWaitingForResponse();
    void PerformSampling();
    void SendSample(const Sample& sample);
    void BatteryPoll();
    void EnqueueForActiveUnits(const QString& message);
    void OnCommStateChanged(CommState state);
    void OnDiscoveredSensorsChanged();
    void OnSamplesLeftChanged(int samplesLeft);
    bool HandleSweepReply(const QString& from, const QString& response);
    // Sends the pre-framed request on the socket of the active unit of that role.
    static void SendSweepRequest(const DeviceType& role, const QString& payload);

    platform::Connection update_;
};

}  // namespace Communication
