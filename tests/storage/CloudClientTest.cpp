#include <QJsonDocument>
#include <QJsonObject>

#include "tests/storage/CloudFixture.h"

using namespace cloudtest;

namespace {
const QString kBase = QStringLiteral("Orvant.Palvex.Server.Services/ZerithAlign/api/v1");

bool LogMentions(const platform::LogCapture& log, const QString& text) {
    for (const QString& line : log.lines())
        if (line.contains(text))
            return true;
    return false;
}
}  // namespace

TEST_F(CloudTest, LoginOutcomes) {
    struct Case {
        const char* name;
        const char* user;
        std::optional<QByteArray> answer;
        bool closed;
        bool expected;
        const char* version;  // stored afterwards ("" none)
        bool errorLine;
    };
    const Case cases[] = {
        {"right credentials", CloudTestServer::kUser, std::nullopt, false, true, "1.0.3.0", false},
        {"wrong credentials (401)", "intruder", std::nullopt, false, false, "", false},
        {"empty body", CloudTestServer::kUser, QByteArray(), false, false, "", false},
        {"no Token", CloudTestServer::kUser, R"({"APIControllerVersion":"1.0.7.0"})", false, false,
         "1.0.7.0", false},
        {"null Token", CloudTestServer::kUser, R"({"Token":null,"APIControllerVersion":1.2})",
         false, false, "1.2", false},
        {"no server", CloudTestServer::kUser, std::nullopt, true, false, "", true},
        {"answer over the size cap", CloudTestServer::kUser, QByteArray(2 << 20, ' '), false, false,
         "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        server.switches.loginBody = c.answer;
        auto client = MakeClient(c.closed ? ClosedUrl() : server.Url());
        EXPECT_EQ(LogIn(*client, c.user), c.expected);
        EXPECT_EQ(client->IsLogged(), c.expected);
        EXPECT_EQ(client->APIControllerVersion(), c.version);
        EXPECT_EQ(LogMentions(log, "Message error : "), c.errorLine);
        EXPECT_FALSE(LogMentions(log, CloudTestServer::kPassword));
        EXPECT_FALSE(LogMentions(log, CloudTestServer::kToken));
    }
}

TEST_F(CloudTest, BearerTokenFollowsTheLastLogin) {
    auto client = MakeClient(server.Url());
    ASSERT_TRUE(LogIn(*client));
    auto pending = client->GetAllPendingWorkOrders();
    ASSERT_TRUE(Wait(pending));
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[1].authorization, QByteArray("Bearer ") + CloudTestServer::kToken);

    // A failed login drops the token: the next request goes without it.
    EXPECT_FALSE(LogIn(*client, CloudTestServer::kUser, "wrong"));
    EXPECT_TRUE(server.requests.last().authorization.isEmpty());
    pending = client->GetAllPendingWorkOrders();
    ASSERT_TRUE(Wait(pending));
    EXPECT_TRUE(server.requests.last().authorization.isEmpty());
    EXPECT_EQ(pending.Result(), std::nullopt);
}

TEST_F(CloudTest, LoginBodyAndAddressForms) {
    server.switches.loginBody = QByteArray();
    for (const QString& url : {server.Url("p"), server.Url("p/")}) {
        auto client = MakeClient(url);
        EXPECT_EQ(client->Url("/UserAccess").toString(), server.Url("p/") + kBase + "/UserAccess");
        EXPECT_EQ(client->WorkorderResult() != nullptr, true);
        LogIn(*client);
        EXPECT_EQ(server.requests.last().path, "/p/" + kBase + "/UserAccess");
    }
    auto bare = MakeClient(server.Url());
    EXPECT_EQ(bare->Url("/PendingWorkOrder/4").toString(),
              server.Url() + kBase + "/PendingWorkOrder/4");
}

TEST_F(CloudTest, VersionRule) {
    const std::pair<const char*, bool> cases[] = {
        {"1.0", true}, {"1.0.9.9", true}, {"1.1.0.0", false}, {"2.0.1.0", false}, {"x.y", false}};
    for (const auto& [version, compatible] : cases) {
        server.switches.version = version;
        auto client = MakeClient(server.Url());
        ASSERT_TRUE(LogIn(*client));
        EXPECT_EQ(client->IsVersionCompatible(), compatible) << version;
        EXPECT_EQ(client->APIVersion(), "1.0.1.0");
    }
    EXPECT_FALSE(MakeClient(server.Url())->IsVersionCompatible());

    auto client = MakeClient(server.Url());
    server.switches.version = "1.0.5.0";
    auto version = client->GetAPIControllerVersion();
    ASSERT_TRUE(Wait(version));
    EXPECT_EQ(version.Result(), "1.0.5.0");
    auto closed = MakeClient(ClosedUrl());
    auto none = closed->GetAPIControllerVersion();
    ASSERT_TRUE(Wait(none));
    EXPECT_EQ(none.Result(), "0.0.0");
}

