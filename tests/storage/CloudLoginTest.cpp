#include <gtest/gtest.h>

#include "platform/NetworkReachability.h"
#include "storage/cloud/CloudLogin.h"
#include "tests/core/NavigatorFixture.h"
#include "tests/storage/CloudSessionFixture.h"
#include "view/popups/ScreenDimmer.h"

namespace cloudsession {
namespace {

using PopupState = AppModel::PopupState;
using Popups::CloudLogin;

class CloudLoginTest : public CloudSessionTest {
protected:
    // The popup for a stored server URL (none: the server's).
    void Make(const QString& storedUrl = {}) {
        platform::Preferences::instance().SetString("CLOUD_URL",
                                                    storedUrl.isEmpty() ? server.Url() : storedUrl);
        web = std::make_unique<WebManager>();
        login = std::make_unique<CloudLogin>(&flow.model(), &dimmer, web.get());
        login->Start();
    }
    void Fill(const char* domain, const char* user, const char* password) {
        login->SetDomain(domain);
        login->SetUserName(user);
        login->SetPassword(password);
    }

    Workflow flow{QStringLiteral("vy_zev")};
    ScreenDimmer dimmer;
    std::unique_ptr<WebManager> web;
    std::unique_ptr<CloudLogin> login;
};

TEST_F(CloudLoginTest, TheServerUrlIsFormedFromTheFieldAndTheScheme) {
    struct Case {
        bool https;
        const char* field;
        QString url;
    };
    const QString fallback = "https://" + WebManager::DefaultServerAddress();
    for (const Case& c : {Case{true, "", fallback}, Case{false, "host:4513", "http://host:4513"},
                          Case{true, "host:1", "https://host:1"},
                          Case{false, "https://typed:2/", "https://typed:2/"},
                          Case{true, "http://typed:3", "http://typed:3"}}) {
        SCOPED_TRACE(c.field);
        Make();
        login->OnHttpsToggleChanged(c.https);
        login->SetServer(c.field);
        EXPECT_EQ(login->FormUrl(), c.url);
    }
}

TEST_F(CloudLoginTest, AStoredHttpUrlOpensWithHttpAndItsPlaceholderAndWarns) {
    Make("http://somewhere:4513/");
    EXPECT_FALSE(login->https());
    EXPECT_EQ(login->server(), "");
    EXPECT_EQ(login->serverPlaceholder(), "ServerAddress:4513");
    EXPECT_FALSE(login->httpWarning().isEmpty());
    login->OnHttpsToggleChanged(true);
    EXPECT_EQ(login->serverPlaceholder(), WebManager::DefaultServerAddress());
    EXPECT_TRUE(login->httpWarning().isEmpty());
}

TEST_F(CloudLoginTest, TheUserNameNeedsBothDomainAndName) {
    Make();
    Fill("", "jdoe", "pw");
    EXPECT_EQ(login->FormUserName(), "");
    Fill("ACME", "jdoe", "pw");
    EXPECT_EQ(login->FormUserName(), "ACME\\jdoe");
}

TEST_F(CloudLoginTest, UpdateTextsRefillsTheFieldsFromTheSession) {
    // A name with a domain fills domain and user and leaves the password typed.
    StoreUser(R"({"UserName":"ACME\\jdoe","PasswordHash":"pw","IsLogged":true})");
    Make();
    Fill("", "", "typed");
    login->SetServer("elsewhere");
    login->UpdateTexts();
    EXPECT_EQ(login->domain(), "ACME");
    EXPECT_EQ(login->userName(), "jdoe");
    EXPECT_EQ(login->password(), "typed");
    EXPECT_EQ(login->server(), server.Url().mid(int(qstrlen("http://"))));
    // A name without one fills the password alone; after a logout it is emptied.
    login->LogOut();
    EXPECT_EQ(login->domain(), "ACME");
    EXPECT_EQ(login->userName(), "jdoe");
    EXPECT_EQ(login->password(), "");
    EXPECT_EQ(flow.model().CloudLoginPopup(), PopupState::INACTIVE);
}

TEST_F(CloudLoginTest, ThePopupAndTheSessionAgreeOnTheLogin) {
    struct Case {
        const char* password;
        bool logged;
    };
    for (const Case c : {Case{"pw", true}, Case{"wrong", false}}) {
        SCOPED_TRACE(c.password);
        Make();
        flow.model().SetWrongCredentialsPopup(PopupState::INACTIVE);
        flow.model().SetCloudLoginPopup(PopupState::ACTIVE);
        login->OnHttpsToggleChanged(false);
        login->SetServer(server.Url());
        Fill("ACME", "jdoe", c.password);
        login->LogIn();
        EXPECT_TRUE(login->loginSpinner());
        ASSERT_TRUE(RunUntil([&] { return !login->loginSpinner(); }, 10));
        EXPECT_EQ(web->Session().IsUserLogged(), c.logged);
        EXPECT_EQ(login->loggedIn(), c.logged);
        EXPECT_EQ(flow.model().CloudLoginPopup(), PopupState::INACTIVE);
        EXPECT_EQ(flow.model().WrongCredentialsPopup(),
                  c.logged ? PopupState::INACTIVE : PopupState::ACTIVE);
    }
}

TEST_F(CloudLoginTest, AnIncompatibleServerKeepsThePopupOpenWithWhy) {
    server.switches.version = "2.0.0.0";
    Make();
    flow.model().SetCloudLoginPopup(PopupState::ACTIVE);
    login->SetServer(server.Url());
    Fill("ACME", "jdoe", "pw");
    login->LogIn();
    ASSERT_TRUE(RunUntil([&] { return !login->loginSpinner(); }, 10));
    EXPECT_EQ(login->notice(),
              "Please update your app! Controller version: 2.0.0.0, Client version:1.0.1.0");
    EXPECT_EQ(flow.model().CloudLoginPopup(), PopupState::ACTIVE);
    EXPECT_TRUE(
        log.contains("Current server version is not compatible with this app version. "
                     "Please update the app."));
}

TEST_F(CloudLoginTest, WithoutANetworkTheNoInternetPopupOpensAndTheUrlIsStillTaken) {
    platform::NetworkReachability::setInstance(
        std::make_unique<platform::FixedNetworkReachability>(false));
    Make();
    flow.model().SetCloudLoginPopup(PopupState::ACTIVE);
    login->SetServer("http://other:1/");
    login->LogIn();
    EXPECT_EQ(flow.model().CloudLoginPopup(), PopupState::INACTIVE);
    EXPECT_EQ(flow.model().NoInternetPopup(), PopupState::ACTIVE);
    EXPECT_EQ(web->CloudUrl(), "http://other:1/");
    EXPECT_TRUE(server.requests.isEmpty());
}

}  // namespace
}  // namespace cloudsession
