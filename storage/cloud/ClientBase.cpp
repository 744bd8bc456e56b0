/*
 * Sends the service's requests and turns each answer into the outcome of a Task. The token from
 * DoLogin becomes a default header, so later requests through the same HttpClient carry it, while
 * the service version is remembered for VersionsCompatible. Outcomes follow one pattern: an HTTP
 * failure completes the task with a fallback value such as false, "0.0.0" or nullopt, whereas an
 * answer that arrives but cannot be read fails the task with an error text.
 */
#include "storage/cloud/ClientBase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QVersionNumber>
#include <cmath>

#include "platform/Log.h"
#include "storage/cloud/Utilities.h"

namespace Tamrik::MobileApp::Core {

namespace {

void Out(const QString& line) {
    platform::Log::info(lcCloud(), line);
}

// Two to four dot-separated non-negative integers.
std::optional<QVersionNumber> ParseVersion(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    QList<int> numbers;
    for (const QString& p : parts) {
        bool ok = false;
        const int n = p.toInt(&ok);
        // toInt accepts a leading plus sign, so "+1" has to be refused separately.
        if (!ok || n < 0 || p.startsWith(QLatin1Char('+')))
            return std::nullopt;
        numbers.append(n);
    }
    return QVersionNumber(numbers);
}

std::optional<QJsonObject> ParseObject(const QByteArray& body) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    // Valid JSON of another kind, such as an array, is refused as well, so callers can look up
    // keys straight away.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

}  // namespace

ClientCore::ClientCore(const QUrl& server, HttpClient::Options options)
    : _Server(server), _HttpClient(std::make_unique<HttpClient>(std::move(options))) {
    // One form of the address for every resource: the given path is kept whole, as
    // if it ended in "/".
    QString path = _Server.path();
    if (!path.endsWith(QLatin1Char('/')))
        _Server.setPath(path + QLatin1Char('/'));
    _HttpClient->SetDefaultHeader("Accept", "application/json");
}

QUrl ClientCore::Url(const QString& resource) const {
    // BaseUrl() is virtual and therefore asked for at each call; the constructor could not use it,
    // since the derived class does not exist yet at that point.
    return QUrl(_Server.toString() + BaseUrl() + resource);
}

bool ClientCore::VersionsCompatible() const {
    const auto mine = ParseVersion(QString::fromLatin1(kAPIVersion));
    const auto theirs = _APIControllerVersion ? ParseVersion(*_APIControllerVersion) : std::nullopt;
    if (!mine || !theirs)
        return false;
    return mine->majorVersion() == theirs->majorVersion() &&
           mine->minorVersion() == theirs->minorVersion();
}

QString ClientCore::BadAnswer(int id, const QString& error) {
    const QString text = QStringLiteral("Unable to read the workorder %1 : %2").arg(id).arg(error);
    Out(text);
    return text;
}

Task<bool> ClientCore::DoLogin(const QString& login, const QString& password) {
    // The handler completes a captured copy of this task, so both copies must stand for the same
    // outcome.
    Task<bool> task;
    // A failed login must not leave the old token in use.
    _UserSessionToken.reset();
    _HttpClient->RemoveDefaultHeader("Authorization");
    OrderedJsonObject body;
    body.Add(QStringLiteral("user"), login).Add(QStringLiteral("passwd"), password);
    _HttpClient->Post(
        Url(QStringLiteral("/UserAccess")), body.ToJson(true), "application/json; charset=utf-8",
        HttpClient::kJsonAnswerCap, [this, task](const HttpClient::Answer& answer) {
            QByteArray text;
            // A transport failure leaves text empty and so ends as false at the check below, like
            // a refused login but with a log line.
            if (answer.transportFailed) {
                Out(QStringLiteral("Message error : ") + answer.errorMessage);
            } else if (!answer.Succeeded()) {
                return task.Complete(false);
            } else {
                text = answer.body;
            }
            if (text.isEmpty())
                return task.Complete(false);
            const std::optional<QJsonObject> json = ParseObject(text);
            // Here the task fails instead of completing with false: the service did answer, but
            // nothing can be said about the credentials.
            if (!json) {
                const QString error = QStringLiteral("the login answer is not a JSON object");
                Out(QStringLiteral("Message error : ") + error);
                return task.Fail(error);
            }
            // Read before the token is checked, so the version is known even when the answer
            // brings no token. An answer without a version keeps the one known so far.
            if (const auto version = JsonText(json->value(QStringLiteral("APIControllerVersion"))))
                _APIControllerVersion = *version;
            const auto token = JsonText(json->value(QStringLiteral("Token")));
            if (!token)
                return task.Complete(false);
            // The two go together: the member is what HasToken() reports, the header is what the
            // requests send. DoLogin clears both at its start.
            _UserSessionToken = *token;
            _HttpClient->SetDefaultHeader("Authorization", "Bearer " + token->toUtf8());
            task.Complete(true);
        });
    return task;
}

Task<QString> ClientCore::DoGetAPIControllerVersion() {
    Task<QString> task;
    _HttpClient->Get(
        Url(QStringLiteral("/APIControllerVersion")), HttpClient::kJsonAnswerCap,
        [this, task](const HttpClient::Answer& answer) {
            // "0.0.0" is only the task's result; the remembered version is not touched, so
            // VersionsCompatible() still judges by the last one received.
            if (!answer.Succeeded()) {
                Out(QStringLiteral("Unable to get the version of the API Controller : ") +
                    answer.FailureText());
                return task.Complete(QStringLiteral("0.0.0"));
            }
            if (!answer.body.isEmpty()) {
                const std::optional<QJsonObject> json = ParseObject(answer.body);
                if (!json) {
                    const QString error = QStringLiteral("the version answer is not a JSON object");
                    Out(QStringLiteral("Unable to get the version of the API Controller : ") +
                        error);
                    return task.Fail(error);
                }
                const QJsonValue info = json->value(QStringLiteral("APIControllerInfo"));
                // Without this entry the answer counts as bringing no news, and the task completes
                // with the version already held, or "" if there is none. An empty body ends the
                // same way.
                if (!info.isNull() && !info.isUndefined()) {
                    const auto version = JsonText(json->value(QStringLiteral("Version")));
                    if (!version) {
                        const QString error =
                            QStringLiteral("the version answer has no \"Version\"");
                        Out(QStringLiteral("Unable to get the version of the API Controller : ") +
                            error);
                        return task.Fail(error);
                    }
                    _APIControllerVersion = *version;
                }
            }
            task.Complete(APIControllerVersionText());
        });
    return task;
}

Task<std::optional<QList<int>>> ClientCore::DoGetAllPendingWorkOrders() {
    Task<std::optional<QList<int>>> task;
    _HttpClient->Get(
        Url(QStringLiteral("/PendingWorkOrder")), HttpClient::kJsonAnswerCap,
        [task](const HttpClient::Answer& answer) {
            if (!answer.Succeeded()) {
                Out(QStringLiteral("Unable to get the workorders : ") + answer.FailureText());
                return task.Complete(std::nullopt);
            }
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(answer.body, &error);
            QList<int> ids;
            bool ok = error.error == QJsonParseError::NoError && doc.isArray();
            // For anything but an array, array() is empty, so the loop is skipped and ok stays
            // false from the line above.
            for (const QJsonValue& v : doc.array()) {
                const double d = v.toDouble();
                if (!v.isDouble() || d != std::floor(d) || std::abs(d) > 2147483647.0) {
                    ok = false;
                    break;
                }
                // A negative id names no folder; the rest of the list still counts.
                if (d < 0) {
                    Out(QStringLiteral("Ignoring the workorder id %1").arg(d));
                    continue;
                }
                ids.append(int(d));
            }
            if (!ok) {
                const QString text =
                    QStringLiteral("the pending list is not a JSON array of integers");
                Out(QStringLiteral("Unable to get the workorders : ") + text);
                return task.Fail(text);
            }
            task.Complete(ids);
        });
    return task;
}

Task<std::optional<ClientCore::Download>> ClientCore::DoGetWorkOrderEntity(int id) {
    Task<std::optional<Download>> task;
    // The task is already finished when it is returned, and no request goes out.
    if (id < 0) {
        task.Fail(BadAnswer(id, QStringLiteral("a negative id is refused")));
        return task;
    }
    _HttpClient->Get(Url(QStringLiteral("/PendingWorkOrder/%1").arg(id)),
                     HttpClient::kWorkOrderAnswerCap, [task, id](const HttpClient::Answer& answer) {
                         if (!answer.Succeeded()) {
                             Out(QStringLiteral("Unable to get the workorder %1 : %2")
                                     .arg(id)
                                     .arg(answer.FailureText()));
                             return task.Complete(std::nullopt);
                         }
                         QString error;
                         // Two steps share one error text: the body is split into its MIME parts,
                         // then the root JSON is looked up in them. The second runs only if the
                         // first succeeded, so error holds the reason of the step that stopped.
                         std::optional<MimeEntity> entity =
                             MimeReader::Load(answer.body, answer.contentType, &error);
                         std::optional<QJsonObject> root;
                         if (entity)
                             root = WorkOrderRootJson(*entity, &error);
                         if (!root)
                             return task.Fail(BadAnswer(id, error));
                         // root is an object of its own, so moving the entity away does not
                         // disturb it.
                         task.Complete(Download{std::move(*entity), *root});
                     });
    return task;
}

}  // namespace Tamrik::MobileApp::Core
