/*
 * Stands in for the Bluetooth plug-in on the desktop by answering command frames for simulated
 * units. SendCommand returns its acknowledgement at once, while the real reply is built by Answer,
 * passed through the fault settings in PostReply and queued as a line. A routine on the frame loop
 * hands the queued lines to rxHandler one at a time, so replies, discovery results and connection
 * events share one ordered stream. The socket map tells which unit a frame for all units reaches,
 * and the DataSimulator given to SetRoutineRunner supplies the readings and the shaft's turn.
 * Sweeps and firmware transfers keep state between commands, so their replies depend on what was
 * sent before.
 */
#include "units/sim/DesktopBluetoothService.h"

#include <cmath>
#include <utility>

#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/MessageTargets.h"
#include "platform/StaticValue.h"

namespace {

using Reading = DataSimulator::Reading;

// The delivery queue belongs to the class: one running delivery for every instance.
struct Delivery {
    // Lines also gather here while there is no receiver; running keeps a second worker from being
    // started beside the first.
    QStringList queue;
    bool running = false;
};

Delivery& delivery() {
    static platform::StaticValue<Delivery> d;
    return d.value;
}

// Delivers one line per interval and ends with the queue, so an idle simulator lets
// the frame loop sleep; the next queued line starts it again.
platform::Routine SendQueueWorker(DesktopBluetoothService* service) {
    while (!delivery().queue.isEmpty()) {
        // The wait comes before the line is taken, so the caller of SendCommand has its
        // acknowledgement before the reply arrives.
        co_await platform::seconds(DesktopBluetoothService::LineIntervalSeconds);
        // Tested again because the queue can be cleared during the wait, when the runner is
        // destroyed. The line leaves the queue before the handler runs, so a handler that queues
        // further lines has them delivered by this same worker.
        if (!delivery().queue.isEmpty() && service->rxHandler)
            service->rxHandler(delivery().queue.takeFirst());
    }
    delivery().running = false;
}

platform::Routine CancelDiscoveryLater(DesktopBluetoothService* service) {
    co_await platform::seconds(DesktopBluetoothService::DiscoverySeconds);
    service->CancelDiscovery();
}

platform::Routine WhenTurnEnds(DataSimulator* runner, std::function<void()> done) {
    co_await platform::whileTrue([runner] { return !runner->TurnComplete(); });
    done();
}

platform::Routine NextFrame(std::function<void()> then) {
    co_await platform::nextFrame();
    then();
}

// The register of a command item: the text between "(" and ")".
QString registerOf(const QString& item) {
    // "G(YX)" gives "YX"; text without both brackets gives an empty register, which matches no
    // command.
    const qsizetype open = item.indexOf(u'(');
    const qsizetype close = item.indexOf(u')', open + 1);
    if (open < 0 || close < 0)
        return {};
    return item.mid(open + 1, close - open - 1);
}

// A sweep reply comes from the unit's number: 1 the S unit, 2 the M unit.
QString unitNumber(const SimulatedSensor& unit) {
    return unit.Type == SimulatedSensor::SimType::M ? QStringLiteral("2") : QStringLiteral("1");
}

QString replyFrame(const QString& from, const QString& payload) {
    // Both arguments are filled in one pass, so a percent sign in the payload is not taken for a
    // placeholder. From "2" with "Y=001.000" the frame begins "<<0:2:25:Y=001.000:", followed by
    // the check field.
    return QStringLiteral("<<0:%1:25:%2:").arg(from, payload) +
           QLatin1String(DesktopBluetoothService::REPLY_CHECK_FIELD) + QStringLiteral(":>>");
}

Reading rotationOf(const SimulatedSensor& unit) {
    return unit.Type == SimulatedSensor::SimType::M ? Reading::MR : Reading::SR;
}

Reading detectorOf(const SimulatedSensor& unit) {
    return unit.Type == SimulatedSensor::SimType::M ? Reading::MY : Reading::SY;
}

// Ten characters, right-aligned.
QString field(const QString& number) {
    // Padding never shortens: "18000" gets five spaces in front, and a number longer than ten
    // characters stays whole.
    return number.rightJustified(10, u' ');
}

constexpr int kLinesPerBlock = 32;

}  // namespace

DesktopBluetoothService::DesktopBluetoothService() = default;

