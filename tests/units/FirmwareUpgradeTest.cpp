#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "platform/Log.h"
#include "tests/units/UnitsFixture.h"
#include "units/FirmwareUpgrade.h"
#include "units/IDataSampler.h"
#include "units/MessageReceiver.h"

namespace {

using Communication::MessageReceiver;
using testsupport::UnitsFixture;
using S = SensorStatus;

struct RecordingSampler : Communication::IDataSampler {
    void HandleMessage(const QString& message) override {
        calls << QStringLiteral("reply ") + message;
    }
    void EnqueueBatterySampling() override { calls << QStringLiteral("battery"); }
    void EnqueueFirmwareVersionSampling() override { calls << QStringLiteral("version"); }
    QStringList calls;
};

const QString kQuery = QStringLiteral("G(Meta.FirmwareParam)");

// The unit's "line" of the image: the header is line 0.
QString imageLine(int i) {
    return i == 0 ? QStringLiteral("header") : QStringLiteral(":10%1").arg(i, 3, 10, QChar(u'0'));
}

QString lineCommand(int i) {
    return QStringLiteral("S(Meta.Firmware2M[%1])").arg(imageLine(i));
}

// An M unit on socket 2 with version 0.1, the receiver the fake plug-in posts to, and an
// image "0.2.hex" in a folder of its own.
class FirmwareUpgradeTest : public UnitsFixture {
protected:
    FirmwareUpgradeTest() {
        receiver.setObjectName(QStringLiteral("MessageReceiver"));
        receiver.sampler = &sampler;
        receiver.Start();
        plugin.calls.clear();
        SensorPtr m = addUnit(QStringLiteral("QX-M7-10007"));
        m->SetSocket(2);
        m->SetStatus(S::SELECTED);
        m->SetStatus(S::CONNECTED);
        model.SetFwVerM(QStringLiteral("0.1"));
        model.SetFwVerS(QStringLiteral("0.1"));
        FirmwareUpgrade::UpgradeFolder = folder.path();
        FirmwareUpgrade::UpgradeFileName = QStringLiteral("0.2.hex");
        upgrade = std::make_unique<FirmwareUpgrade>(receiver, sampler);
    }

