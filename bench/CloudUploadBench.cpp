// The upload of a 200 MiB folder to the stand-in cloud service running in its own
// process, against curl posting the same body to it; and the uploader's peak memory
// above idle, which must stay under the folder's size plus 16 MiB (the parts are held
// in memory, the message never is). Then the same through a relay that holds both
// directions to 100 Mbit/s, as a field network would, with a quarter of the folder.
//   bench_cloud_upload [mebibytes] [rounds]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/Assets.h"
#include "storage/CloudHelpers.h"
#include "storage/cloud/Client.h"
#include "tests/support/TaskWait.h"

namespace {

using Tamrik::MobileApp::AlignmentClient::Client;
using Tamrik::MobileApp::AlignmentClient::WorkOrderResult;

qint64 StatusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

void ResetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

template <class TaskT>
bool Wait(const TaskT& task) {
    return testsupport::WaitForTask(task, 600000);
}

// A TCP relay on loopback to the service's port that passes at most bytesPerSecond in each
// direction, on a thread of its own so it never waits for the uploader's. Its read buffers
// are small, so a sender feels the limit through TCP's flow control as on a slow link.
class ThrottlingRelay : public QObject {
public:
    ThrottlingRelay(quint16 target, double bytesPerSecond)
        : listener_(this), tick_(this), target_(target), rate_(bytesPerSecond) {}

    // Listens (on the relay's thread); the port, or 0.
    quint16 Listen() {
        connect(&listener_, &QTcpServer::newConnection, this, &ThrottlingRelay::Accept);
        if (!listener_.listen(QHostAddress::LocalHost, 0))
            return 0;
        clock_.start();
        connect(&tick_, &QTimer::timeout, this, &ThrottlingRelay::Pass);
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.start(1);
        return listener_.serverPort();
    }

private:
    static constexpr qint64 kBuffer = 256 * 1024;
    struct Pipe {
        QPointer<QTcpSocket> from, to;
        double budget = 0;
    };

    void Accept() {
        while (QTcpSocket* client = listener_.nextPendingConnection()) {
            auto* upstream = new QTcpSocket(this);
            client->setParent(this);
            client->setReadBufferSize(kBuffer);
            upstream->setReadBufferSize(kBuffer);
            upstream->connectToHost(QHostAddress::LocalHost, target_);
            pipes_.push_back({client, upstream});
            pipes_.push_back({upstream, client});
            for (QTcpSocket* s : {client, upstream})
                connect(s, &QTcpSocket::disconnected, this, [this, s] { Closed(s); });
        }
    }
    // One side went: what it sent still goes over, then the other side closes too.
    void Closed(QTcpSocket* side) {
        for (Pipe& p : pipes_) {
            if (p.from == side && p.to) {
                p.to->write(p.from->readAll());
                p.to->disconnectFromHost();
            }
        }
        side->deleteLater();
    }
    void Pass() {
        const double now = clock_.nsecsElapsed() / 1e9;
        const double dt = now - last_;
        last_ = now;
        for (Pipe& p : pipes_) {
            if (!p.from || !p.to || p.to->state() != QAbstractSocket::ConnectedState)
                continue;
            // At most 20 ms of the rate at once: a late tick catches up, no burst outruns
            // the limit for long.
            p.budget = std::min(p.budget + rate_ * dt, rate_ * 0.02);
            const qint64 room = kBuffer - p.to->bytesToWrite();
            const qint64 n = std::min({p.from->bytesAvailable(), qint64(p.budget), room});
            if (n <= 0)
                continue;
            p.to->write(p.from->read(n));
            p.budget -= double(n);
        }
        std::erase_if(pipes_, [](const Pipe& p) { return !p.from || !p.to; });
    }

    QTcpServer listener_;
    QTimer tick_;
    QElapsedTimer clock_;
    double last_ = 0;
    quint16 target_;
    double rate_;
    std::vector<Pipe> pipes_;
};

struct Rounds {
    double ratio = 0, bestApp = 0, bestCurl = 0;
    qint64 peakAboveIdleKb = 0, folderBytes = 0, bodyBytes = 0;
};

}  // namespace