DesktopBluetoothService::~DesktopBluetoothService() {
    // The routines hold a pointer to this instance and would call into it after its end if they
    // were left running.
    for (platform::RoutineHandle& routine : routines_)
        routine.stop();
    // The delivery ran on behalf of this instance; the next one starts afresh.
    delivery().running = false;
}

const QMap<QString, QStringList>& DesktopBluetoothService::GET_COMMANDS() {
    // Maps a register to the keys GetResponse understands, in the order they appear in the reply:
    // "YX" is answered with Y first, then X.
    static const QMap<QString, QStringList> commands{
        {QStringLiteral("YX"), {QStringLiteral("y"), QStringLiteral("x")}},
        {QStringLiteral("Y"), {QStringLiteral("y")}},
        {QStringLiteral("X"), {QStringLiteral("x")}},
        {QStringLiteral("R"), {QStringLiteral("r")}},
        {QStringLiteral("Battery.Percent"), {QStringLiteral("Battery")}},
        {QStringLiteral("Meta.Teds"), {QStringLiteral("MetaTeds")}},
        // The sampler asks for the version until it has one.
        {QStringLiteral("Meta.SwVer"), {QStringLiteral("SwVer")}},
    };
    return commands;
}

const QStringList& DesktopBluetoothService::sendQueue() {
    return delivery().queue;
}

bool DesktopBluetoothService::queueIsRunning() {
    return delivery().running;
}

void DesktopBluetoothService::SetRoutineRunner(DataSimulator* runner) {
    runner_ = runner;
    if (!runner)
        return;
    // The queue and its delivery end with the scene that runs them, so the next
    // scene's simulator delivers again.
    QObject::connect(runner, &QObject::destroyed, [] {
        // The handler captures nothing, so it may run after this service is gone. A stopped worker
        // cannot clear the running flag itself, and a flag left true would keep later lines from
        // being delivered.
        delivery().running = false;
        delivery().queue.clear();
    });
}

void DesktopBluetoothService::StartRoutine(platform::Routine routine) {
    // Handles of finished routines are dropped at each start, which keeps the list from growing
    // with every reply.
    std::erase_if(routines_, [](const platform::RoutineHandle& r) { return !r.isRunning(); });
    routines_.push_back(platform::FrameLoop::instance().start(std::move(routine), runner_));
}

void DesktopBluetoothService::SimulateFromBluetooth(const QString& line) {
    // The line goes in before the worker starts, as a worker that finds the queue empty ends at
    // once. Without a handler the line just waits, and the first line queued after one is set
    // starts the delivery of all of them.
    delivery().queue.append(line);
    if (rxHandler && !delivery().running) {
        delivery().running = true;
        StartRoutine(SendQueueWorker(this));
    }
}

// -- BluetoothService --------------------------------------------------------------

bool DesktopBluetoothService::RequestLocationTurnOn() {
    return true;
}

// Both arguments are ignored. The found lines are queued at once and delivered at the queue's
// pace, while the finished line is queued only when DiscoverySeconds have passed.
bool DesktopBluetoothService::StartDiscovery(bool, bool) {
    SimulateFromBluetooth(QStringLiteral("discovery started"));
    for (const SimulatedSensor& unit : simSensors())
        SimulateFromBluetooth(QStringLiteral("found bt:") + unit.Name + u';' +
                              unit.HardwareAddress);
    StartRoutine(CancelDiscoveryLater(this));
    return true;
}

bool DesktopBluetoothService::CancelDiscovery() {
    SimulateFromBluetooth(QStringLiteral("discovery finished"));
    return true;
}

QString DesktopBluetoothService::GetBondedDevices() {
    return {};
}

QString DesktopBluetoothService::GetFoundDevices() {
    return {};
}

bool DesktopBluetoothService::BondDevice(const QString&) {
    return true;
}

bool DesktopBluetoothService::UnbondDevice(const QString&) {
    return true;
}

bool DesktopBluetoothService::OpenSerialPorts() {
    return true;
}

void DesktopBluetoothService::ComDebugOn(bool) {}

void DesktopBluetoothService::RequestBluetooth() {
    SimulateFromBluetooth(QStringLiteral("BT state: on"));
}

void DesktopBluetoothService::SetBtUnitFilter(const QStringList&) {}

