#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/sensors/DeviceType.h"
#include "core/sensors/ISensor.h"
#include "platform/FrameLoop.h"
#include "platform/Timer.h"

namespace Communication {
class IDataSampler;
class MessageReceiver;
}  // namespace Communication

// The firmware upgrade of the units: it sends a new firmware image, a text file, to one
// unit line by line over the unit command protocol and then tells the unit to install
// it. While it runs, discovery, connecting and the sampling loop hold still, and the
// receiver routes the unit's replies here.
//
// The sequence, one command per reply: ask the unit what it holds
// ("G(Meta.FirmwareParam)"), announce the version and its blocks of 32 lines, erase
// ("S0all"), send the lines, ask again, and install ("S(Meta.UpdateFW)") once the unit
// reports every block. A unit that already holds some blocks of the same version
// resumes at the first line it lacks. A reply that does not come within 1 s has its
// frame sent again, without limit. A transfer that cannot go on (no file, nothing in
// it, a refused send, an unreadable reply, no unit) stalls: nothing more is sent and
// the panel says why until the user cancels.
class FirmwareUpgrade : public QObject {
    Q_OBJECT
public:
    static bool isActive;
    // The upgrade file in UpgradeFolder. Nothing in the app sets it, so no upgrade is
    // offered; the developer option --firmware names one.
    static QString UpgradeFileName;
    // The folder of the upgrade files: the packaged one unless a developer names
    // another.
    static QString UpgradeFolder;
    static constexpr const char* PACKAGED_FOLDER = ":/assets/FirmwareUpgradeAssets";

    // The version the upgrade file brings: its name up to the last "." (a name without
    // one whole), empty while there is no file.
    static QString UpgradeVersionString();

    static constexpr int LINES_PER_BLOCK = 32;
    static constexpr double REPLY_TIMEOUT_SECONDS = 1.0;
    static constexpr int RATE_ENTRIES = 30;

    // What the panel shows.
    struct Panel {
        bool visible = false;
        // The unit's name without its "QX-" ("M7 10007"), "-----" without one.
        QString SensorName;
        // The percentage sent, then the version installed.
        QString StatusText;
        bool progressVisible = false;
        bool doneVisible = false;
        bool confirmVisible = false;
        // "Rate: 4.98", replies per second.
        QString transferRateText;
        // "TO:2", the replies that did not come in time.
        QString timeoutCounterText;
        // Why nothing more is sent; empty while the transfer runs.
        QString stallText;
    };

    // The unit's answer to "G(Meta.FirmwareParam)": the text in its brackets and the
    // two block counts (0 where a field is no number).
    struct FirmwareParam {
        QString text;
        int totalToSend = 0;
        int alreadySent = 0;
    };

    FirmwareUpgrade(Communication::MessageReceiver& receiver, Communication::IDataSampler& sampler,
                    QObject* parent = nullptr);
    // A scene that ends lets sampling, discovery and connecting go on.
    ~FirmwareUpgrade() override;

    // The drawer's upgrade buttons: true for the M unit, false for the S unit.
    void OnFwUpgradeButtonClicked(bool isM);
    void OnCancelButtonClicked();
    void OnConfirmButtonClicked();
    // A line the receiver routes to the upgrade.
    void MessageHandler(const QString& line);

    // The lines of an image: split at "\n", without carriage returns and without the
    // empty line after a final line break.
    static QStringList SplitImage(const QString& text);
    // The blocks of an image of that many lines: the lines sent (all but the first)
    // divided by 32, rounded up.
    static int BlocksOf(int lineCount);
    // A reply holding "FirmwareParam=[...]"; none when the brackets are empty or not
    // closed. Block fields are the three characters after the first and after the last
    // ",".
    static std::optional<FirmwareParam> ParseFirmwareParam(const QString& line);

    const Panel& panel() const { return panel_; }
    // The step of the transfer.
    int counter() const { return counter_; }

signals:
    void panelChanged();

private:
    void LoadFile();
    void ContinueSensorUpgrade();
    bool sendMessage(const QString& command, const SensorPtr& unit);
    void setTimeoutTimer(bool on);
    void OnFrame();
    void Stall(const QString& why);
    void Close();
    void ShowRate();
    void Changed() { emit panelChanged(); }

    Communication::MessageReceiver& receiver_;
    Communication::IDataSampler& sampler_;
    // This instance set isActive.
    bool running_ = false;
    bool stalled_ = false;
    int counter_ = 0;
    int timeoutCounter = 0;
    const DeviceType* type = &DeviceType::M;
    bool IsM = true;
    platform::Timer timeoutTimer;
    bool timedOut = false;
    int noOfBlocks = 0;
    QStringList upgradeArray;
    int totalToSend = 0;
    int alreadySent = 0;
    double lastSendTime = 0.0;
    std::array<double, RATE_ENTRIES> rateArray{};
    platform::Connection frame_;
    QMetaObject::Connection upgradeLines_;
    QMetaObject::Connection okLines_;
    Panel panel_;
};
