#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

#include "platform/Routine.h"
#include "storage/WorkOrder.h"
#include "storage/cloud/ApplicationUser.h"
#include "storage/cloud/Client.h"
#include "storage/cloud/Task.h"

namespace Tamrik::MobileApp::Core {

// The user side of the app's cloud session: the held user (restored from the stored
// record at construction, without a round trip) and the login against the session's
// client.
class WebSessionBase : public QObject {
    Q_OBJECT
public:
    using Client = AlignmentClient::Client;

    // How long the login routine waits for the service's token.
    static constexpr int kLoginChecks = 5;

    explicit WebSessionBase(std::unique_ptr<Client> client, QObject* parent = nullptr);
    ~WebSessionBase() override;

    Client& client() { return *client_; }
    const Client& client() const { return *client_; }
    const std::optional<ApplicationUser>& CurrentApplicationUser() const { return user_; }

    // Holds a new user, logs it in locally, asks the service and waits for its token:
    // checks at 0 to 4 s, gives up at 5 s. The held user then keeps the service's answer,
    // in its stored record too. Run it with FrameLoop::start or co_await it.
    static platform::Routine LoginUser(QPointer<WebSessionBase> session, QString userName,
                                       QString userPassword);
    void LogoutUser();
    // A held user whose last login succeeded; no round trip.
    bool IsUserLogged() const;
    QString GetUserName() const;
    QString GetPassword() const;
    // The restored user's password is still being read from the credential store.
    bool PasswordPending() const { return passwordPending_; }

Q_SIGNALS:
    // The held user or its login changed (the drawer's name, the list's buttons).
    void userChanged();

private:
    void Restore();

    std::unique_ptr<Client> client_;
    std::optional<ApplicationUser> user_;
    bool passwordPending_ = false;
    // Stops a password read from landing after the user was replaced.
    int userGeneration_ = 0;
};

}  // namespace Tamrik::MobileApp::Core

namespace Tamrik::MobileApp::AlignmentClient {

// The app's cloud session: the user and login of its base, the pending work orders and
// the two uploads. Each operation reports its own outcome, so uploads under way never
// see each other's results.
class WebSession : public Core::WebSessionBase {
    Q_OBJECT
public:
    enum class Fetch { Fetched, Failed, NotLoggedIn };
    enum class Send { Sent, Failed, NotLoggedIn };

    explicit WebSession(std::unique_ptr<Client> client, QObject* parent = nullptr);

    // The pending work orders into WorkOrders(). Failed when the pending list could not
    // be had (nothing else is asked then); one work order that cannot be had is logged
    // and left out.
    Core::Task<Fetch> GetWorkOrders();
    const QList<WorkOrder>& WorkOrders() const { return workOrders_; }

    // Uploads the done work order's folder. The caller has logged in just before. Sent
    // only once the service confirmed it.
    static platform::Routine CreateNewMeasurementResult(QPointer<WebSession> session, QString path,
                                                        int woId, Core::Task<Send> done);
    // Uploads a local machine's folder under its name (its record when it holds no
    // measurements).
    static platform::Routine UploadNewMachine(QPointer<WebSession> session, QString path,
                                              QString machineName, Core::Task<Send> done);

    bool IsVersionCompatible() const;
    // The warning for a service whose version does not suit the app; also logged.
    QString DisplayBadAPIControllerVersion() const;

private:
    void FetchNext(Core::Task<Fetch> done, QList<int> ids);

    QList<WorkOrder> workOrders_;
};

}  // namespace Tamrik::MobileApp::AlignmentClient