void DesktopBluetoothService::CreateBTInstance(const QString& name) {
    // A handler that is already set stays, and a later name does not replace the first. The name
    // is kept in a member because the handler reads it at each delivery.
    if (!rxHandler && !name.isEmpty()) {
        receiverName_ = name;
        rxHandler = [this](const QString& line) {
            platform::MessageTargets::post(receiverName_, QStringLiteral("HandleMessage"), line);
        };
    }
    // Queued after the handler is in place, so this line also sets off the delivery of lines that
    // were waiting for a receiver.
    SimulateFromBluetooth(QStringLiteral("Bluetooth enabled"));
}

bool DesktopBluetoothService::DisconnectDevice(const QString& name, int socket) {
    // The socket is freed only if this very unit is on it; the disconnected line is sent either
    // way.
    if (sockets_.value(socket) == name)
        sockets_.remove(socket);
    SimulateFromBluetooth(QStringLiteral("disconnected bt: ") + name);
    return true;
}

bool DesktopBluetoothService::DisconnectSocket(int socket) {
    // take() empties the socket and returns its name in one step; an unused socket gives an empty
    // name and no line.
    const QString name = sockets_.take(socket);
    if (!name.isEmpty())
        SimulateFromBluetooth(QStringLiteral("disconnected bt: ") + name);
    return true;
}

bool DesktopBluetoothService::ConnectDevice(const QString& name, int socket, const QString&) {
    // A unit already on the socket is replaced without a disconnected line, and the name is not
    // checked here.
    sockets_.insert(socket, name);
    SimulateFromBluetooth(QStringLiteral("connected socket %1").arg(socket));
    return true;
}

QString DesktopBluetoothService::GetBuildTime() {
    return QStringLiteral("DesktopBuildTime");
}

const SimulatedSensor* DesktopBluetoothService::UnitOnSocket(int socket) const {
    const auto it = sockets_.constFind(socket);
    return it == sockets_.constEnd() ? nullptr : SimulatedSensor::ByName(*it);
}

QString DesktopBluetoothService::SendCommand(const QString& frame, int socket) {
    // When Answer gives nothing, nothing is queued, yet the caller still gets "Ack"; it learns of
    // the silence only by waiting.
    if (const std::optional<QString> reply = Answer(frame, socket)) {
        // The unit the frame is addressed to answers; one for every unit ("FFF"), the
        // unit on the socket.
        const SimulatedSensor* unit = SimulatedSensor::ByAddress(frame.section(u':', 0, 0).mid(2));
        // The unit decides only whose fault PostReply applies; the frame's text is already
        // complete.
        PostReply(unit ? unit : UnitOnSocket(socket), *reply);
    }
    return QStringLiteral("Ack");
}

// -- Faults --------------------------------------------------------------------------

const QStringList& DesktopBluetoothService::FaultNames() {
    // In the order of Fault.
    static const QStringList names{
        QStringLiteral("none"),   QStringLiteral("timeout"),    QStringLiteral("drop"),
        QStringLiteral("garble"), QStringLiteral("disconnect"), QStringLiteral("battery"),
    };
    return names;
}

std::optional<DesktopBluetoothService::Fault> DesktopBluetoothService::FaultNamed(
    const QString& name) {
    // The name is matched regardless of case, and its position is cast to Fault, so a new fault
    // needs its name at the same place in the list: "Battery" gives 5.
    const qsizetype index = FaultNames().indexOf(name.toLower());
    if (index < 0)
        return std::nullopt;
    return static_cast<Fault>(index);
}

void DesktopBluetoothService::SetFault(Fault fault, const QString& unitName) {
    if (fault == Fault::Disconnect) {
        // Not kept: the link is lost once, and the unit may be connected again.
        for (const int socket : sockets_.keys()) {
            // DisconnectSocket removes entries from sockets_, so the loop must run over the copy
            // that keys() returns.
            if (unitName.isEmpty() || sockets_.value(socket) == unitName)
                DisconnectSocket(socket);
        }
        return;
    }
    // An empty name stands for all units. Setting a fault that way discards the settings of single
    // units first, and None leaves the map empty.
    if (unitName.isEmpty()) {
        faults_.clear();
        if (fault != Fault::None)
            faults_.insert(QString(), fault);
        return;
    }
    // A unit's own None keeps it clear of the fault of every unit.
    faults_.insert(unitName, fault);
}

