/*
 * Takes the web session through restore, login, late answers, logout and bad server addresses
 * against a local test server. The tests compare the places that hold a login: the session object,
 * the user record in the preferences and the password store. The base fixture supplies the server,
 * the captured log and the helpers that fill or read the record and the store. A stored user has
 * to be in place before the manager is made, because the session restores it from there.
 */
#include <gtest/gtest.h>

#include "platform/Statics.h"
#include "storage/cloud/WebManager.h"
#include "tests/storage/CloudSessionFixture.h"

namespace cloudsession {
namespace {

using Tamrik::MobileApp::Core::WebSessionBase;

class WebSessionTest : public CloudSessionTest {
protected:
    std::unique_ptr<WebManager> Manager() { return std::make_unique<WebManager>(server.Url()); }
    // Runs the session's login routine to its end.
    void LogIn(WebManager& web, const QString& user, const QString& password) {
        platform::RoutineHandle h = platform::FrameLoop::instance().start(
            WebSessionBase::LoginUser(QPointer<WebSessionBase>(&web.Session()), user, password));
        // A failed ASSERT returns only from this helper, so the calling test still goes on to its
        // own checks.
        ASSERT_TRUE(RunUntil([&] { return !h.isRunning(); }, 10));
    }
};

TEST_F(WebSessionTest, WithoutAStoredUserNoOneIsLoggedIn) {
    auto web = Manager();
    EXPECT_FALSE(web->Session().IsUserLogged());
    EXPECT_EQ(web->Session().GetUserName(), "");
    EXPECT_TRUE(log.contains("No local app user credentials found..."));
}

TEST_F(WebSessionTest, TheStoredUserIsRestoredWithItsPasswordAndNoRoundTrip) {
    Store("pw");
    StoreUser(R"({"UserName":"ACME\\jdoe","PasswordHash":"","IsLogged":true})");
    auto web = Manager();
    EXPECT_TRUE(web->Session().IsUserLogged());
    EXPECT_EQ(web->Session().GetUserName(), "ACME\\jdoe");
    EXPECT_TRUE(log.contains("Found local app user credentials..."));
    // The password can arrive after construction, so the event loop turns until it is no longer
    // pending; only then is it read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !web->Session().PasswordPending(); }, 10000));
    EXPECT_EQ(web->Session().GetPassword(), "pw");
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(WebSessionTest, ALegacyClearPasswordMovesIntoTheStore) {
    StoreUser(R"({"UserName":"ACME\\jdoe","PasswordHash":"pw","IsLogged":true})");
    auto web = Manager();
    EXPECT_EQ(web->Session().GetPassword(), "pw");
    EXPECT_EQ(Record(), R"({"UserName":"ACME\\jdoe","PasswordHash":"","IsLogged":true})");
    EXPECT_EQ(Stored(), "pw");
}

TEST_F(WebSessionTest, LoginPostsTheUserAndKeepsThePasswordOnlyInTheStore) {
    auto web = Manager();
    LogIn(*web, "ACME\\jdoe", "pw");
    ASSERT_EQ(RequestsTo("/UserAccess"), 1);
    // The one backslash of the user name is escaped to two in JSON, and the C++ literal doubles
    // these to four.
    EXPECT_EQ(server.requests.first().body,
              "{\n  \"user\": \"ACME\\\\jdoe\",\n  \"passwd\": \"pw\"\n}");
    EXPECT_TRUE(web->Session().IsUserLogged());
    EXPECT_EQ(Record(), R"({"UserName":"ACME\\jdoe","PasswordHash":"","IsLogged":true})");
    EXPECT_EQ(Stored(), "pw");
    EXPECT_TRUE(log.contains("App user [ACME\\jdoe] is login attempt successful ? True"));
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains("\"pw\"")) << line.toStdString();
}

TEST_F(WebSessionTest, ALoginAnswerCountsUntilTheRoutineGivesUp) {
    // The service's answer leaves it at that second of the app's clock.
    struct Case {
        double answerAt;
        bool logged;
    };
    for (const Case c : {Case{2.9, true}, Case{6.0, false}}) {
        SCOPED_TRACE(c.answerAt);
        // Both cases share one SetUp, so the statics are reset here to keep the first case's login
        // out of the second.
        platform::resetStatics();
        auto web = Manager();
        server.switches.holdAnswers = true;
        platform::RoutineHandle h = platform::FrameLoop::instance().start(WebSessionBase::LoginUser(
            QPointer<WebSessionBase>(&web->Session()), QString::fromUtf8(kUser), "pw"));
        // Held answers keep the request under way: the clock runs by hand here.
        for (double t = 0; t < c.answerAt - 1e-9; t += 1.0 / 60) {
            // At 1/60 s a tick, 2.9 s takes 174 ticks and 6.0 s takes 360; the 1e-9 in the
            // condition keeps rounding from adding one more. Events are processed in between so
            // that the request can reach the server.
            QCoreApplication::processEvents();
            platform::FrameLoop::instance().tick(1.0 / 60);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.Held() > 0; }, 10000));
        server.Release();
        server.switches.holdAnswers = false;
        // The client has to take in the answer before the clock goes on; otherwise the ticks of
        // Run could overtake it and the 2.9 s case would depend on network speed.
        ASSERT_TRUE(QTest::qWaitFor([] { return HttpClient::InFlight() == 0; }, 10000));
        Run(1.5);
        EXPECT_FALSE(h.isRunning());
        EXPECT_EQ(web->Session().IsUserLogged(), c.logged);
        EXPECT_EQ(Record().contains("\"IsLogged\":true"), c.logged);
    }
}

TEST_F(WebSessionTest, LogoutForgetsTheUserTheRecordAndThePassword) {
    auto web = Manager();
    LogIn(*web, "ACME\\jdoe", "pw");
    web->Session().LogoutUser();
    EXPECT_FALSE(web->Session().IsUserLogged());
    EXPECT_FALSE(platform::Preferences::instance().HasKey("app_user"));
    EXPECT_EQ(Stored(), std::nullopt);
}

TEST_F(WebSessionTest, AShortOrUnparsableUrlFallsBackToTheDefaultServer) {
    auto web = Manager();
    const QString fallback = WebManager::DefaultServerUrl();
    ASSERT_TRUE(fallback.startsWith("https://") && fallback.contains(":9083"));
    web->UpdateCloudUrl("x");
    EXPECT_EQ(web->Session().client().Server().toString(), fallback);
    EXPECT_EQ(platform::Preferences::instance().GetString("CLOUD_URL"), fallback);
    // A good address goes in first to show the difference: an unparsable one moves the client to
    // the default server, while the saved setting keeps the good address and CloudUrl returns the
    // text as given.
    web->UpdateCloudUrl(server.Url());
    web->UpdateCloudUrl("http://exa mple:1/");
    EXPECT_EQ(web->Session().client().Server().toString(), fallback);
    EXPECT_EQ(platform::Preferences::instance().GetString("CLOUD_URL"), server.Url());
    EXPECT_EQ(web->CloudUrl(), "http://exa mple:1/");
}

}  // namespace
}  // namespace cloudsession
