#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace testsupport {

// A stand-in for the cloud work-order service on loopback, over HTTP or HTTPS: the
// service's five resources under a base path, a bearer-token check, switches for the
// faults the client must survive, and a record of every request and upload.
class CloudTestServer : public QAbstractHttpServer {
public:
    static constexpr const char* kBasePath = "Orvant.Palvex.Server.Services/ZerithAlign/api/v1";
    static constexpr const char* kUser = "tech";
    static constexpr const char* kPassword = "s3cret pass";
    static constexpr const char* kToken = "tok-7f3a";

    struct Switches {
        // The one account the service accepts.
        QString user = QString::fromLatin1(kUser);
        QString password = QString::fromLatin1(kPassword);
        int delayMs = 0;  // before every answer
        // Answers wait until Release(), so a test decides on its own clock when they come.
        bool holdAnswers = false;
        int status = 0;  // non-zero: every answer has this status, empty body
        // One resource ("/Measurement") answered with a status, empty body.
        QMap<QString, int> resourceStatus;
        QString version = QStringLiteral("1.0.3.0");
        std::optional<QByteArray> loginBody;  // replaces a successful login's answer
        bool missingId = false;               // work orders without "Id"
        bool badMime = false;                 // work-order answers that are no MIME entity
        bool negativeIds = false;             // a negative id in the pending list and its order
        bool keepUploads = true;              // false: only count them (the benchmark)
    };

    struct ServedWorkOrder {
        int id = 0;
        QByteArray rootJson;  // "Id" is added unless missingId
        QByteArray machineRecord;
        QByteArray machineCid = "machine@test";
    };

    struct Request {
        QByteArray method;
        QString path;
        QByteArray authorization;
        QByteArray body;
    };

    struct Upload {
        QByteArray contentType;
        QByteArray contentLength;
        QByteArray body;
    };

    // certDir: the test CA's folder (server.pem, server.key) for HTTPS; empty: HTTP.
    explicit CloudTestServer(const QString& certDir = {}, const QString& certName = "server");

    // Listens on 127.0.0.1; 0 on failure.
    quint16 Start(quint16 port = 0);
    // The server URL, with pathPrefix as its path ("p" gives ".../p").
    QString Url(const QString& pathPrefix = {}) const;
    // Sends the answers held so far; false when none was held.
    bool Release();
    int Held() const { return int(held_.size()); }

    Switches switches;
    QList<ServedWorkOrder> workOrders;
    QList<Request> requests;
    QList<Upload> uploads;
    int uploadCount = 0;
    qint64 uploadedBytes = 0;

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Answer {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
    };
    Answer Handle(const QHttpServerRequest& request, const QString& resource);
    QByteArray WorkOrderEntity(const ServedWorkOrder& order, QByteArray* contentType) const;

    bool https_;
    quint16 port_ = 0;
    std::vector<std::function<void()>> held_;
};

}  // namespace testsupport