DesktopBluetoothService::Fault DesktopBluetoothService::FaultOf(const QString& unitName) const {
    // A unit's own entry goes before the one under the empty name. With a timeout set for all
    // units and None for one, that one still answers.
    const auto own = faults_.constFind(unitName);
    if (own != faults_.constEnd())
        return *own;
    return faults_.value(QString(), Fault::None);
}

void DesktopBluetoothService::ConsumeFault(const QString& unitName) {
    // Removes the entry FaultOf has just applied: the unit's own, or else the shared one. A shared
    // drop is therefore used up by the first reply it hits, whichever unit sends it.
    if (!faults_.remove(unitName))
        faults_.remove(QString());
}

void DesktopBluetoothService::PostReply(const SimulatedSensor* unit, const QString& frame) {
    // A reply without a known unit falls under the empty name and meets only the fault set for all
    // units.
    const QString name = unit ? unit->Name : QString();
    switch (FaultOf(name)) {
        case Fault::Timeout:
            // Not consumed, unlike the two faults below: the unit stays silent until SetFault
            // changes it.
            return;
        case Fault::DroppedLine:
            ConsumeFault(name);
            return;
        case Fault::GarbledFrame: {
            ConsumeFault(name);
            // Only digits are replaced, so length and separators stay: "Y=001.000" becomes
            // "Y=###.###".
            QString garbled = frame;
            for (QChar& c : garbled) {
                if (c.isDigit())
                    c = u'#';
            }
            SimulateFromBluetooth(garbled);
            return;
        }
        // These let the frame through unchanged: a disconnect is carried out in SetFault and not
        // stored, and a low battery shows in the percentage GetResponse reports.
        case Fault::None:
        case Fault::Disconnect:
        case Fault::LowBattery:
            break;
    }
    SimulateFromBluetooth(frame);
}

std::optional<QString> DesktopBluetoothService::Answer(const QString& frame, int socket) {
    const QStringList fields = frame.split(u':');
    QString command;
    QString address;
    // The command is the fourth field, and the address is the first without its two leading
    // characters. A shorter frame leaves both empty and is still answered, with an empty payload.
    if (fields.size() >= 4) {
        command = fields[3];
        address = fields[0].mid(2);
    }
    // A frame for every unit on the line ("FFF") is answered by the unit on the socket.
    const SimulatedSensor* unit = UnitOnSocket(socket);
    // Sweep commands count only in frames for all units. They are tried before the address is
    // replaced, because their reply is sent under the unit's number and not its address. With no
    // unit on the socket a sweep command gets no reply.
    if (address == QLatin1String("FFF")) {
        if (const std::optional<QString> sweep = AnswerSweep(command, socket)) {
            if (!unit)
                return std::nullopt;
            return replyFrame(unitNumber(*unit), *sweep);
        }
        if (unit)
            address = unit->Address;
    }
    if (const SimulatedSensor* addressed = SimulatedSensor::ByAddress(address)) {
        // Tried before the general commands, which would answer the firmware settings as plain
        // ones. It must also see the other commands for the unit, because they mark the end of a
        // run of firmware lines.
        if (const std::optional<QString> firmware = AnswerFirmware(command, *addressed))
            return replyFrame(address, *firmware);
    }
    QStringList keys;
    // "G(YX);G(R)" becomes the keys y, x and r and is answered as "Y=...;X=...;R=...". An unknown
    // register gets no item unless the command starts with S, which is merely acknowledged.
    for (const QString& item : command.split(u';')) {
        const QString reg = registerOf(item);
        const auto known = GET_COMMANDS().constFind(reg);
        if (known != GET_COMMANDS().constEnd())
            keys << *known;
        else if (item.startsWith(u'S'))
            keys << (NON_DEF_SET_COMMANDS.contains(reg) ? QStringLiteral("nonDefSet")
                                                        : QStringLiteral("S"));
    }
    QStringList items;
    for (const QString& key : keys)
        items << GetResponse(key, address);
    return replyFrame(address, items.join(u';'));
}

