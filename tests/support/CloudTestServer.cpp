#include "tests/support/CloudTestServer.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace testsupport {

namespace {
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

CloudTestServer::CloudTestServer(const QString& certDir, const QString& certName)
    : https_(!certDir.isEmpty()) {
    if (https_) {
        const QSslCertificate cert(ReadFile(certDir + "/" + certName + ".pem"));
        const QSslKey key(ReadFile(certDir + "/" + certName + ".key"), QSsl::Rsa);
        sslSetup(cert, key);
    }
}

quint16 CloudTestServer::Start(quint16 port) {
    port_ = listen(QHostAddress::LocalHost, port);
    return port_;
}

QString CloudTestServer::Url(const QString& pathPrefix) const {
    return QStringLiteral("%1://127.0.0.1:%2/%3")
        .arg(https_ ? "https" : "http")
        .arg(port_)
        .arg(pathPrefix);
}

bool CloudTestServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QString path = request.url().path();
    const QString base = QStringLiteral("/") + QLatin1String(kBasePath);
    const qsizetype at = path.indexOf(base);
    Answer answer;
    if (at < 0) {
        answer.status = 404;
    } else {
        requests.append({request.method() == QHttpServerRequest::Method::Post ? "POST" : "GET",
                         path, request.value("Authorization"), request.body()});
        const QString resource = path.mid(at + base.size());
        const int status =
            switches.status ? switches.status : switches.resourceStatus.value(resource, 0);
        answer = status ? Answer{status, "text/plain", {}} : Handle(request, resource);
    }
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    QPointer<QTcpSocket> alive = socket;
    auto send = [responder, alive, answer] {
        if (!alive)
            return;
        responder->write(answer.body, answer.contentType,
                         QHttpServerResponder::StatusCode(answer.status));
    };
    if (switches.holdAnswers)
        held_.push_back(send);
    else if (switches.delayMs > 0)
        QTimer::singleShot(switches.delayMs, socket, send);
    else
        send();
    return true;
}

bool CloudTestServer::Release() {
    auto held = std::exchange(held_, {});
    for (auto& send : held)
        send();
    return !held.empty();
}

void CloudTestServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

CloudTestServer::Answer CloudTestServer::Handle(const QHttpServerRequest& request,
                                                const QString& resource) {
    const bool post = request.method() == QHttpServerRequest::Method::Post;
    const bool bearer = request.value("Authorization") == QByteArray("Bearer ") + kToken;
    auto json = [](const QJsonDocument& doc) {
        return Answer{200, "application/json", doc.toJson(QJsonDocument::Compact)};
    };
    if (resource == "/UserAccess" && post) {
        const QJsonObject login = QJsonDocument::fromJson(request.body()).object();
        if (login.value("user").toString() != switches.user ||
            login.value("passwd").toString() != switches.password)
            return {401, "text/plain", {}};
        if (switches.loginBody)
            return {200, "application/json", *switches.loginBody};
        return json(QJsonDocument(
            QJsonObject{{"Token", kToken}, {"APIControllerVersion", switches.version}}));
    }
    if (resource == "/APIControllerVersion" && !post)
        return json(QJsonDocument(QJsonObject{{"APIControllerInfo", QJsonObject{{"Name", "test"}}},
                                              {"Version", switches.version}}));
    if (!bearer)
        return {401, "text/plain", {}};
    if (resource == "/PendingWorkOrder" && !post) {
        QJsonArray ids;
        for (const ServedWorkOrder& w : workOrders)
            ids.append(w.id);
        if (switches.negativeIds)
            ids.append(-3);
        return json(QJsonDocument(ids));
    }
    if (resource.startsWith("/PendingWorkOrder/") && !post) {
        const int id = resource.mid(int(qstrlen("/PendingWorkOrder/"))).toInt();
        for (const ServedWorkOrder& w : workOrders) {
            if (w.id != id)
                continue;
            if (switches.badMime)
                return {200, "application/json", "{\"Id\": 1}"};
            Answer a;
            a.body = WorkOrderEntity(w, &a.contentType);
            return a;
        }
        return {404, "text/plain", {}};
    }
    if (resource == "/Measurement" && post) {
        ++uploadCount;
        uploadedBytes += request.body().size();
        if (switches.keepUploads)
            uploads.append(
                {request.value("Content-Type"), request.value("Content-Length"), request.body()});
        return {200, "application/json", "{}"};
    }
    return {404, "text/plain", {}};
}

QByteArray CloudTestServer::WorkOrderEntity(const ServedWorkOrder& order,
                                            QByteArray* contentType) const {
    QJsonObject root = QJsonDocument::fromJson(order.rootJson).object();
    if (!switches.missingId)
        root.insert("Id", switches.negativeIds ? -3 : order.id);
    const QByteArray boundary = "wo-boundary-1";
    *contentType = "multipart/related; boundary=\"" + boundary +
                   "\"; type=\"application/json\"; start=\"<root@test>\"";
    QByteArray body = "Content-Type: " + *contentType + "\r\nMIME-Version: 1.0\r\n\r\n";
    body += "--" + boundary + "\r\nContent-Type: text/plain\r\nContent-ID: <" + order.machineCid +
            ">\r\n\r\n" + order.machineRecord + "\r\n";
    body += "--" + boundary +
            "\r\nContent-Type: application/json\r\nContent-ID: <root@test>\r\n\r\n" +
            QJsonDocument(root).toJson() + "\r\n";
    body += "--" + boundary + "--\r\n";
    return body;
}

}  // namespace testsupport
