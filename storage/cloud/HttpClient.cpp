/*
 * Sends GET and POST requests through one QNetworkAccessManager and reports how each one ended to
 * a callback. Get, Post and PostStream build the request in MakeRequest, which adds the default
 * headers and limits, and then give the reply to Watch, which enforces the size cap, sorts
 * transport failures from HTTP answers and disposes of the reply. PostStream also uses
 * WatchInactivity in place of Qt's transfer time-out. The in-flight count is one plain int shared
 * by the clients, so they must live on the same thread.
 */
#include "storage/cloud/HttpClient.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace Tamrik::MobileApp::Core {

// Meaningful when Succeeded() is false; a 200 would also be worded as a failure here.
QString HttpClient::Answer::FailureText() const {
    if (transportFailed)
        return errorMessage;
    return QStringLiteral("Response status code does not indicate success: %1").arg(status);
}

HttpClient::HttpClient(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)), manager_(this) {}

void HttpClient::SetDefaultHeader(const QByteArray& name, const QByteArray& value) {
    // Removing first keeps one entry per name. Names compare byte for byte, so callers must spell
    // a header the same way each time.
    RemoveDefaultHeader(name);
    defaultHeaders_.append({name, value});
}

void HttpClient::RemoveDefaultHeader(const QByteArray& name) {
    defaultHeaders_.removeIf([&](const auto& h) { return h.first == name; });
}

QByteArray HttpClient::DefaultHeader(const QByteArray& name) const {
    for (const auto& [key, value] : defaultHeaders_)
        if (key == name)
            return value;
    // A header that is not set and one set to an empty value look the same to the caller.
    return {};
}

QNetworkRequest HttpClient::MakeRequest(const QUrl& url) const {
    QNetworkRequest request(url);
    for (const auto& [name, value] : defaultHeaders_)
        request.setRawHeader(name, value);
    request.setTransferTimeout(options_.inactivityTimeoutMs);
    // A redirect would carry the credentials or the token to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    if (!options_.extraCaCertificates.isEmpty()) {
        // sslConfiguration returns a copy, so the change takes effect only once it is set back.
        // Adding, rather than replacing, keeps the system's authorities.
        QSslConfiguration ssl = request.sslConfiguration();
        ssl.addCaCertificates(options_.extraCaCertificates);
        request.setSslConfiguration(ssl);
    }
    return request;
}

void HttpClient::Get(const QUrl& url, qint64 answerCap, Callback done) {
    Watch(manager_.get(MakeRequest(url)), answerCap, std::move(done));
}

void HttpClient::Post(const QUrl& url, const QByteArray& body, const QByteArray& contentType,
                      qint64 answerCap, Callback done) {
    QNetworkRequest request = MakeRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    Watch(manager_.post(request, body), answerCap, std::move(done));
}

// The returned reply lets the caller abort or observe the upload. Watch schedules its deletion
// when it finishes, so the pointer must not be kept past the callback.
QNetworkReply* HttpClient::PostStream(const QUrl& url, QIODevice* device, qint64 length,
                                      const QByteArray& contentType, qint64 answerCap,
                                      Callback done) {
    QNetworkRequest request = MakeRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, length);
    // With the length known the request reads the device as it sends; otherwise the
    // network layer would first copy the whole body into memory.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // The network layer's own transfer time-out restarts its timer through a queued
    // call for every 16 KiB it sends, a tenth of a long body's CPU time; the reply's
    // progress is watched by a few checks per time-out instead, with every upload step
    // reported (they are otherwise thinned to one in a tenth of a second).
    request.setTransferTimeout(0);
    request.setAttribute(QNetworkRequest::EmitAllUploadProgressSignalsAttribute, true);
    QNetworkReply* reply = manager_.post(request, device);
    WatchInactivity(reply);
    Watch(reply, answerCap, std::move(done));
    return reply;
}

