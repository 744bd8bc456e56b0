#include "storage/cloud/WebSession.h"

#include <QElapsedTimer>

#include "platform/CredentialStore.h"
#include "platform/Log.h"
#include "storage/CloudHelpers.h"

namespace Tamrik::MobileApp::Core {

namespace {
void Out(const QString& line) {
    platform::Log::info(lcCloud(), line);
}
QString TrueFalse(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}
}  // namespace

WebSessionBase::WebSessionBase(std::unique_ptr<Client> client, QObject* parent)
    : QObject(parent), client_(std::move(client)) {
    Restore();
}

WebSessionBase::~WebSessionBase() = default;

void WebSessionBase::Restore() {
    std::optional<StoredUser::Record> record = StoredUser::Read();
    if (!record) {
        Out(QStringLiteral("No local app user credentials found..."));
        return;
    }
    Out(QStringLiteral("Found local app user credentials..."));
    user_ = record->user;
    if (record->legacyPassword) {
        // An earlier version kept the password in the clear: it moves to the store and
        // the record is written again without it.
        StoredUser::Write(*user_);
        Out(QStringLiteral("Moved the stored password into the credential store"));
        return;
    }
    passwordPending_ = true;
    const int generation = userGeneration_;
    QPointer<WebSessionBase> self(this);
    platform::CredentialStore::instance().Read(QString::fromLatin1(StoredUser::kKey),
                                               [self, generation](std::optional<QString> secret) {
                                                   if (!self || self->userGeneration_ != generation)
                                                       return;
                                                   self->passwordPending_ = false;
                                                   if (self->user_ && secret)
                                                       self->user_->PasswordHash = *secret;
                                               });
}

platform::Routine WebSessionBase::LoginUser(QPointer<WebSessionBase> session, QString userName,
                                            QString userPassword) {
    if (!session)
        co_return;
    Out(QStringLiteral("yrp- cloud: WebSessionBase.LoginUser(userName = ") + userName +
        QStringLiteral(")."));
    ++session->userGeneration_;
    session->passwordPending_ = false;
    session->user_ = ApplicationUser();
    session->user_->Login(userName, userPassword);
    Q_EMIT session->userChanged();
    session->client_->Login(userName, userPassword);
    for (int wait = 0; wait < kLoginChecks; ++wait) {
        if (!session || session->client_->IsLogged())
            break;
        co_await platform::seconds(1.0);
    }
    if (!session)
        co_return;
    if (session->user_) {
        session->user_->IsLogged = session->client_->IsLogged();
        StoredUser::Write(*session->user_);
        Out(QStringLiteral("App user [%1] is login attempt successful ? %2")
                .arg(session->user_->UserName, TrueFalse(session->user_->IsLogged)));
    }
    Q_EMIT session->userChanged();
}

void WebSessionBase::LogoutUser() {
    if (!user_)
        return;
    ++userGeneration_;
    passwordPending_ = false;
    user_->Logout();
    user_.reset();
    Q_EMIT userChanged();
}

bool WebSessionBase::IsUserLogged() const {
    return user_ && user_->IsLogged;
}

QString WebSessionBase::GetUserName() const {
    return user_ ? user_->UserName : QString();
}

QString WebSessionBase::GetPassword() const {
    return user_ ? user_->PasswordHash : QString();
}

}  // namespace Tamrik::MobileApp::Core

