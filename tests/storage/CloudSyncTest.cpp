/*
 * Runs whole synchronisations of the machine list against a local test server and checks what
 * reaches the server, the disk, the log and the popups. SetUp builds a logged-in manager and a
 * controller on a temporary data folder; a test then queues work orders on the server with Serve,
 * lays finished ones on the disk with DoneWorkOrder, and presses the sync button through Sync.
 * Failures are set up through the server's switches before the sync starts. The common rule under
 * test is that local files go only after their upload has succeeded.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/Assets.h"
#include "platform/NetworkReachability.h"
#include "storage/MachineListController.h"
#include "storage/TextFiles.h"
#include "tests/core/NavigatorFixture.h"
#include "tests/storage/CloudSessionFixture.h"

namespace cloudsession {
namespace {

using PopupState = AppModel::PopupState;
using Tamrik::MobileApp::AlignmentClient::WorkOrder;

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison can
// tell a missing file from an empty one.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A measurement record as the save writes it: nine lines or more.
QByteArray MeasurementRecord(const QString& name) {
    // Seven filled lines; of the three closing line breaks the first ends the seventh line and the
    // others add two empty ones, which makes nine.
    return ("Machine name:\t" + name +
            "\nDate:\t2026-01-10 09:00\nApplication:\tHorizontal\nUnit:\tmm\n"
            "Resolution Angle:\t0.001\nResolution Offset:\t0.01\nMethod:\tTriPoint\n\n\n")
        .toUtf8();
}

// The machine list with a logged-in user of the loopback service.
class CloudSyncTest : public CloudSessionTest {
protected:
    void SetUp() override {
        CloudSessionTest::SetUp();
        ASSERT_TRUE(data.isValid());
        platform::Paths::setDataDir(data.path());
        // The password stands in the record itself, the older form that the session moves into its
        // store, so the user is logged in without a login request in SetUp.
        StoreUser(R"({"UserName":"ACME\\jdoe","PasswordHash":"pw","IsLogged":true})");
        web = std::make_unique<WebManager>(server.Url());
        // Work order folders lie under a folder named after the user, so paths asked for before
        // this call would point elsewhere.
        CloudHelpers::SetUserNameSource(web.get());
        MachineListController::Parts parts;
        parts.model = &flow.model();
        parts.dimensions = &flow.zev;
        parts.session = web.get();
        parts.web = web.get();
        list = std::make_unique<MachineListController>(parts);
    }

    // With alignment data the work order also carries a measurement link, and the data is served
    // as its machine record; without it the link is left out altogether.
    void Serve(int id, const QString& machine, const QByteArray& lastAlignment = {}) {
        CloudTestServer::ServedWorkOrder w;
        w.id = id;
        QJsonObject root{{"Title", "T"},
                         {"CreatorName", "C"},
                         {"Description", "D"},
                         {"MachineName", machine},
                         {"DueDate", QJsonValue::Null}};
        if (!lastAlignment.isEmpty())
            root.insert("MeasureCid", "machine@test");
        w.rootJson = QJsonDocument(root).toJson();
        w.machineRecord = lastAlignment;
        server.workOrders.append(w);
    }
    // A downloaded work order marked done, with one measurement and its picture.
    QString DoneWorkOrder(int id) {
        const QString folder = CloudHelpers::WorkOrderSavePath(id);
        WorkOrder wo;
        wo.Id = id;
        wo.Title = "T";
        wo.MachineName = "Fan";
        QDir().mkpath(folder);
        EXPECT_TRUE(CloudHelpers::writeWoToFile(wo, QDir(folder).filePath("work.order")));
        EXPECT_TRUE(CloudHelpers::CreateDummyDataFile(folder, "Fan"));
        Write(folder + "/m1.txt", MeasurementRecord("Fan"));
        Write(folder + "/m1.jpg", "jpeg");
        // The marker is an empty file: its presence, not its content, says that the work order is
        // done.
        Write(folder + "/workorder.done", "");
        return folder;
    }
    // True means that the sync came to an end in time, not that it succeeded; the failure tests
    // expect true as well.
    bool Sync() {
        list->OnSyncButtonPressed();
        return RunUntil([&] { return !list->SyncRunning(); });
    }
    QStringList UploadedIds() const {
        QStringList ids;
        for (const auto& u : server.uploads) {
            // Cuts the raw request body from the key up to the next comma, which leaves a text
            // such as "RelatedWorkOrderId":21 and avoids parsing the whole upload.
            const qsizetype at = u.body.indexOf("\"RelatedWorkOrderId\"");
            ids << QString::fromUtf8(u.body.mid(at, u.body.indexOf(',', at) - at));
        }
        return ids;
    }

    QTemporaryDir data;
    Workflow flow{QStringLiteral("vy_zev")};
    std::unique_ptr<WebManager> web;
    // Holds plain pointers into flow and web. Members are destroyed in reverse order, so it has to
    // stay declared after both.
    std::unique_ptr<MachineListController> list;
};

TEST_F(CloudSyncTest, FetchedWorkOrdersGoIntoTheirFolders) {
    Serve(12, "Fan 3");
    Serve(14, "Fan 3", "Machine name:\tFan 3;Application:\tVertical;");
    ASSERT_TRUE(Sync());
    const QString twelve = CloudHelpers::WorkOrderSavePath(12);
    // One field a line: id, title, due date, creator, description, machine name. The null due date
    // leaves the third line empty.
    EXPECT_EQ(Read(twelve + "/work.order"), "12\nT\n\nC\nD\nFan 3\n");
    EXPECT_TRUE(Read(twelve + "/machine.data").contains("Fan 3"));
    const QString fourteen = CloudHelpers::WorkOrderSavePath(14);
    // The served record names a vertical application, so the machine name gets the prefix "Error:"
    // in both files, but the work order is still saved.
    EXPECT_EQ(Read(fourteen + "/work.order"), "14\nT\n\nC\nD\nError:Fan 3\n");
    EXPECT_TRUE(Read(fourteen + "/machine.data").contains("Error:Fan 3"));
    // Only the work order whose data is not horizontal is an error.
    EXPECT_EQ(log.lines().filter("Invalid Workorder.LastAlignmentData: ").size(), 1);
    EXPECT_TRUE(
        log.contains("Invalid Workorder.LastAlignmentData: "
                     "Machine name:\tFan 3;Application:\tVertical;"));
    EXPECT_FALSE(list->waitSpinnerPanel());
    // One login serves the whole sync, however many work orders it fetches.
    EXPECT_EQ(RequestsTo("/UserAccess"), 1);
}

TEST_F(CloudSyncTest, DoneWorkOrdersGoOneAfterTheOtherAndTheirFoldersOnlyOnSuccess) {
    const QString a = DoneWorkOrder(21);
    const QString b = DoneWorkOrder(22);
    // A record the upload cannot carry (no picture) stays on the device.
    Write(a + "/lone.txt", MeasurementRecord("Fan"));
    ASSERT_TRUE(Sync());
    EXPECT_EQ(UploadedIds(),
              (QStringList{"\"RelatedWorkOrderId\":21", "\"RelatedWorkOrderId\":22"}));
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(b));
    // The folder of work order 21 is deleted after its upload, so the record that was not sent
    // must have been moved out to the default folder before that.
    EXPECT_TRUE(QFileInfo::exists(CloudHelpers::DefaultSavePath() + "/lone.txt"));
    EXPECT_TRUE(log.contains("Kept the measurement without a picture, not sent: " +
                             CloudHelpers::DefaultSavePath() + "/lone.txt"));
    EXPECT_EQ(RequestsTo("/UserAccess"), 1);
    EXPECT_FALSE(list->waitSpinnerPanel());
}

TEST_F(CloudSyncTest, AFailureMidSyncKeepsEveryLocalFile) {
    const QString a = DoneWorkOrder(21);
    const QString b = DoneWorkOrder(22);
    server.switches.resourceStatus["/Measurement"] = 500;
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(log.contains("Send failed"));
    // The first failure ends the sync: nothing more is sent on it.
    EXPECT_EQ(RequestsTo("/Measurement"), 1);
    // Both folders are checked: 21, whose upload failed, and 22, which was never tried.
    for (const QString& folder : {a, b}) {
        for (const char* file :
             {"work.order", "machine.data", "m1.txt", "m1.jpg", "workorder.done"})
            EXPECT_TRUE(QFileInfo::exists(folder + "/" + file)) << folder.toStdString() << file;
    }
    EXPECT_FALSE(list->message().isEmpty());
    EXPECT_FALSE(list->waitSpinnerPanel());
}

TEST_F(CloudSyncTest, AFailedPendingListIsAFailureAndNothingIsSent) {
    // A finished work order is there to be sent, so zero measurement requests below shows that the
    // failed list stopped the sync before the uploads.
    DoneWorkOrder(21);
    server.switches.resourceStatus["/PendingWorkOrder"] = 503;
    ASSERT_TRUE(Sync());
    EXPECT_EQ(RequestsTo("/Measurement"), 0);
    EXPECT_TRUE(QFileInfo::exists(CloudHelpers::WorkOrderSavePath(21)));
    EXPECT_FALSE(list->message().isEmpty());
    EXPECT_FALSE(list->waitSpinnerPanel());
}

TEST_F(CloudSyncTest, AFileThatCannotBeReadFailsTheUpload) {
    const QString a = DoneWorkOrder(21);
    // A picture that is a folder: it is there, and it cannot be read.
    QFile::remove(a + "/m1.jpg");
    QDir().mkpath(a + "/m1.jpg");
    ASSERT_TRUE(Sync());
    // The unreadable picture fails the upload before a request is made. A picture that is missing
    // is another case: that record is kept on the device and the sync goes on.
    EXPECT_EQ(RequestsTo("/Measurement"), 0);
    EXPECT_TRUE(log.contains("Send failed"));
    EXPECT_TRUE(QFileInfo::exists(a + "/m1.txt"));
    EXPECT_FALSE(list->waitSpinnerPanel());
}

TEST_F(CloudSyncTest, AnIncompatibleServerIsToldAndNothingIsFetchedOrSent) {
    server.switches.version = "2.0.0.0";
    Serve(12, "Fan 3");
    DoneWorkOrder(21);
    ASSERT_TRUE(Sync());
    const QString warning =
        "Please update your app! Controller version: 2.0.0.0, Client version:1.0.1.0";
    EXPECT_TRUE(log.contains(warning));
    EXPECT_EQ(list->message(), warning);
    EXPECT_EQ(RequestsTo("/PendingWorkOrder"), 0);
    EXPECT_EQ(RequestsTo("/Measurement"), 0);
    EXPECT_FALSE(list->waitSpinnerPanel());
}

TEST_F(CloudSyncTest, WithoutANetworkOnlyTheNoInternetPopupShows) {
    platform::NetworkReachability::setInstance(
        std::make_unique<platform::FixedNetworkReachability>(false));
    // The login popup is opened beforehand, so that finding it inactive later proves it was closed
    // and not merely never shown.
    flow.model().SetCloudLoginPopup(PopupState::ACTIVE);
    list->OnSyncButtonPressed();
    Run(0.5);
    EXPECT_EQ(flow.model().NoInternetPopup(), PopupState::ACTIVE);
    EXPECT_EQ(flow.model().CloudLoginPopup(), PopupState::INACTIVE);
    EXPECT_EQ(flow.model().WrongCredentialsPopup(), PopupState::INACTIVE);
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_FALSE(list->waitSpinnerPanel());
}

TEST_F(CloudSyncTest, WrongCredentialsShowTheirPopup) {
    // SetUp stored the password "pw", so the server now turns the login down.
    server.switches.password = "other";
    DoneWorkOrder(21);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(flow.model().WrongCredentialsPopup(), PopupState::ACTIVE);
    EXPECT_EQ(flow.model().NoInternetPopup(), PopupState::INACTIVE);
    EXPECT_EQ(RequestsTo("/Measurement"), 0);
    EXPECT_FALSE(list->waitSpinnerPanel());
}

TEST_F(CloudSyncTest, ARowUploadOfALocalMachineRemovesItsFolderAfterTheSuccess) {
    const QString folder = CloudHelpers::LocalMachineSavePath("Pump7");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(CloudHelpers::CreateDummyDataFile(folder, "Pump7"));
    list->updateListFromLocalFolders();
    // The upload below addresses row 0, which is the right machine only if the list holds this one
    // row.
    ASSERT_EQ(list->machineList()->Length(), 1);
    list->OnUploadButtonClicked(0);
    ASSERT_TRUE(RunUntil([&] { return !list->SyncRunning(); }));
    ASSERT_EQ(server.uploads.size(), 1);
    EXPECT_TRUE(server.uploads.first().body.contains("\"Name\":\"Pump7\""));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

}  // namespace
}  // namespace cloudsession