QString DesktopBluetoothService::GetResponse(const QString& key, const QString& address) {
    const SimulatedSensor* unit = SimulatedSensor::ByAddress(address);
    if (!unit)
        return {};
    if (key == QLatin1String("S"))
        return QStringLiteral("Ok");
    if (key == QLatin1String("nonDefSet"))
        return QStringLiteral("Ack");
    if (key == QLatin1String("Battery")) {
        const int percent =
            FaultOf(unit->Name) == Fault::LowBattery ? LowBatteryPercent : BatteryPercent;
        // Padded to three digits, so 85 percent reads [085].
        return QStringLiteral("Battery.Percent=[%1]").arg(percent, 3, 10, QLatin1Char('0'));
    }
    if (key == QLatin1String("MetaTeds"))
        return QStringLiteral("Meta.Teds=") + unit->MetaTeds;
    if (key == QLatin1String("SwVer"))
        return QStringLiteral("SwVer=") + VersionOf(*unit);
    const bool m = unit->Type == SimulatedSensor::SimType::M;
    DataSimulator* data = runner_;
    // The getters are virtual, so a simulator that overrides them is used here as well. Asking for
    // a reading also lets the simulator notice a change of view. Without a runner the value is NaN
    // and the text says so.
    const auto reading = [data](float (DataSimulator::*get)()) {
        return Format(data ? (data->*get)() : NAN);
    };
    if (key == QLatin1String("y")) {
        QString& text = m ? myValue : syValue;
        text = reading(m ? &DataSimulator::getMy : &DataSimulator::getSy);
        return QStringLiteral("Y=") + text;
    }
    if (key == QLatin1String("x")) {
        QString& text = m ? mxValue : sxValue;
        text = reading(m ? &DataSimulator::getMx : &DataSimulator::getSx);
        return QStringLiteral("X=") + text;
    }
    if (key == QLatin1String("r")) {
        QString& text = m ? mrValue : srValue;
        text = reading(m ? &DataSimulator::getMr : &DataSimulator::getSr);
        return QStringLiteral("R=") + text;
    }
    return {};
}

QString DesktopBluetoothService::Format(float value) {
    if (!std::isfinite(value))
        return QStringLiteral("NaN");
    // The sign is put on after the padding, so -1.5 gives "-001.500" and not zeros before the
    // minus. A value such as -0.0004 rounds to "000.000" and loses its sign.
    QString digits = QString::number(std::abs(double(value)), 'f', 3).rightJustified(7, u'0');
    const bool zero = digits == QLatin1String("000.000");
    return (value < 0 && !zero ? QStringLiteral("-") : QString()) + digits;
}

// -- Sweeps --------------------------------------------------------------------------