namespace Tamrik::MobileApp::AlignmentClient {

namespace {

using Core::Task;

void Out(const QString& line) {
    platform::Log::info(lcCloud(), line);
}
void Warn(const QString& line) {
    platform::Log::warning(lcCloud(), line);
}

// Every measurement gathered has its record and its picture; a file that could not be
// read fails the upload rather than sending it short.
bool AllRead(const QList<WorkOrderResult::AlignmentData>& measurements, bool needsImage) {
    for (const WorkOrderResult::AlignmentData& m : measurements) {
        if (!m.MeasurementData || (needsImage && !m.MeasurementImage))
            return false;
    }
    return true;
}

void LogContents(WorkOrderResult& result) {
    Out(QStringLiteral("Measurements: %1, report: %2")
            .arg(result.Measurements().size())
            .arg(result.Report() ? QStringLiteral("yes") : QStringLiteral("no")));
}

// Sends the built result and waits for the service's confirmation, checking every
// interval; true once it confirmed.
struct Sending {
    std::unique_ptr<WorkOrderResult> result;
    Core::VoidTask task;
};

}  // namespace

WebSession::WebSession(std::unique_ptr<Client> client, QObject* parent)
    : WebSessionBase(std::move(client), parent) {}

Task<WebSession::Fetch> WebSession::GetWorkOrders() {
    Task<Fetch> done;
    if (!IsUserLogged()) {
        Out(QStringLiteral("User not logged in!"));
        done.Complete(Fetch::NotLoggedIn);
        return done;
    }
    Out(QStringLiteral("User is logged in. Calling client.GetAllPendingWorkOrders()"));
    Task<std::optional<QList<int>>> pending = client().GetAllPendingWorkOrders();
    QPointer<WebSession> self(this);
    pending.ContinueWith([self, pending, done] {
        if (!self)
            return done.Complete(Fetch::Failed);
        self->workOrders_.clear();
        if (pending.IsFaulted() || !pending.Result()) {
            // Not an empty list: the caller must not take it for one.
            Out(QStringLiteral("No work orders to get"));
            return done.Complete(Fetch::Failed);
        }
        const QList<int> ids = *pending.Result();
        Out(QStringLiteral("Number of work orders to get: ") + QString::number(ids.size()));
        self->FetchNext(done, ids);
    });
    return done;
}

void WebSession::FetchNext(Task<Fetch> done, QList<int> ids) {
    if (ids.isEmpty())
        return done.Complete(Fetch::Fetched);
    const int id = ids.takeFirst();
    Out(QStringLiteral("Getting Wo Id: ") + QString::number(id));
    Task<std::optional<WorkOrder>> order = client().GetWorkOrder(id);
    QPointer<WebSession> self(this);
    order.ContinueWith([self, order, done, ids] {
        if (!self)
            return done.Complete(Fetch::Failed);
        if (order.IsFaulted())
            platform::Log::error(lcCloud(), QStringLiteral("Calling await "
                                                           "client.GetWorkOrder(workorderid) "
                                                           "resulted in an exception: ") +
                                                order.Error());
        else if (!order.Result())
            Warn(QStringLiteral("Wo is null"));
        else
            self->workOrders_.append(*order.Result());
        self->FetchNext(done, ids);
    });
}

bool WebSession::IsVersionCompatible() const {
    Out(QStringLiteral("calling client.IsVersionCompatible()"));
    const bool ok = client().IsVersionCompatible();
    Out(QStringLiteral("Controller version: ") + client().APIControllerVersion() +
        QStringLiteral(", Client version:") + client().APIVersion() +
        QStringLiteral(", isCompatible: ") +
        (ok ? QStringLiteral("True") : QStringLiteral("False")));
    return ok;
}

QString WebSession::DisplayBadAPIControllerVersion() const {
    const QString text = QStringLiteral("Please update your app! Controller version: ") +
                         client().APIControllerVersion() + QStringLiteral(", Client version:") +
                         client().APIVersion();
    Warn(text);
    return text;
}

namespace {

// Sends the result, then checks every interval until the service confirmed or the send
// failed; the outcome goes to done.
platform::Routine SendAndWatch(QPointer<WebSession> session, std::shared_ptr<Sending> sending,
                               double interval, Task<WebSession::Send> done, QString sentLine) {
    QElapsedTimer elapsed;
    elapsed.start();
    sending->task = sending->result->SendResultToServer();
    for (;;) {
        if (sending->result->IsTransactionFinished())
            break;
        if (sending->task.IsFaulted() || !session) {
            sending->result->Dispose();
            done.Complete(WebSession::Send::Failed);
            co_return;
        }
        co_await platform::seconds(interval);
    }
    sending->result->Dispose();
    Out(sentLine.arg(double(elapsed.elapsed()) / 1000.0));
    done.Complete(WebSession::Send::Sent);
}

// The message of an upload for a logged-in session, or null once done has been told why
// there is none; which names the upload in the log.
std::shared_ptr<Sending> NewSending(const QPointer<WebSession>& session,
                                    Task<WebSession::Send>& done, int which) {
    if (!session || !session->IsUserLogged()) {
        done.Complete(WebSession::Send::NotLoggedIn);
        return nullptr;
    }
    auto sending = std::make_shared<Sending>();
    sending->result = session->client().WorkorderResult();
    if (!sending->result) {
        Warn(QStringLiteral("workOrderResult == null (%1)").arg(which));
        done.Complete(WebSession::Send::Failed);
        return nullptr;
    }
    return sending;
}

// The folder's alignment report goes with its result when it has one.
void AttachReport(WorkOrderResult& result, const QString& path) {
    CloudHelpers::AlignmentReport report = CloudHelpers::getReport(path);
    if (report.Report)
        result.SetReport(std::move(report));
}

}  // namespace

platform::Routine WebSession::CreateNewMeasurementResult(QPointer<WebSession> session, QString path,
                                                         int woId, Task<Send> done) {
    const std::shared_ptr<Sending> sending = NewSending(session, done, 1);
    if (!sending)
        co_return;
    WorkOrderResult& result = *sending->result;
    result.Measurements() = CloudHelpers::getMeasurements(path);
    if (result.Measurements().size() < 1) {
        Warn(QStringLiteral("workOrderResult.Measurements.Count < 1"));
        done.Complete(Send::Failed);
        co_return;
    }
    if (!AllRead(result.Measurements(), true)) {
        Warn(QStringLiteral("A measurement of %1 could not be read").arg(path));
        done.Complete(Send::Failed);
        co_return;
    }
    AttachReport(result, path);
    result.SetWorkOrderId(woId);
    result.SetName(QStringLiteral(""));
    LogContents(result);
    Out(QStringLiteral("Work Order ") + QString::number(woId) + QStringLiteral(" Result built..."));
    co_await SendAndWatch(
        session, sending, 0.2, done,
        QStringLiteral("WO ") + QString::number(woId) + QStringLiteral(" Sent to server in %1 s!"));
}

platform::Routine WebSession::UploadNewMachine(QPointer<WebSession> session, QString path,
                                               QString machineName, Task<Send> done) {
    const std::shared_ptr<Sending> sending = NewSending(session, done, 2);
    if (!sending)
        co_return;
    WorkOrderResult& result = *sending->result;
    result.Measurements() = CloudHelpers::getMeasurements(path);
    bool read = AllRead(result.Measurements(), true);
    if (result.Measurements().isEmpty()) {
        const auto record = CloudHelpers::getMachineData(path + QStringLiteral("/machine.data"));
        if (record) {
            result.Measurements() = *record;
            read = AllRead(result.Measurements(), false);
        }
    }
    if (!read) {
        Warn(QStringLiteral("A measurement of %1 could not be read").arg(path));
        done.Complete(Send::Failed);
        co_return;
    }
    AttachReport(result, path);
    result.SetName(machineName);
    LogContents(result);
    Out(QStringLiteral("New Machine Result built..."));
    co_await SendAndWatch(session, sending, 1.0, done, QStringLiteral("Sent to server in %1 s!"));
}

}  // namespace Tamrik::MobileApp::AlignmentClient