TEST_F(CloudTest, PendingList) {
    auto client = MakeClient(server.Url());
    ASSERT_TRUE(LogIn(*client));
    auto empty = client->GetAllPendingWorkOrders();
    ASSERT_TRUE(Wait(empty));
    EXPECT_EQ(empty.Result(), QList<int>{});

    server.workOrders.append({5, "{}", "", "m"});
    server.switches.negativeIds = true;
    auto some = client->GetAllPendingWorkOrders();
    ASSERT_TRUE(Wait(some));
    EXPECT_EQ(some.Result(), QList<int>{5});
    auto negative = client->GetWorkOrder(-3);
    ASSERT_TRUE(Wait(negative));
    EXPECT_TRUE(negative.IsFaulted());

    log.clear();
    auto closed = MakeClient(ClosedUrl());
    auto refused = closed->GetAllPendingWorkOrders();
    ASSERT_TRUE(Wait(refused));
    EXPECT_EQ(refused.Result(), std::nullopt);
    EXPECT_TRUE(LogMentions(log, "Unable to get the workorders : "));
}

TEST_F(CloudTest, DownloadIntoAWorkOrder) {
    server.workOrders.append(
        {12,
         R"({"Title":"Pump 3","Description":null,"CreatorName":"Ada","DueDate":null,
             "MachineName":"P-3","MeasureCid":"machine@test"})",
         "\xEF\xBB\xBFline 1;line 2", "machine@test"});
    server.workOrders.append(
        {13, R"({"DueDate":"2026-05-04T10:30:00+02:00","MeasureCid":"nothing@test"})", "x",
         "machine@test"});
    auto client = MakeClient(server.Url());
    ASSERT_TRUE(LogIn(*client));

    auto first = client->GetWorkOrder(12);
    ASSERT_TRUE(Wait(first));
    ASSERT_FALSE(first.IsFaulted()) << first.Error().toStdString();
    const auto& order = *first.Result();
    EXPECT_EQ(order.Id, 12);
    EXPECT_EQ(order.Title, "Pump 3");
    EXPECT_EQ(order.CreatorName, "Ada");
    EXPECT_TRUE(order.Description.isEmpty());
    EXPECT_EQ(order.MachineName, "P-3");
    EXPECT_FALSE(order.DueDate);
    EXPECT_EQ(order.LastAlignmentData, "line 1;line 2");

    auto second = client->GetWorkOrder(13);
    ASSERT_TRUE(Wait(second));
    ASSERT_FALSE(second.IsFaulted());
    EXPECT_EQ(second.Result()->DueDate->toUTC(),
              QDateTime(QDate(2026, 5, 4), QTime(8, 30), Qt::UTC));
    EXPECT_FALSE(second.Result()->LastAlignmentData);
}

TEST_F(CloudTest, UnreadableOrFailedDownloads) {
    server.workOrders.append({12, R"({"Title":"t"})", "", "m"});
    auto client = MakeClient(server.Url());
    ASSERT_TRUE(LogIn(*client));
    const std::pair<const char*, bool CloudTestServer::Switches::*> faults[] = {
        {"missing Id", &CloudTestServer::Switches::missingId},
        {"bad MIME", &CloudTestServer::Switches::badMime},
    };
    for (const auto& [name, flag] : faults) {
        SCOPED_TRACE(name);
        server.switches = {};
        server.switches.*flag = true;
        log.clear();
        auto task = client->GetWorkOrder(12);
        ASSERT_TRUE(Wait(task));
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_TRUE(LogMentions(log, "Unable to read the workorder 12 : "));
    }
    server.switches = {};
    server.switches.status = 500;
    log.clear();
    auto failed = client->GetWorkOrder(12);
    ASSERT_TRUE(Wait(failed));
    EXPECT_FALSE(failed.IsFaulted());
    EXPECT_EQ(failed.Result(), std::nullopt);
    EXPECT_TRUE(log.contains(
        "Unable to get the workorder 12 : Response status code does not indicate success: 500"));
}

TEST_F(CloudTest, RedirectsAreNotFollowedAndSlowAnswersTimeOut) {
    server.switches.status = 302;
    auto client = MakeClient(server.Url());
    EXPECT_FALSE(LogIn(*client));
    EXPECT_EQ(server.requests.size(), 1);

    server.switches = {};
    server.switches.delayMs = 3000;
    auto slow = MakeClient(server.Url(), 200);
    log.clear();
    EXPECT_FALSE(LogIn(*slow));
    EXPECT_TRUE(LogMentions(log, "Message error : "));
}

TEST(CloudTlsTest, TestCaIsTrustedAndAnUnknownCertificateRefused) {
    platform::LogCapture log;
    for (const auto& [cert, trusted] : {std::pair{"server", true}, std::pair{"other", false}}) {
        SCOPED_TRACE(cert);
        CloudTestServer server(CaDir(), cert);
        ASSERT_NE(server.Start(), 0);
        HttpClient::Options options;
        options.extraCaCertificates = TestCa();
        ASSERT_FALSE(options.extraCaCertificates.isEmpty());
        Client client(QUrl(server.Url()), options);
        auto task = client.Login(CloudTestServer::kUser, CloudTestServer::kPassword);
        ASSERT_TRUE(Wait(task));
        EXPECT_EQ(task.Result(), trusted);
        EXPECT_EQ(server.requests.size(), trusted ? 1 : 0);
    }
    // Without the test CA even the CA's own certificate is refused.
    CloudTestServer server(CaDir(), "server");
    ASSERT_NE(server.Start(), 0);
    Client client{QUrl(server.Url())};
    auto task = client.Login(CloudTestServer::kUser, CloudTestServer::kPassword);
    ASSERT_TRUE(Wait(task));
    EXPECT_FALSE(task.Result());
}
