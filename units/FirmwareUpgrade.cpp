/*
 * Drives the transfer with a step counter that moves on replies: a button click loads the file and
 * sends step 0, unless the unit already reports that version, and later lines from the receiver
 * enter MessageHandler, which takes over the block counts and calls ContinueSensorUpgrade for the
 * next command. counter_ holds the next step to send, so while a reply is awaited it is already
 * one past the command under way. Time-outs take another path: they set timedOut, and OnFrame
 * sends the last frame again without moving the step. Stall stops the sending but leaves the
 * upgrade running; Close ends it and releases isActive.
 */
#include "units/FirmwareUpgrade.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Statics.h"
#include "units/IDataSampler.h"
#include "units/MessageReceiver.h"
#include "units/MessageSender.h"
#include "units/SensorList.h"

namespace {

const bool registered = [] {
    platform::registerStaticReset([] {
        FirmwareUpgrade::isActive = false;
        FirmwareUpgrade::UpgradeFileName.clear();
        FirmwareUpgrade::UpgradeFolder = QLatin1String(FirmwareUpgrade::PACKAGED_FOLDER);
    });
    return true;
}();

// Marks a place in rateArray that holds no measurement yet.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Wake time of the frame handler while no time-out is pending; where timedOut is set, the wake
// time becomes 0.0.
constexpr double kNever = std::numeric_limits<double>::infinity();

const QString kParamOpen = QStringLiteral("FirmwareParam=[");

double now() {
    return platform::FrameLoop::instance().unscaledTime();
}

// "QX-M7-10007" as "M7 10007".
QString shownName(const SensorPtr& unit) {
    return unit ? unit->GetName().mid(3).replace(u'-', u' ') : QStringLiteral("-----");
}

// The three characters after the comma as a number; 0 when they are none.
int blockField(const QString& text, qsizetype comma) {
    if (comma < 0)
        return 0;
    bool ok = false;
    // Read as decimal, so leading zeros do no harm: "064" gives 64.
    const int value = text.mid(comma + 1, 3).toInt(&ok);
    return ok ? value : 0;
}

}  // namespace

bool FirmwareUpgrade::isActive = false;
QString FirmwareUpgrade::UpgradeFileName;
QString FirmwareUpgrade::UpgradeFolder = QLatin1String(FirmwareUpgrade::PACKAGED_FOLDER);

QString FirmwareUpgrade::UpgradeVersionString() {
    // The last dot counts, so dots inside the version survive: "1.4.2.txt" gives "1.4.2".
    const qsizetype dot = UpgradeFileName.lastIndexOf(u'.');
    return dot < 0 ? UpgradeFileName : UpgradeFileName.left(dot);
}

QStringList FirmwareUpgrade::SplitImage(const QString& text) {
    QString plain = text;
    plain.remove(u'\r');
    QStringList lines = plain.split(u'\n');
    // Only one empty line is dropped: "a\r\nb\r\n" gives two lines, while "a\n\n" keeps its blank
    // second line, which counts as a line to send. Empty text splits into one empty entry and so
    // ends as an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int FirmwareUpgrade::BlocksOf(int lineCount) {
    const int sent = lineCount - 1;
    // Adding 31 before the division rounds up: 33 lines send 32 and make 63 / 32 = 1 block, 34
    // lines send 33 and make 64 / 32 = 2. With no line or one line there is nothing to send and
    // the result is 0.
    return sent > 0 ? (sent + LINES_PER_BLOCK - 1) / LINES_PER_BLOCK : 0;
}

std::optional<FirmwareUpgrade::FirmwareParam> FirmwareUpgrade::ParseFirmwareParam(
    const QString& line) {
    const qsizetype open = line.indexOf(kParamOpen);
    if (open < 0)
        return std::nullopt;
    const qsizetype from = open + kParamOpen.size();
    const qsizetype close = line.indexOf(u']', from);
    // One comparison covers both refusals: a missing bracket gives -1, and empty brackets give
    // close == from.
    if (close <= from)
        return std::nullopt;
    FirmwareParam param;
    param.text = line.mid(from, close - from);
    // With "1.4.2,064,010" the first comma leads to 64 blocks in total and the last to 10 already
    // held. With a single comma both fields read the same number.
    param.totalToSend = blockField(param.text, param.text.indexOf(u','));
    param.alreadySent = blockField(param.text, param.text.lastIndexOf(u','));
    return param;
}

