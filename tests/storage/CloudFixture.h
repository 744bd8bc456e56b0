#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QSslCertificate>
#include <QTest>
#include <memory>

#include "platform/Log.h"
#include "storage/cloud/Client.h"
#include "tests/support/CloudTestServer.h"
#include "tests/support/TaskWait.h"

namespace cloudtest {

using Tamrik::MobileApp::AlignmentClient::Client;
using Tamrik::MobileApp::Core::HttpClient;
using testsupport::CloudTestServer;

inline QString CaDir() {
    return QStringLiteral(SHAFTALIGN_TEST_CA_DIR);
}

inline QList<QSslCertificate> TestCa() {
    QFile f(CaDir() + "/ca.pem");
    return f.open(QIODevice::ReadOnly) ? QSslCertificate::fromData(f.readAll())
                                       : QList<QSslCertificate>{};
}

template <class TaskT>
bool Wait(const TaskT& task, int ms = 10000) {
    return testsupport::WaitForTask(task, ms);
}

// A server on loopback and a client for it; lines of the cloud log are captured.
class CloudTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(server.Start(), 0); }

    std::unique_ptr<Client> MakeClient(const QString& url, int timeoutMs = 10000) {
        HttpClient::Options options;
        options.inactivityTimeoutMs = timeoutMs;
        options.extraCaCertificates = TestCa();
        return std::make_unique<Client>(QUrl(url), options);
    }
    bool LogIn(Client& client, const char* user = CloudTestServer::kUser,
               const char* password = CloudTestServer::kPassword) {
        auto task = client.Login(user, password);
        EXPECT_TRUE(Wait(task));
        return task.IsCompleted() && !task.IsFaulted() && task.Result();
    }
    // A loopback port nobody listens on.
    static QString ClosedUrl() { return QStringLiteral("http://127.0.0.1:1/"); }

    platform::LogCapture log;
    CloudTestServer server;
};

}  // namespace cloudtest
