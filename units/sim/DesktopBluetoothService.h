#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Routine.h"
#include "units/BluetoothService.h"
#include "units/sim/DataSimulator.h"
#include "units/sim/SimulatedSensor.h"

// The Bluetooth transport of a desktop: it stands in for the platform plug-in and
// the measuring units. It lists 14 built-in units on discovery, accepts every
// connection, and answers command frames with reply frames built from the readings
// of its data simulator. Every event goes out as the plug-in's text line, through a
// queue that delivers one line every 0.2 s, on the frame loop: replies arrive after
// the call that caused them, as they do from real units.
//
// It also answers the version read and the sweep commands, as units do: a sweep
// turns both units on from where they are, and each unit then reports its three
// points, its fit and its statistics. A unit takes a firmware upgrade: it reports the
// blocks it was told to expect and those it holds, counts the lines it is sent, and
// after the install command reports the new version.
//
// Like a mock link it has fault modes that tests and walks inject (nothing in the
// app offers them): each is a small deterministic rule on the replies of one unit or
// of every unit.
class DesktopBluetoothService : public BluetoothService {
public:
    using SimulationReceiver = std::function<void(const QString& line)>;

    enum class Fault {
        None,
        // The unit takes frames but answers none, until cleared.
        Timeout,
        // The unit's next reply line is lost on the way.
        DroppedLine,
        // The unit's next reply frame arrives with every digit turned into '#', so
        // its address, length and readings are unreadable.
        GarbledFrame,
        // The unit drops its connection at once, with the plug-in's disconnect line,
        // as a lost link does; it can be connected again.
        Disconnect,
        // The unit reports LowBatteryPercent, until cleared.
        LowBattery,
    };
    static constexpr int LowBatteryPercent = 5;
    static constexpr int BatteryPercent = 36;

    // The check field of the simulator's reply frames (the app never reads it).
    static constexpr const char* REPLY_CHECK_FIELD = "1111";
    static constexpr double LineIntervalSeconds = 0.2;
    static constexpr double DiscoverySeconds = 7.0;
    // A sweep turns at this speed; the automatic one ends after the turn below, the
    // endless one when stopped.
    static constexpr double SweepDegreesPerSecond = 30.0;
    static constexpr double AutoSweepDegrees = 120.0;
    static constexpr double MaxSweepDegrees = 350.0;

    DesktopBluetoothService();
    ~DesktopBluetoothService() override;

    bool RequestLocationTurnOn() override;
    bool StartDiscovery(bool classic, bool ble) override;
    bool CancelDiscovery() override;
    QString GetBondedDevices() override;
    QString GetFoundDevices() override;
    bool BondDevice(const QString& name) override;
    bool UnbondDevice(const QString& name) override;
    bool OpenSerialPorts() override;
    void ComDebugOn(bool on) override;
    void RequestBluetooth() override;
    void SetBtUnitFilter(const QStringList& filters) override;
    // Lines go to the HandleMessage of the scene object of that name, unless a
    // receiver is set.
    void CreateBTInstance(const QString& name) override;
    bool DisconnectDevice(const QString& name, int socket) override;
    QString SendCommand(const QString& command, int socket) override;
    bool ConnectDevice(const QString& name, int socket,
                       const QString& hardwareAddress = {}) override;
    QString GetBuildTime() override;
    bool DisconnectSocket(int socket) override;

    // Register of a read command -> reply keys.
    static const QMap<QString, QStringList>& GET_COMMANDS();
    // Set commands with a special reply.
    QMap<QString, QString> NON_DEF_SET_COMMANDS;
    static const QList<SimulatedSensor>& simSensors() { return SimulatedSensor::BuiltIn(); }

    // The app's line handler; when set, it takes every line.
    SimulationReceiver rxHandler;
    // Runs the deliveries and supplies the readings. When it ends (with its scene),
    // the queue and its delivery end with it.
    void SetRoutineRunner(DataSimulator* runner);
    DataSimulator* routineRunner() const { return runner_; }

    // The reply frame a unit sends to the frame on the socket; none when no unit
    // answers. SendCommand posts it.
    std::optional<QString> Answer(const QString& frame, int socket);
    // Appends a line to the delivery queue and makes sure it is delivered.
    void SimulateFromBluetooth(const QString& line);
    // One answer item for a reply key of the unit with that address.
    QString GetResponse(const QString& key, const QString& address);
    // "000.000": at least three integer digits, three decimals, sign in front; NaN
    // gives "NaN".
    static QString Format(float value);

    // The last formatted readings.
    QString myValue, mxValue, mrValue, syValue, sxValue, srValue;

    // The lines waiting for delivery and whether the delivery runs.
    static const QStringList& sendQueue();
    static bool queueIsRunning();
    // The built-in unit connected on the socket, or none.
    const SimulatedSensor* UnitOnSocket(int socket) const;
    // The firmware version the unit reports: its own until an upgrade is installed.
    QString VersionOf(const SimulatedSensor& unit) const;

    // The fault of the named unit, or of every unit when no name is given; that one
    // replaces every fault set before. None without a name clears every fault.
    void SetFault(Fault fault, const QString& unitName = {});
    // The fault in force for the unit: its own, else the one of every unit.
    Fault FaultOf(const QString& unitName) const;
    // The walk's names: "none", "timeout", "drop", "garble", "disconnect", "battery".
    static std::optional<Fault> FaultNamed(const QString& name);
    static const QStringList& FaultNames();

private:
    // Posts a unit's reply frame, or not, as its fault says.
    void PostReply(const SimulatedSensor* unit, const QString& frame);
    // A one-off fault has happened: the unit's own entry goes, else the shared one.
    void ConsumeFault(const QString& unitName);
    void Deliver(const QString& line);
    // The reply text to a sweep command; none when the command is no sweep command.
    std::optional<QString> AnswerSweep(const QString& command, int socket);
    void FinishSweeps();
    // The reply text to a firmware command; none when the command is none.
    std::optional<QString> AnswerFirmware(const QString& command, const SimulatedSensor& unit);
    void PostSweepResult(const SimulatedSensor& unit);
    // The unit's detector curve z = a + b cos + c sin, from its readings at -90, 0 and
    // 90 degrees.
    struct Fit {
        float a, b, c;
    };
    Fit SweepFit(const SimulatedSensor& unit) const;
    void StartRoutine(platform::Routine routine);

    QPointer<DataSimulator> runner_;
    QString receiverName_;
    std::vector<platform::RoutineHandle> routines_;
    QMap<int, QString> sockets_;
    // Units whose sweep runs, and those whose sweep has ended but not reported.
    QStringList sweeping_;
    QStringList stopped_;
    QStringList reporting_;
    // By unit name; the empty name holds the fault of every unit.
    QMap<QString, Fault> faults_;
    // A unit's firmware: the version installed by an upgrade, and the image it is being
    // sent (version and blocks announced, lines received).
    struct Firmware {
        QString installed;
        QString announced;
        int blocks = 0;
        int lines = 0;
        // A query straight after the lines ends the image: a short last block is then
        // complete. A unit cannot tell a short last block from one cut off, so any
        // other command in between leaves it open.
        bool afterLine = false;
        bool ended = false;
        // The blocks held: every full one, and a short last one once the image ended.
        int held() const;
    };
    QMap<QString, Firmware> firmware_;
};