// Paired rounds of the app's upload and curl's post of the same message to the client's
// server; ratio -1 when one failed.
Rounds RunRounds(Client& client, const QString& folder, QTemporaryDir& data, int rounds) {
    Rounds r;
    // Each round's app upload and curl post run back to back under the same momentary
    // load, so the median of the rounds' ratios is what the target is judged by; the
    // best rounds alone swing with the machine's load.
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const qint64 idleKb = StatusKb("VmRSS:");
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        {
            std::unique_ptr<WorkOrderResult> result = client.WorkorderResult();
            result->SetWorkOrderId(1);
            result->Measurements() = CloudHelpers::getMeasurements(folder);
            r.folderBytes = 0;
            for (const auto& m : result->Measurements())
                r.folderBytes += m.MeasurementData->size() + m.MeasurementImage->size();
            auto send = result->SendResultToServer();
            if (!Wait(send) || send.IsFaulted()) {
                std::fprintf(stderr, "upload failed: %s\n", qPrintable(send.Error()));
                return Rounds{-1};
            }
        }
        const double appSeconds = clock.nsecsElapsed() / 1e9;
        r.peakAboveIdleKb = std::max(r.peakAboveIdleKb, StatusKb("VmHWM:") - idleKb);

        // The same message into a file, for curl.
        const QString bodyFile = data.filePath(QStringLiteral("body"));
        QByteArray contentType;
        {
            std::unique_ptr<WorkOrderResult> result = client.WorkorderResult();
            result->SetWorkOrderId(1);
            result->Measurements() = CloudHelpers::getMeasurements(folder);
            std::unique_ptr<Tamrik::MobileApp::Core::MimeBody> body =
                result->GetRequestHttpContent();
            contentType = body->ContentType();
            r.bodyBytes = body->Length();
            QFile out(bodyFile);
            if (!out.open(QIODevice::WriteOnly))
                return Rounds{-1};
            QByteArray chunk(1 << 16, Qt::Uninitialized);
            body->Buffer().Reader().SetReadTimeout(10000);
            while (const qint64 n = body->Buffer().Reader().Read(chunk.data(), chunk.size()))
                out.write(chunk.constData(), n);
        }
        QProcess curl;
        clock.restart();
        curl.start(QStringLiteral("curl"),
                   {QStringLiteral("-sS"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                    QStringLiteral("-H"), QStringLiteral("Expect:"), QStringLiteral("-H"),
                    QStringLiteral("Content-Type: ") + QString::fromUtf8(contentType),
                    QStringLiteral("-H"), QStringLiteral("Authorization: Bearer tok-7f3a"),
                    QStringLiteral("--data-binary"), QLatin1Char('@') + bodyFile,
                    client.Url(QStringLiteral("/Measurement")).toString()});
        if (!curl.waitForFinished(600000) || curl.exitCode() != 0) {
            std::fprintf(stderr, "curl failed: %s\n", curl.readAllStandardError().constData());
            return Rounds{-1};
        }
        const double curlSeconds = clock.nsecsElapsed() / 1e9;
        QFile::remove(bodyFile);
        r.bestApp = std::max(r.bestApp, r.bodyBytes / appSeconds);
        r.bestCurl = std::max(r.bestCurl, r.bodyBytes / curlSeconds);
        ratios.push_back(curlSeconds / appSeconds);
        std::printf("round %d: app %.1f MB/s, curl %.1f MB/s\n", round + 1,
                    r.bodyBytes / appSeconds / 1e6, r.bodyBytes / curlSeconds / 1e6);
    }
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    r.ratio = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    return r;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int mebibytes = argc > 1 ? std::atoi(argv[1]) : 200;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;

    QProcess server;
    server.start(QStringLiteral(SHAFTALIGN_CLOUD_TEST_SERVER), {QStringLiteral("--count-uploads")});
    if (!server.waitForReadyRead(10000)) {
        std::fprintf(stderr, "the test server did not start\n");
        return 1;
    }
    const QString url = QString::fromUtf8(server.readLine().trimmed()).section(' ', 1);

    QTemporaryDir data;
    platform::Paths::setDataDir(data.path());
    const QString folder = data.filePath(QStringLiteral("wo"));
    QDir().mkpath(folder);
    const int files = std::max(1, mebibytes / 10);
    const qint64 imageSize = qint64(mebibytes) * 1024 * 1024 / files;
    for (int i = 0; i < files; ++i) {
        QByteArray image(imageSize, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(image.data()),
                                              image.size() / 4);
        QFile png(QDir(folder).filePath(QStringLiteral("r%1.png").arg(i)));
        QFile txt(QDir(folder).filePath(QStringLiteral("r%1.txt").arg(i)));
        if (!png.open(QIODevice::WriteOnly) || !txt.open(QIODevice::WriteOnly))
            return 1;
        png.write(image);
        txt.write("1\n2\n3\n4\n5\n6\n7\n8\nClock\n10\n");
    }

    Client client{QUrl(url)};
    auto login = client.Login(QStringLiteral("tech"), QStringLiteral("s3cret pass"));
    if (!Wait(login) || login.IsFaulted() || !login.Result()) {
        std::fprintf(stderr, "login failed\n");
        return 1;
    }

    const Rounds direct = RunRounds(client, folder, data, rounds);
    if (direct.ratio < 0)
        return 1;
    // The same through a relay held to 100 Mbit/s, with a quarter of the folder.
    const QString slowFolder = data.filePath(QStringLiteral("slow"));
    QDir().mkpath(slowFolder);
    for (int i = 0; i < std::max(1, files / 4); ++i) {
        for (const char* ext : {".png", ".txt"})
            QFile::copy(QDir(folder).filePath(QStringLiteral("r%1").arg(i) + ext),
                        QDir(slowFolder).filePath(QStringLiteral("r%1").arg(i) + ext));
    }
    QThread relayThread;
    auto* relay = new ThrottlingRelay(quint16(QUrl(url).port()), 100e6 / 8);
    relay->moveToThread(&relayThread);
    QObject::connect(&relayThread, &QThread::finished, relay, &QObject::deleteLater);
    relayThread.start();
    quint16 relayPort = 0;
    QMetaObject::invokeMethod(
        relay, [&] { relayPort = relay->Listen(); }, Qt::BlockingQueuedConnection);
    QUrl relayUrl(url);
    relayUrl.setPort(relayPort);
    Client slowClient{relayUrl};
    auto slowLogin = slowClient.Login(QStringLiteral("tech"), QStringLiteral("s3cret pass"));
    if (!relayPort || !Wait(slowLogin) || slowLogin.IsFaulted() || !slowLogin.Result()) {
        std::fprintf(stderr, "login through the relay failed\n");
        return 1;
    }
    std::printf("through the 100 Mbit/s relay:\n");
    const Rounds slow = RunRounds(slowClient, slowFolder, data, rounds);
    relayThread.quit();
    relayThread.wait();
    server.kill();
    server.waitForFinished();
    if (slow.ratio < 0)
        return 1;

    const double limitKb = direct.folderBytes / 1024.0 + 16 * 1024;
    std::printf("body %.1f MB; best app %.1f MB/s, best curl %.1f MB/s\n", direct.bodyBytes / 1e6,
                direct.bestApp / 1e6, direct.bestCurl / 1e6);
    std::printf("median of the rounds' app/curl throughput: %.0f %% (target >= 90 %%)\n",
                100 * direct.ratio);
    std::printf("peak memory above idle %.1f MiB, limit %.1f MiB (folder + 16 MiB)\n",
                direct.peakAboveIdleKb / 1024.0, limitKb / 1024.0);
    std::printf("through the relay: body %.1f MB; best app %.1f MB/s, best curl %.1f MB/s\n",
                slow.bodyBytes / 1e6, slow.bestApp / 1e6, slow.bestCurl / 1e6);
    std::printf(
        "through the relay, median of the rounds' app/curl throughput: %.0f %% "
        "(target >= 95 %%)\n",
        100 * slow.ratio);
    return direct.ratio >= 0.9 && slow.ratio >= 0.95 && direct.peakAboveIdleKb < limitKb ? 0 : 2;
}
