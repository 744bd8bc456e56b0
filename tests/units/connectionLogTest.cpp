/*
 * Drives a connectionLog with plug-in lines and compares the text it leaves in a temporary data
 * directory and in a text field. A line passes from the fake plug-in through the event loop to the
 * code under test, so checks come after delivery. The clock is fixed and the default locale is US
 * English, so expected strings can hold exact times.
 */
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "tests/units/UnitsFixture.h"
#include "units/MessageReceiver.h"
#include "units/SensorList.h"
#include "units/connectionLog.h"

namespace {

using testsupport::UnitsFixture;

class ConnectionLogTest : public UnitsFixture {
protected:
    ConnectionLogTest() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        platform::Paths::setDataDir(dir.path());
        // 15:04:05 on 2 January 2024 is printed by the US locale as 1/2/24 3:04:05 PM.
        log.clock = [] { return QDateTime(QDate(2024, 1, 2), QTime(15, 4, 5)); };
        receiver.setObjectName(QStringLiteral("MessageReceiver"));
        receiver.osDescription = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        receiver.Start();
    }
    // The default locale is process-wide, so it is put back here, also after the test that
    // switches to German.
    ~ConnectionLogTest() override { QLocale::setDefault(QLocale::system()); }

    // A file that cannot be opened reads as a null string, which compares equal to an empty one.
    QString contents() const {
        QFile file(dir.filePath(QStringLiteral("connection_log.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void line(const QString& text) {
        plugin.inject(text);
        deliver();
    }

    QTemporaryDir dir;
    connectionLog log;
    Communication::MessageReceiver receiver;
};

TEST_F(ConnectionLogTest, RecordsStartConnectionAndLoss) {
    log.Start();
    EXPECT_EQ(contents(), QStringLiteral("\nApplication start\n"));

    const SensorPtr s = addUnit(QStringLiteral("QX-S7-11007"));
    // The line below carries just the socket number, so the unit must hold socket 1 before it
    // arrives.
    s->SetSocket(1);
    s->SetStatus(SensorStatus::CONNECTING | SensorStatus::SELECTED);
    line(QStringLiteral("connected socket 1"));

    // The loss is written while the unit is still in the list.
    bool writtenBeforeRemoval = false;
    QObject::connect(&SensorList::events(), &SensorListEvents::OnSensorDisconnected, &log,
                     [&](const SensorPtr& sensor) {
                         // Both conditions are sampled inside the signal, because the unit has
                         // left the list by the time line() returns.
                         writtenBeforeRemoval = model.DiscoveredSensors().contains(sensor) &&
                                                contents().contains(u"--- Disonnected");
                     });
    line(QStringLiteral("disconnected bt:BB:01;QX-S7-11007;1"));
    EXPECT_TRUE(writtenBeforeRemoval);
    EXPECT_TRUE(model.DiscoveredSensors().isEmpty());

    EXPECT_EQ(contents(), QStringLiteral("\nApplication start\n"
                                         "+++ Connected QX-S7-11007, 1/2/24 3:04:05 PM +++\n"
                                         "--- Disonnected QX-S7-11007, 1/2/24 3:04:05 PM ---\n"));

    // A new start appends to the same file.
    connectionLog second;
    second.Start();
    EXPECT_TRUE(contents().endsWith(u"---\n\nApplication start\n"));
}

TEST_F(ConnectionLogTest, ShowsTheLinesNewestFirstAndSurvivesAnUnwritableFile) {
    QObject field;
    field.setProperty("text", QString());
    log.outputText = &field;
    // An ordinary file stands where the path needs a directory, so opening anything below it
    // fails.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    log.fileName = QStringLiteral("blocked/connection_log.txt");
    platform::LogCapture cap;
    log.Start();
    EXPECT_EQ(field.property("text").toString(), QString());  // the start is not shown

    const SensorPtr m = addUnit(QStringLiteral("QX-M7-10007"));
    m->SetSocket(2);
    line(QStringLiteral("connected socket 2"));
    line(QStringLiteral("disconnected bt:QX-M7-10007"));
    EXPECT_EQ(field.property("text").toString(),
              QStringLiteral("--- Disonnected QX-M7-10007, 1/2/24 3:04:05 PM ---\r\n"
                             "+++ Connected QX-M7-10007, 1/2/24 3:04:05 PM +++\r\n"));
    // The start, the connection and the loss each try to write, hence at least three messages.
    EXPECT_GE(cap.lines().filter(QStringLiteral("Connection log ")).size(), 3);
}

TEST_F(ConnectionLogTest, GeneralDateAndTimeOfTheCulture) {
    const QDateTime time(QDate(2024, 11, 30), QTime(9, 5, 7));
    EXPECT_EQ(connectionLog::FormatTime(time), QStringLiteral("11/30/24 9:05:07 AM"));
    // FormatTime follows the default locale at the time of the call, so the same instant now
    // prints in 24-hour form.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(connectionLog::FormatTime(time), QStringLiteral("30.11.24 09:05:07"));
}

}  // namespace