std::optional<QString> DesktopBluetoothService::AnswerSweep(const QString& command, int socket) {
    const SimulatedSensor* unit = UnitOnSocket(socket);
    const QString reg = registerOf(command);
    // Only the start of the register is compared; whatever stands in the square brackets is not
    // read, and the turn's length comes from AutoSweepDegrees.
    const bool autoSweep = reg.startsWith(QLatin1String("YX.Sweep3P[")) && command.startsWith(u'S');
    const bool endless = reg == QLatin1String("YX.Sweep3PInf");
    if (autoSweep || endless) {
        if (!unit || !runner_)
            return QStringLiteral("YX.Sweep3P=Nack");
        // A new start withdraws the unit's last report, so fit and statistics are refused until
        // this sweep has finished.
        reporting_.removeAll(unit->Name);
        // Both units sit on one shaft: the first start sets it turning and the second unit joins.
        // A second StartTurn would move the beginning of the turn to the later moment.
        if (sweeping_.isEmpty() && stopped_.isEmpty()) {
            runner_->StartTurn(SweepDegreesPerSecond,
                               autoSweep ? AutoSweepDegrees : MaxSweepDegrees);
            if (autoSweep)
                StartRoutine(WhenTurnEnds(runner_, [this] {
                    // All units still sweeping end together, and the list is emptied before the
                    // reports go out.
                    stopped_ += sweeping_;
                    sweeping_.clear();
                    FinishSweeps();
                }));
        }
        // A repeated start must not list the unit twice, as a stop removes a single entry and
        // would leave it sweeping.
        if (!sweeping_.contains(unit->Name))
            sweeping_ << unit->Name;
        return QStringLiteral("YX.Sweep3P=Ok");
    }
    if (reg == QLatin1String("YX.SweepStop")) {
        // removeOne both tests and removes, so a second stop for the same unit is answered with
        // Nack.
        if (!unit || !runner_ || !sweeping_.removeOne(unit->Name))
            return QStringLiteral("YX.SweepStop=Nack");
        // Stopping again for the second unit keeps the first stop time, which gives both units the
        // same end angle.
        runner_->StopTurn();
        stopped_ << unit->Name;
        // Both units are stopped in one go; they report once both have heard it.
        StartRoutine(NextFrame([this] { FinishSweeps(); }));
        return QStringLiteral("YX.SweepStop=Ok");
    }
    if (reg == QLatin1String("Y.SweepFit")) {
        // The fit can be asked for repeatedly once the sweep has been reported, but only before
        // Y.SweepStat, which closes the report.
        if (!unit || !runner_ || !reporting_.contains(unit->Name))
            return QStringLiteral("Y.SweepFit=Nack");
        const Fit fit = SweepFit(*unit);
        const auto coefficient = [](float v) {
            // Coefficients are sent as whole ten-thousandths: 1.8 becomes 18000.
            return field(QString::number(std::lround(double(v) * 10000.0)));
        };
        return QStringLiteral("Y.SweepFit= ") + coefficient(fit.a) + QStringLiteral(" / ") +
               coefficient(fit.b) + QStringLiteral(" / ") + coefficient(fit.c);
    }
    if (reg == QLatin1String("Y.SweepStat")) {
        if (!unit || !runner_ || !reporting_.removeOne(unit->Name))
            return QStringLiteral("Y.SweepStat=Nack");
        const double start = runner_->TurnStart(rotationOf(*unit));
        // Brings the start into 0 to 359: -90 becomes 270. The last remainder is for a start such
        // as 359.6, which rounds to 360 and must read 0.
        const int from =
            static_cast<int>(std::lround(std::fmod(std::fmod(start, 360.0) + 360.0, 360.0))) % 360;
        const int turned = static_cast<int>(std::lround(runner_->TurnedDegrees()));
        // One bin for each full 2.5 degrees. A turn of 180 degrees from -90 reports Bins=072,
        // S=270, E=450, N=0720 and AngCount=72; the end is not wrapped at 360.
        const int bins = static_cast<int>(turned / 2.5);
        const auto digits = [](int v, int width) {
            return QString::number(v).rightJustified(width, u'0');
        };
        return QStringLiteral("Y.SweepStat;Bins=") + digits(bins, 3) + QStringLiteral(";S=") +
               digits(from, 3) + QStringLiteral(";E=") + digits(from + turned, 3) +
               QStringLiteral(";N=") + digits(bins * 10, 4) +
               QStringLiteral(";AngCount=%1").arg(bins);
    }
    // No value means the command is not a sweep command, and Answer goes on with the other kinds;
    // a refusal is a Nack text instead.
    return std::nullopt;
}

void DesktopBluetoothService::FinishSweeps() {
    // The S unit reports first, as the workflow judges on the M unit's report.
    for (const SimulatedSensor::SimType type :
         {SimulatedSensor::SimType::S, SimulatedSensor::SimType::M}) {
        // Runs over a copy, because the names are taken out of stopped_ inside the loop. When two
        // stops have each scheduled this method, the second run finds the list already emptied.
        for (const QString& name : QStringList(stopped_)) {
            const SimulatedSensor* unit = SimulatedSensor::ByName(name);
            if (!unit || unit->Type != type)
                continue;
            stopped_.removeOne(name);
            // Entered before the result is queued, so the unit already accepts the fit and
            // statistics requests when the result arrives.
            reporting_ << name;
            PostSweepResult(*unit);
        }
    }
}

DesktopBluetoothService::Fit DesktopBluetoothService::SweepFit(const SimulatedSensor& unit) const {
    const Reading y = detectorOf(unit);
    // Reads the curve at the three angles where its coefficients can be taken off directly, the
    // reverse of what DetectorAt computes. runner_ must be set; the values already lie within the
    // detector's range.
    const float y1 = runner_->DetectorAt(y, -90.0f);
    const float y2 = runner_->DetectorAt(y, 0.0f);
    const float y3 = runner_->DetectorAt(y, 90.0f);
    const float a = (y1 + y3) / 2.0f;
    return {a, y2 - a, (y3 - y1) / 2.0f};
}