FirmwareUpgrade::FirmwareUpgrade(Communication::MessageReceiver& receiver,
                                 Communication::IDataSampler& sampler, QObject* parent)
    : QObject(parent), receiver_(receiver), sampler_(sampler) {
    rateArray.fill(kNaN);
}

FirmwareUpgrade::~FirmwareUpgrade() {
    // Only the instance that runs an upgrade may clear the shared flag; one that is idle must not
    // release an upgrade held by another.
    if (running_)
        isActive = false;
}

// ---- Starting --------------------------------------------------------------------------

void FirmwareUpgrade::OnFwUpgradeButtonClicked(bool isM) {
    // A stalled upgrade still counts as running, so it has to be closed before a new one can
    // start.
    if (running_)
        return;
    rateArray.fill(kNaN);
    IsM = isM;
    type = isM ? &DeviceType::M : &DeviceType::S;
    counter_ = 0;
    timeoutCounter = 0;
    timedOut = false;
    stalled_ = false;
    totalToSend = 0;
    alreadySent = 0;
    upgradeArray.clear();
    noOfBlocks = 0;
    isActive = true;
    running_ = true;

    // A fresh panel also drops the stall text and the done and confirm marks of the previous run.
    panel_ = Panel{};
    panel_.SensorName = shownName(SensorList::GetSensorFromDeviceType(*type));
    panel_.transferRateText = QStringLiteral("Rate: 0.00");
    panel_.timeoutCounterText = QStringLiteral("TO:0");

    upgradeLines_ = connect(&receiver_, &Communication::MessageReceiver::OnFwUpgradeReceived, this,
                            &FirmwareUpgrade::MessageHandler);
    okLines_ = connect(&receiver_, &Communication::MessageReceiver::OnOkReceived, this,
                       &FirmwareUpgrade::MessageHandler);
    // Late in the frame, so a reply timer that elapsed in this frame's update is handled
    // in the same frame.
    frame_ = platform::FrameLoop::instance().onLateUpdate([this] { OnFrame(); }, this,
                                                          platform::FrameLoop::Pace::Polling);
    frame_.setWakeAt(kNever);
    panel_.visible = true;

    const AppModel* model = Context::GetModel();
    const QString version = model ? (isM ? model->FwVerM() : model->FwVerS()) : QString();
    if (version == UpgradeVersionString()) {
        // Up to date: nothing to send.
        panel_.confirmVisible = true;
        // running_ stays set although no file is loaded, so that the confirm button still goes
        // through Close.
        Changed();
        return;
    }
    Changed();
    LoadFile();
}

void FirmwareUpgrade::LoadFile() {
    // Packaged files are resources, which QFile reads as it reads plain files.
    if (!platform::Paths::isSafeName(UpgradeFileName)) {
        Stall(QStringLiteral("No upgrade file"));
        return;
    }
    QFile file(QDir(UpgradeFolder).filePath(UpgradeFileName));
    if (!file.open(QIODevice::ReadOnly)) {
        platform::Log::warning(lcBt(),
                               QStringLiteral("zqt fw Could not read %1").arg(file.fileName()));
        Stall(QStringLiteral("Cannot read %1").arg(UpgradeFileName));
        return;
    }
    upgradeArray = SplitImage(QString::fromUtf8(file.readAll()));
    noOfBlocks = BlocksOf(int(upgradeArray.size()));
    // Catches an empty file and one with a single line. Past this point the image has at least two
    // lines, which the percentage in ContinueSensorUpgrade relies on when it divides by lines - 1.
    if (noOfBlocks == 0) {
        platform::Log::warning(lcBt(),
                               QStringLiteral("zqt fw Nothing to send in %1").arg(file.fileName()));
        Stall(QStringLiteral("%1 holds no lines").arg(UpgradeFileName));
        return;
    }
    type = IsM ? &DeviceType::M : &DeviceType::S;
    ContinueSensorUpgrade();
}

// ---- The steps ---------------------------------------------------------------------------

