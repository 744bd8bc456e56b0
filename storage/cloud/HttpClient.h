#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <QUrl>
#include <functional>
#include <utility>

class QIODevice;
class QNetworkReply;

namespace Tamrik::MobileApp::Core {

struct HttpClientOptions {
    // A request with no transfer for this long fails.
    int inactivityTimeoutMs = 30000;
    // Extra certificate authorities to trust besides the system's (tests only).
    QList<QSslCertificate> extraCaCertificates;
};

// The cloud client's HTTP side: one network access manager, default headers sent
// with every request, TLS verification on, an inactivity time-out on every request,
// no redirect followed and a size cap on every answer. Answers arrive on the thread
// it lives on (the main thread).
class HttpClient : public QObject {
    Q_OBJECT
public:
    using Options = HttpClientOptions;

    struct Answer {
        // No HTTP answer at all (connection, name, TLS, time-out, cap): the message.
        bool transportFailed = false;
        QString errorMessage;
        int status = 0;
        QByteArray contentType;
        QByteArray body;
        bool Succeeded() const { return !transportFailed && status >= 200 && status < 300; }
        // The failure as one text: the transport's message or the status.
        QString FailureText() const;
    };
    using Callback = std::function<void(const Answer&)>;

    static constexpr qint64 kJsonAnswerCap = 1 << 20;
    static constexpr qint64 kWorkOrderAnswerCap = 16 << 20;

    explicit HttpClient(Options options = {}, QObject* parent = nullptr);

    void SetDefaultHeader(const QByteArray& name, const QByteArray& value);
    void RemoveDefaultHeader(const QByteArray& name);
    QByteArray DefaultHeader(const QByteArray& name) const;

    void Get(const QUrl& url, qint64 answerCap, Callback done);
    void Post(const QUrl& url, const QByteArray& body, const QByteArray& contentType,
              qint64 answerCap, Callback done);
    // Streams the body from device (which must outlive the reply) with the exact
    // Content-Length given, so the body is never buffered whole.
    QNetworkReply* PostStream(const QUrl& url, QIODevice* device, qint64 length,
                              const QByteArray& contentType, qint64 answerCap, Callback done);

    // Requests of every client whose reply is not gone yet. The walk harness holds its
    // clock while one is under way, so a fast walk never outruns a loopback answer.
    static int InFlight();

private:
    QNetworkRequest MakeRequest(const QUrl& url) const;
    void Watch(QNetworkReply* reply, qint64 answerCap, Callback done);
    // Aborts the reply once it has neither sent nor received for the inactivity time-out.
    void WatchInactivity(QNetworkReply* reply) const;

    Options options_;
    QNetworkAccessManager manager_;
    QList<std::pair<QByteArray, QByteArray>> defaultHeaders_;
};

}  // namespace Tamrik::MobileApp::Core