void DesktopBluetoothService::PostSweepResult(const SimulatedSensor& unit) {
    const Fit fit = SweepFit(unit);
    QStringList numbers;
    // The result gives the fitted curve at three angles, not the measured points. With a = 1.8, b
    // = 0.2 and c = -0.2 they are 1.8732, 2.0000 and 1.5268.
    for (const double angle : {-120.0, 0.0, 120.0}) {
        const double t = angle * 3.14159265358979323846 / 180.0;
        numbers << field(
            QString::number(fit.a + fit.b * std::cos(t) + fit.c * std::sin(t), 'f', 4));
    }
    // Sent without a request, yet through PostReply, so a timeout, drop or garble set for the unit
    // also hits the sweep result.
    PostReply(&unit, replyFrame(unitNumber(unit), QStringLiteral("YX.Sweep3P.Y= ") +
                                                      numbers.join(QStringLiteral(" / "))));
}

// -- Firmware ------------------------------------------------------------------------

int DesktopBluetoothService::Firmware::held() const {
    // Counts the complete blocks received. A shorter block counts only when the transfer has ended
    // and it is the last one announced: 70 lines of 3 blocks give 2 at first and 3 after the end;
    // with 4 blocks announced it stays 2.
    const int full = lines / kLinesPerBlock;
    const bool shortLast = ended && lines % kLinesPerBlock != 0 && full + 1 == blocks;
    return full + (shortLast ? 1 : 0);
}

QString DesktopBluetoothService::VersionOf(const SimulatedSensor& unit) const {
    // value() returns an empty record for a unit without one and adds nothing to the map; the
    // unit's own version is used then.
    const QString installed = firmware_.value(unit.Name).installed;
    return installed.isEmpty() ? unit.Version : installed;
}

std::optional<QString> DesktopBluetoothService::AnswerFirmware(const QString& command,
                                                               const SimulatedSensor& unit) {
    static const QString announce = QStringLiteral("S(Meta.FirmwareParam[");
    static const QString line = QStringLiteral("S(Meta.Firmware2M[");
    const auto bracketed = [&command](const QString& head) {
        // Strips the command's head and the closing brackets, leaving the bare text between the
        // square brackets.
        QString text = command.mid(head.size());
        if (text.endsWith(QLatin1String("])")))
            text.chop(2);
        return text;
    };
    const bool query = command == QLatin1String("G(Meta.FirmwareParam)");
    const bool install = command == QLatin1String("S(Meta.UpdateFW)");
    if (!query && !install && !command.startsWith(announce) && !command.startsWith(line)) {
        // Another command in between breaks the run of lines, so a later query does not end the
        // transfer. find() is used so that ordinary commands create no firmware record.
        if (const auto other = firmware_.find(unit.Name); other != firmware_.end())
            other->afterLine = false;
        return std::nullopt;
    }
    Firmware& firmware = firmware_[unit.Name];
    // Read and cleared in one step; only the branch for a line sets it again.
    const bool afterLine = std::exchange(firmware.afterLine, false);
    if (query) {
        // A query straight after a line marks the end of the transfer, which lets held() count a
        // short last block. It stays ended until another line arrives.
        firmware.ended = firmware.ended || afterLine;
        // With nothing announced the query reports the version the unit runs.
        const QString version = firmware.announced.isEmpty() ? VersionOf(unit) : firmware.announced;
        return QStringLiteral("FirmwareParam=[%1,%2,%3]")
            .arg(version)
            .arg(firmware.blocks, 3, 10, QLatin1Char('0'))
            .arg(firmware.held(), 3, 10, QLatin1Char('0'));
    }
    if (command.startsWith(announce)) {
        const QString text = bracketed(announce);
        firmware.announced = text.section(u',', 0, 0);
        // Text that is no number gives 0 blocks. The count of lines is not touched here; it goes
        // back to 0 with the "S0all" line.
        firmware.blocks = text.section(u',', 1, 1).toInt();
        return QStringLiteral("Ok");
    }
    if (command.startsWith(line)) {
        firmware.afterLine = true;
        // Another line reopens the transfer, so a short last block no longer counts until the next
        // query that follows a line.
        firmware.ended = false;
        // This line resets the count and is not counted itself, so the first line after it is
        // number 1.
        if (bracketed(line) == QLatin1String("S0all"))
            firmware.lines = 0;
        else
            ++firmware.lines;
        return QStringLiteral("Ok");
    }
    // The install command.
    if (!firmware.announced.isEmpty() && firmware.held() >= firmware.blocks)
        firmware = Firmware{firmware.announced, {}, 0, 0, false, false};
    // The answer is the same when no version was announced or blocks are still missing; the record
    // is then left as it was, and a query shows how many blocks are held.
    return QStringLiteral("Ok");
}