void FirmwareUpgrade::ContinueSensorUpgrade() {
    const int lines = int(upgradeArray.size());
    const int lastLineStep = lines + 1;
    const int finalQueryStep = lines + 2;
    const int installStep = lines + 3;
    // Once the install command is out there is nothing left to send; a unit that goes
    // away to install is no fault.
    if (!running_ || stalled_ || counter_ > installStep)
        return;
    const SensorPtr unit = SensorList::GetSensorFromDeviceType(*type);
    if (!unit) {
        platform::Log::info(
            lcBt(), QStringLiteral("zqt fw Could not find sensor with type: ") + type->Name());
        Stall(QStringLiteral("No %1 unit connected").arg(type->Name()));
        return;
    }
    const QString version = UpgradeVersionString();
    if (counter_ == 0 || counter_ == finalQueryStep) {
        panel_.doneVisible = false;
        panel_.progressVisible = true;
        panel_.StatusText = QStringLiteral("0%");
        Changed();
        // The step moves only when the send was taken. After a refusal sendMessage has already
        // stalled the transfer, so the callers have nothing to undo.
        if (sendMessage(QStringLiteral("G(Meta.FirmwareParam)"), unit))
            ++counter_;
    } else if (counter_ == 1) {
        if (sendMessage(QStringLiteral("S(Meta.FirmwareParam[%1,%2])").arg(version).arg(noOfBlocks),
                        unit))
            ++counter_;
    } else if (counter_ == 2) {
        if (sendMessage(QStringLiteral("S(Meta.Firmware2M[S0all])"), unit))
            ++counter_;
    } else if (counter_ >= 3 && counter_ <= lastLineStep) {
        // Steps 3 to L + 1 send lines 1 to L - 1: the first line of the file is not sent.
        const int line = counter_ - 2;
        // For 70 lines this runs from 1 * 100 / 69 = 1% at step 3 to 100% at step 71.
        panel_.StatusText = QStringLiteral("%1%").arg(line * 100 / (lines - 1));
        Changed();
        if (sendMessage(QStringLiteral("S(Meta.Firmware2M[%1])").arg(upgradeArray[line]), unit))
            ++counter_;
    } else if (counter_ == installStep) {
        // The counts are those of the last FirmwareParam reply that was parsed. With 2 of 3 blocks
        // held, the install command is not sent and the transfer stalls.
        if (alreadySent < totalToSend) {
            Stall(
                QStringLiteral("The unit holds %1 of %2 blocks").arg(alreadySent).arg(totalToSend));
            return;
        }
        if (sendMessage(QStringLiteral("S(Meta.UpdateFW)"), unit)) {
            // Puts the counter past installStep, so further replies return at the top of this
            // method.
            ++counter_;
            panel_.progressVisible = false;
            panel_.doneVisible = true;
            panel_.StatusText = version;
            panel_.confirmVisible = true;
            Changed();
        }
    }
}

bool FirmwareUpgrade::sendMessage(const QString& command, const SensorPtr& unit) {
    if (MessageSender::SendMessage(command, unit) == QLatin1String("Ack")) {
        // Start of the rate measurement. A resend in OnFrame leaves it alone, so the time lost to
        // a time-out lowers the rate shown.
        lastSendTime = now();
        setTimeoutTimer(true);
        return true;
    }
    platform::Log::info(lcBt(), QStringLiteral("zqt fw NO ack from sensor: ") + unit->GetName());
    Stall(QStringLiteral("%1 did not take the command").arg(shownName(unit)));
    return false;
}

// ---- Replies -----------------------------------------------------------------------------

void FirmwareUpgrade::MessageHandler(const QString& line) {
    if (!running_ || stalled_)
        return;
    const double elapsed = now() - lastSendTime;
    // Guards the division when the reply is handled at the same clock reading as the send.
    if (elapsed > 0.0) {
        // Shifts the entries back by one, dropping the oldest, so the newest rate is in front: a
        // reply after 0.2 s enters as 5.0.
        std::move_backward(rateArray.begin(), rateArray.end() - 1, rateArray.end());
        rateArray.front() = 1.0 / elapsed;
    }
    ShowRate();
    // Stops the timer before the line is examined; the next successful send starts it again.
    setTimeoutTimer(false);

    if (line.contains(kParamOpen)) {
        const std::optional<FirmwareParam> param = ParseFirmwareParam(line);
        if (!param) {
            platform::Log::error(lcBt(), QStringLiteral("FwUpgrade received bad string: ") + line);
            Stall(QStringLiteral("The unit sent an unreadable reply"));
            return;
        }
        totalToSend = param->totalToSend;
        alreadySent = param->alreadySent;
        const QString version = UpgradeVersionString();
        // counter_ is 1 only between the first query and the announcement, so the reply to the
        // final query can't move the step back into the lines.
        if (counter_ == 1 && totalToSend > 0 && alreadySent > 0 && param->text.contains(version)) {
            // The unit holds the first blocks of this version: go on with the first line
            // it lacks, or with the final query when it lacks none.
            const int firstMissingLine = 1 + alreadySent * LINES_PER_BLOCK;
            const int lines = int(upgradeArray.size());
            counter_ = firstMissingLine <= lines - 1 ? firstMissingLine + 2 : lines + 2;
        }
    } else if (line.contains(QLatin1String(Communication::MessageReceiver::TIMEOUT_NOTICE))) {
        platform::Log::warning(lcBt(), QStringLiteral("Bluetooth plugin reported message timeout"));
        // Leaves the resend to OnFrame and returns without continuing, since continuing would send
        // the next step although this one went unanswered.
        timedOut = true;
        frame_.setWakeAt(0.0);
        return;
    }
    ContinueSensorUpgrade();
}

