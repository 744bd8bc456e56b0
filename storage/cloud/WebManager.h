#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "core/ports/ICloudSession.h"
#include "storage/CloudHelpers.h"
#include "storage/cloud/HttpClient.h"
#include "storage/cloud/WebSession.h"

// Holds the cloud server's URL (the stored "CLOUD_URL", else the one it was made with)
// and the one cloud session for it, which a change of the URL replaces: users read
// Session() anew each time. It answers for the session of the moment to those who only
// ask who is logged in.
class WebManager : public QObject, public ICloudSession, public CloudHelpers::UserName {
    Q_OBJECT
public:
    using WebSession = Tamrik::MobileApp::AlignmentClient::WebSession;

    static constexpr const char* kCloudUrlKey = "CLOUD_URL";

    // initialUrl: the URL when none is stored; empty: the default server's. options: the
    // HTTP side of every session's client (tests add their certificate authority).
    explicit WebManager(QString initialUrl = {},
                        Tamrik::MobileApp::Core::HttpClient::Options options = {},
                        QObject* parent = nullptr);
    ~WebManager() override;

    // The default server of the build configuration: https, port 9083.
    static QString DefaultServerUrl();
    // The default server's address without its scheme ("host:9083").
    static QString DefaultServerAddress();

    const QString& CloudUrl() const { return cloudUrl_; }
    WebSession& Session() { return *session_; }
    const WebSession& Session() const { return *session_; }

    // A URL of fewer than 2 characters means the default server; one that does not
    // parse gets a session for the default server and is not stored.
    void UpdateCloudUrl(const QString& url);

    bool IsUserLogged() const override { return session_->IsUserLogged(); }
    QString GetUserName() const override { return session_->GetUserName(); }

Q_SIGNALS:
    // A new session, or the session's user changed.
    void sessionChanged();

private:
    void MakeSession(const QUrl& url);

    Tamrik::MobileApp::Core::HttpClient::Options options_;
    QString cloudUrl_;
    std::unique_ptr<WebSession> session_;
};
