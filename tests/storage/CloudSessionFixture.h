#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <optional>

#include "platform/CredentialStore.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "storage/CloudHelpers.h"
#include "storage/cloud/HttpClient.h"
#include "storage/cloud/WebManager.h"
#include "tests/support/CloudTestServer.h"

namespace cloudsession {

using Tamrik::MobileApp::Core::HttpClient;
using testsupport::CloudTestServer;

// The service's account of these tests.
inline constexpr const char* kUser = "ACME\\jdoe";
inline constexpr const char* kPassword = "pw";

// What the credential store holds under key, read back from the real store.
inline std::optional<QString> Stored(const QString& key = QStringLiteral("app_user")) {
    bool answered = false;
    std::optional<QString> secret;
    platform::CredentialStore::instance().Read(key, [&](std::optional<QString> s) {
        secret = std::move(s);
        answered = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
    return secret;
}

inline void Store(const QString& secret) {
    bool answered = false, ok = false;
    platform::CredentialStore::instance().Write(QStringLiteral("app_user"), secret, [&](bool o) {
        ok = o;
        answered = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
    ASSERT_TRUE(ok);
}

// A loopback service with one account, and the app's clock ticked by hand. While a
// request is under way the clock stands (as in a fast walk), so the routines' waits
// are counted on the clock alone.
class CloudSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.switches.user = QString::fromUtf8(kUser);
        server.switches.password = QString::fromUtf8(kPassword);
        ASSERT_NE(server.Start(), 0);
    }
    void TearDown() override { CloudHelpers::SetUserNameSource(nullptr); }

    // One frame of the app: the network's answers first, then the clock.
    void Frame() {
        EXPECT_TRUE(QTest::qWaitFor([] { return HttpClient::InFlight() == 0; }, 10000));
        QCoreApplication::processEvents();
        platform::FrameLoop::instance().tick(1.0 / 60);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            Frame();
    }
    // Runs frames until pred holds, at most seconds of the app's clock.
    template <class Pred>
    bool RunUntil(Pred pred, double seconds = 30) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (pred())
                return true;
            Frame();
        }
        return pred();
    }
    void StoreUser(const char* json) {
        platform::Preferences::instance().SetString(QStringLiteral("app_user"),
                                                    QString::fromUtf8(json));
    }
    QString Record() const {
        return platform::Preferences::instance().GetString(QStringLiteral("app_user"));
    }
    int RequestsTo(const QString& resource) const {
        int n = 0;
        for (const auto& r : server.requests)
            n += r.path.endsWith(resource) ? 1 : 0;
        return n;
    }

    platform::LogCapture log;
    CloudTestServer server;
};

}  // namespace cloudsession