void FirmwareUpgrade::ShowRate() {
    double sum = 0.0;
    int count = 0;
    for (const double rate : rateArray) {
        // Entries fill from the front, so the first NaN ends the measured ones and the mean covers
        // only those: 5 and 4 give "4.50".
        if (std::isnan(rate))
            break;
        sum += rate;
        ++count;
    }
    panel_.transferRateText =
        QStringLiteral("Rate: ") + QString::number(count ? sum / count : 0.0, 'f', 2);
    Changed();
}

// ---- Time-outs ---------------------------------------------------------------------------

void FirmwareUpgrade::setTimeoutTimer(bool on) {
    // Stopped in both cases, so a new send restarts the full waiting time instead of adding to an
    // old one.
    timeoutTimer.stop();
    if (!on || !isActive)
        return;
    timeoutTimer.start(
        REPLY_TIMEOUT_SECONDS, false,
        [this] {
            platform::Log::warning(lcBt(), QStringLiteral("zqt fw message timeout timer elapsed"));
            // Only raises the flag; the resend itself happens in OnFrame.
            timedOut = true;
            frame_.setWakeAt(0.0);
        },
        this);
}

void FirmwareUpgrade::OnFrame() {
    if (!timedOut)
        return;
    // Cleared before the resend, so one time-out leads to one resend.
    timedOut = false;
    frame_.setWakeAt(kNever);
    if (!running_ || stalled_)
        return;
    // The counter already moved on when this frame was first sent, so the frame is repeated as it
    // was; ContinueSensorUpgrade would skip to the next command.
    if (MessageSender::ResendLastMessage() != QLatin1String("Ack")) {
        const SensorPtr unit = MessageSender::lastSentSensor();
        platform::Log::info(lcBt(), QStringLiteral("zqt fw NO ack from sensor: ") +
                                        (unit ? unit->GetName() : QString()));
        Stall(QStringLiteral("%1 did not take the command").arg(shownName(unit)));
        return;
    }
    setTimeoutTimer(true);
    // Counts only resends that were taken; a refused one stalls above.
    ++timeoutCounter;
    panel_.timeoutCounterText = QStringLiteral("TO:%1").arg(timeoutCounter);
    Changed();
}

void FirmwareUpgrade::Stall(const QString& why) {
    // running_ and isActive stay set, so the hold on the rest of the app lasts until Close.
    // MessageHandler, OnFrame and ContinueSensorUpgrade all return early on this flag.
    stalled_ = true;
    timeoutTimer.stop();
    timedOut = false;
    panel_.stallText = why;
    Changed();
}

// ---- Closing -----------------------------------------------------------------------------

void FirmwareUpgrade::OnCancelButtonClicked() {
    Close();
}

void FirmwareUpgrade::OnConfirmButtonClicked() {
    Close();
}

void FirmwareUpgrade::Close() {
    if (!running_)
        return;
    if (AppModel* model = Context::GetModel()) {
        // Both versions are forgotten, whichever unit was chosen and also after a cancel, and are
        // asked for again below. The next click compares against what the model holds by then.
        model->SetFwVerM(QString());
        model->SetFwVerS(QString());
    }
    sampler_.EnqueueFirmwareVersionSampling();
    disconnect(upgradeLines_);
    disconnect(okLines_);
    timeoutTimer.stop();
    timedOut = false;
    frame_.disconnect();
    panel_.visible = false;
    running_ = false;
    isActive = false;
    // Announced last, so a listener sees the finished state and could start a new upgrade without
    // being turned away by running_.
    Changed();
}