    // A file of that many lines, written with carriage returns and a final line break.
    void image(int lines) {
        QFile file(folder.filePath(QStringLiteral("0.2.hex")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < lines; ++i)
            file.write((imageLine(i) + QStringLiteral("\r\n")).toUtf8());
    }

    // The unit answers 0.2 s later.
    void reply(const QString& items) {
        run(0.2);
        plugin.inject(QStringLiteral("<<0:T10007:25:%1:1111:>>").arg(items));
        deliver();
    }

    // The commands sent since the last call, out of their frames.
    QStringList sent() {
        QStringList commands;
        for (const auto& [frame, socket] : plugin.sent) {
            EXPECT_EQ(socket, 2);
            commands << frame.section(u':', 3, -3);
        }
        plugin.sent.clear();
        return commands;
    }

    // Answers "Ok" until the final query goes out.
    void okUntilFinalQuery() {
        for (int guard = 0; guard < 200; ++guard) {
            reply(QStringLiteral("Ok"));
            if (sent() == QStringList{kQuery})
                return;
        }
        ADD_FAILURE() << "no final query";
    }

    const FirmwareUpgrade::Panel& panel() const { return upgrade->panel(); }

    QTemporaryDir folder;
    RecordingSampler sampler;
    MessageReceiver receiver;
    std::unique_ptr<FirmwareUpgrade> upgrade;
};

TEST_F(FirmwareUpgradeTest, AnImageGoesOverLineByLineAndIsInstalledOnceTheUnitHoldsEveryBlock) {
    const struct {
        const char* finalReply;
        bool installs;
    } cases[] = {{"FirmwareParam=[0.2,003,003]", true}, {"FirmwareParam=[0.2,003,002]", false}};
    for (const auto& c : cases) {
        image(96);
        upgrade->OnFwUpgradeButtonClicked(true);
        EXPECT_TRUE(FirmwareUpgrade::isActive);
        EXPECT_TRUE(panel().visible);
        EXPECT_EQ(panel().SensorName, "M7 10007");
        EXPECT_EQ(sent(), QStringList{kQuery});
        EXPECT_EQ(panel().StatusText, "0%");
        EXPECT_TRUE(panel().progressVisible);
        EXPECT_EQ(panel().transferRateText, "Rate: 0.00");

        reply(QStringLiteral("FirmwareParam=[0.1,000,000]"));
        EXPECT_EQ(sent(), QStringList{"S(Meta.FirmwareParam[0.2,3])"});
        EXPECT_EQ(panel().transferRateText, "Rate: 5.00");
        reply(QStringLiteral("Ok"));
        EXPECT_EQ(sent(), QStringList{"S(Meta.Firmware2M[S0all])"});
        // Lines 1 to 95; the header stays behind, carriage returns are not sent.
        for (int i = 1; i <= 95; ++i) {
            reply(QStringLiteral("Ok"));
            ASSERT_EQ(sent(), QStringList{lineCommand(i)}) << i;
            if (i == 1) {
                EXPECT_EQ(panel().StatusText, "1%");
            }
        }
        EXPECT_EQ(panel().StatusText, "100%");
        reply(QStringLiteral("Ok"));
        EXPECT_EQ(sent(), QStringList{kQuery});
        EXPECT_EQ(panel().StatusText, "0%");

        reply(QLatin1String(c.finalReply));
        EXPECT_EQ(sent(), c.installs ? QStringList{"S(Meta.UpdateFW)"} : QStringList{});
        EXPECT_EQ(panel().doneVisible, c.installs);
        EXPECT_EQ(panel().confirmVisible, c.installs);
        EXPECT_EQ(panel().StatusText, c.installs ? "0.2" : "0%");
        EXPECT_EQ(panel().stallText.isEmpty(), c.installs) << qPrintable(panel().stallText);
        if (c.installs) {
            // The unit may go away to install: nothing is left to send, nothing stalls.
            SensorPtr m = sensor(QStringLiteral("QX-M7-10007"));
            m->SetStatus(S::DISCONNECTED);
            reply(QStringLiteral("Ok"));
            EXPECT_TRUE(sent().isEmpty());
            EXPECT_TRUE(panel().stallText.isEmpty());
            m->SetStatus(S::CONNECTED);
        }
        upgrade->OnConfirmButtonClicked();
        EXPECT_FALSE(FirmwareUpgrade::isActive);
        sent();
    }
}

TEST_F(FirmwareUpgradeTest, AShortLastBlockIsAnnounced) {
    const struct {
        int lines;
        int blocks;
    } cases[] = {{96, 3}, {80, 3}, {48, 2}, {33, 1}, {34, 2}, {1, 0}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FirmwareUpgrade::BlocksOf(c.lines), c.blocks) << c.lines;

    image(80);
    upgrade->OnFwUpgradeButtonClicked(true);
    reply(QStringLiteral("FirmwareParam=[0.1,000,000]"));
    EXPECT_EQ(sent(), (QStringList{kQuery, "S(Meta.FirmwareParam[0.2,3])"}));
    reply(QStringLiteral("Ok"));
    okUntilFinalQuery();
    reply(QStringLiteral("FirmwareParam=[0.2,003,003]"));
    EXPECT_EQ(sent(), QStringList{"S(Meta.UpdateFW)"});
}

TEST_F(FirmwareUpgradeTest, AUnitHoldingBlocksOfTheVersionResumesAtTheFirstLineItLacks) {
    const struct {
        const char* firstReply;
        const char* next;
    } cases[] = {
        {"FirmwareParam=[0.2,003,002]", ":10065"},
        {"FirmwareParam=[0.2,003,001]", ":10033"},
        // Every block there: the final query.
        {"FirmwareParam=[0.2,003,003]", ""},
        // Blocks of another version: from the start.
        {"FirmwareParam=[0.3,003,002]", "announce"},
    };
    image(96);
    for (const auto& c : cases) {
        upgrade->OnFwUpgradeButtonClicked(true);
        EXPECT_EQ(sent(), QStringList{kQuery});
        reply(QLatin1String(c.firstReply));
        const QString next = QLatin1String(c.next);
        const QString expected = next.isEmpty() ? kQuery
                                 : next == u"announce"
                                     ? QStringLiteral("S(Meta.FirmwareParam[0.2,3])")
                                     : QStringLiteral("S(Meta.Firmware2M[%1])").arg(next);
        EXPECT_EQ(sent(), QStringList{expected}) << c.firstReply;
        upgrade->OnCancelButtonClicked();
        sent();
    }
}

TEST_F(FirmwareUpgradeTest, ARefusedSendStallsTheTransfer) {
    platform::LogCapture log;
    image(96);
    plugin.sendResult = QStringLiteral("Nack");
    upgrade->OnFwUpgradeButtonClicked(true);
    EXPECT_TRUE(log.contains(QStringLiteral("zqt fw NO ack from sensor: QX-M7-10007")));
    EXPECT_EQ(sent(), QStringList{kQuery});
    EXPECT_FALSE(panel().stallText.isEmpty());
    // No reply timer: nothing is sent again.
    run(3.0);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(panel().timeoutCounterText, "TO:0");
    EXPECT_TRUE(FirmwareUpgrade::isActive);
    upgrade->OnCancelButtonClicked();
    EXPECT_FALSE(FirmwareUpgrade::isActive);
}

TEST_F(FirmwareUpgradeTest, ASilentUnitGetsTheLastFrameAgainEverySecond) {
    platform::LogCapture log;
    image(96);
    upgrade->OnFwUpgradeButtonClicked(true);
    EXPECT_EQ(sent(), QStringList{kQuery});
    reply(QStringLiteral("FirmwareParam=[0.1,000,000]"));
    const QStringList announce{"S(Meta.FirmwareParam[0.2,3])"};
    EXPECT_EQ(sent(), announce);
    run(0.9);
    EXPECT_TRUE(sent().isEmpty());
    run(0.2);
    EXPECT_EQ(sent(), announce);
    EXPECT_EQ(panel().timeoutCounterText, "TO:1");
    EXPECT_TRUE(log.contains(QStringLiteral("zqt fw message timeout timer elapsed")));
    run(1.0);
    EXPECT_EQ(sent(), announce);
    EXPECT_EQ(panel().timeoutCounterText, "TO:2");
    // The plug-in's own notice counts as well.
    plugin.inject(QStringLiteral("timeout 2"));
    deliver();
    run(0.1);
    EXPECT_EQ(sent(), announce);
    EXPECT_EQ(panel().timeoutCounterText, "TO:3");
    EXPECT_TRUE(log.contains(QStringLiteral("Bluetooth plugin reported message timeout")));
    // The answer puts it back on track.
    reply(QStringLiteral("Ok"));
    EXPECT_EQ(sent(), QStringList{"S(Meta.Firmware2M[S0all])"});
}

TEST_F(FirmwareUpgradeTest, NoFileNoLinesABadReplyOrNoUnitStallWithNothingSent) {
    const struct {
        const char* name;
        int lines;  // -1: no file
        const char* reply;
        bool unit = true;
    } cases[] = {
        {"no file", -1, nullptr},
        {"only a header", 1, nullptr},
        {"empty brackets", 96, "FirmwareParam=[]"},
        {"unclosed brackets", 96, "FirmwareParam=[0.1,000"},
        {"no unit", 96, nullptr, false},
    };
    for (const auto& c : cases) {
        platform::LogCapture log;
        QFile::remove(folder.filePath(QStringLiteral("0.2.hex")));
        if (c.lines >= 0)
            image(c.lines);
        if (!c.unit)
            sensor(QStringLiteral("QX-M7-10007"))->SetStatus(S::DISCONNECTED);
        upgrade->OnFwUpgradeButtonClicked(true);
        if (c.reply) {
            EXPECT_EQ(sent(), QStringList{kQuery}) << c.name;
            reply(QLatin1String(c.reply));
            EXPECT_TRUE(
                log.contains(QStringLiteral("FwUpgrade received bad string: <<0:T10007:25:") +
                             QLatin1String(c.reply) + QStringLiteral(":1111:>>")))
                << c.name;
        }
        if (!c.unit) {
            EXPECT_EQ(panel().SensorName, "-----");
            EXPECT_TRUE(log.contains(QStringLiteral("zqt fw Could not find sensor with type: M")));
        }
        run(3.0);
        EXPECT_TRUE(sent().isEmpty()) << c.name;
        EXPECT_FALSE(panel().stallText.isEmpty()) << c.name;
        EXPECT_TRUE(FirmwareUpgrade::isActive) << c.name;
        upgrade->OnCancelButtonClicked();
        EXPECT_FALSE(FirmwareUpgrade::isActive) << c.name;
        EXPECT_FALSE(panel().visible) << c.name;
    }
}

TEST_F(FirmwareUpgradeTest, AUnitOnTheVersionGetsOnlyConfirm) {
    image(96);
    model.SetFwVerS(QStringLiteral("0.2"));
    upgrade->OnFwUpgradeButtonClicked(false);
    EXPECT_TRUE(panel().visible);
    EXPECT_TRUE(panel().confirmVisible);
    EXPECT_FALSE(panel().progressVisible);
    EXPECT_TRUE(panel().StatusText.isEmpty());
    run(2.0);
    EXPECT_TRUE(sent().isEmpty());
    upgrade->OnConfirmButtonClicked();
    EXPECT_FALSE(panel().visible);
    EXPECT_FALSE(FirmwareUpgrade::isActive);
}

TEST_F(FirmwareUpgradeTest, CloseAsksForTheVersionsAgainAndSendsNothingMore) {
    image(96);
    upgrade->OnFwUpgradeButtonClicked(true);
    EXPECT_EQ(sent(), QStringList{kQuery});
    upgrade->OnCancelButtonClicked();
    EXPECT_TRUE(model.FwVerM().isEmpty());
    EXPECT_TRUE(model.FwVerS().isEmpty());
    EXPECT_EQ(sampler.calls, QStringList{"version"});
    EXPECT_FALSE(FirmwareUpgrade::isActive);
    // The reply timer went with the panel, and a late reply finds nobody.
    run(3.0);
    reply(QStringLiteral("FirmwareParam=[0.1,000,000]"));
    EXPECT_TRUE(sent().isEmpty());

    // A scene that ends mid-transfer lets sampling and discovery go on.
    upgrade->OnFwUpgradeButtonClicked(true);
    EXPECT_TRUE(FirmwareUpgrade::isActive);
    upgrade.reset();
    EXPECT_FALSE(FirmwareUpgrade::isActive);
}

}  // namespace