// Counts transfer signals and lets a timer compare the count with the one it saw last. With 30000
// ms the timer fires every 7500 ms; the quiet time restarts at the check that notices progress, so
// a stalled reply is aborted roughly 30000 to 37500 ms after its last step.
void HttpClient::WatchInactivity(QNetworkReply* reply) const {
    const int timeoutMs = options_.inactivityTimeoutMs;
    if (timeoutMs <= 0)
        return;
    struct Activity {
        qint64 steps = 0;
        qint64 stepsSeen = 0;
        QElapsedTimer quiet;
    };
    auto activity = std::make_shared<Activity>();
    activity->quiet.start();
    // As a child of the reply and the receiver of its signals, the timer disappears together with
    // the reply and its connections.
    auto* check = new QTimer(reply);
    const auto moved = [activity] { ++activity->steps; };
    connect(reply, &QNetworkReply::uploadProgress, check, moved);
    connect(reply, &QNetworkReply::downloadProgress, check, moved);
    connect(reply, &QNetworkReply::metaDataChanged, check, moved);
    connect(reply, &QNetworkReply::finished, check, &QTimer::stop);
    connect(check, &QTimer::timeout, reply, [reply, activity, timeoutMs] {
        if (activity->steps != activity->stepsSeen) {
            activity->stepsSeen = activity->steps;
            activity->quiet.restart();
        } else if (activity->quiet.elapsed() >= timeoutMs) {
            reply->abort();
        }
    });
    // A time-out of 1 to 3 ms would divide to 0, and a zero interval fires on every pass of the
    // event loop.
    check->start(std::max(1, timeoutMs / 4));
}

namespace {
int& inFlight() {
    static int count = 0;
    return count;
}
}  // namespace

int HttpClient::InFlight() {
    return inFlight();
}

void HttpClient::Watch(QNetworkReply* reply, qint64 answerCap, Callback done) {
    ++inFlight();
    // The count falls when the reply is destroyed, not when it finishes, so a request still counts
    // while its callback runs. The lambda needs no client to be alive.
    connect(reply, &QObject::destroyed, [] { --inFlight(); });
    auto tooLarge = std::make_shared<bool>(false);
    auto check = [reply, answerCap, tooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length stops a large answer early; the buffered size catches one sent without
        // a length. With a cap of 1048576, exactly that many bytes pass and one more aborts. The
        // flag is set before abort because abort can emit finished before it returns.
        if ((length.isValid() && length.toLongLong() > answerCap) ||
            reply->bytesAvailable() > answerCap) {
            *tooLarge = true;
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, check);
    connect(reply, &QNetworkReply::readyRead, reply, check);
    // With the client as receiver, the callback is dropped if the client is destroyed first.
    connect(reply, &QNetworkReply::finished, this,
            [reply, answerCap, tooLarge, done = std::move(done)] {
                // The reply is still emitting its signal and is read below, so it may only be
                // deleted later.
                reply->deleteLater();
                Answer answer;
                answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                answer.contentType =
                    reply->header(QNetworkRequest::ContentTypeHeader).toString().toUtf8();
                // Tested first, since the abort leaves its own error and perhaps a valid status,
                // which would hide the real reason.
                if (*tooLarge) {
                    answer.transportFailed = true;
                    answer.errorMessage =
                        QStringLiteral("The answer is larger than %1 bytes").arg(answerCap);
                } else if (answer.status == 0 || (reply->error() != QNetworkReply::NoError &&
                                                  answer.status >= 200 && answer.status < 300)) {
                    // Status 0 means no HTTP answer came; an error with a 200 means the body broke
                    // off. A 404 also sets error() but is a real answer, so it goes to the branch
                    // below with its body.
                    answer.transportFailed = true;
                    answer.errorMessage = reply->errorString();
                } else {
                    answer.body = reply->readAll();
                }
                done(answer);
            });
}

}  // namespace Tamrik::MobileApp::Core
