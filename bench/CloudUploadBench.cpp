// The upload of a 200 MiB folder to the stand-in cloud service running in its own
// process, against curl posting the same body to it; and the uploader's peak memory
// above idle, which must stay under the folder's size plus 16 MiB (the parts are held
// in memory, the message never is).
//   bench_cloud_upload [mebibytes] [rounds]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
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

}  // namespace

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

    double bestApp = 0, bestCurl = 0;
    // Each round's app upload and curl post run back to back under the same momentary
    // load, so the median of the rounds' ratios is what the target is judged by; the
    // best rounds alone swing with the machine's load.
    std::vector<double> ratios;
    qint64 peakAboveIdleKb = 0, folderBytes = 0, bodyBytes = 0;
    for (int round = 0; round < rounds; ++round) {
        const qint64 idleKb = StatusKb("VmRSS:");
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        {
            std::unique_ptr<WorkOrderResult> result = client.WorkorderResult();
            result->SetWorkOrderId(1);
            result->Measurements() = CloudHelpers::getMeasurements(folder);
            folderBytes = 0;
            for (const auto& m : result->Measurements())
                folderBytes += m.MeasurementData->size() + m.MeasurementImage->size();
            auto send = result->SendResultToServer();
            if (!Wait(send) || send.IsFaulted()) {
                std::fprintf(stderr, "upload failed: %s\n", qPrintable(send.Error()));
                return 1;
            }
        }
        const double appSeconds = clock.nsecsElapsed() / 1e9;
        peakAboveIdleKb = std::max(peakAboveIdleKb, StatusKb("VmHWM:") - idleKb);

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
            bodyBytes = body->Length();
            QFile out(bodyFile);
            if (!out.open(QIODevice::WriteOnly))
                return 1;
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
            return 1;
        }
        const double curlSeconds = clock.nsecsElapsed() / 1e9;
        QFile::remove(bodyFile);
        bestApp = std::max(bestApp, bodyBytes / appSeconds);
        bestCurl = std::max(bestCurl, bodyBytes / curlSeconds);
        ratios.push_back(curlSeconds / appSeconds);
        std::printf("round %d: app %.1f MB/s, curl %.1f MB/s\n", round + 1,
                    bodyBytes / appSeconds / 1e6, bodyBytes / curlSeconds / 1e6);
    }
    server.kill();
    server.waitForFinished();

    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    const double ratio = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    const double limitKb = folderBytes / 1024.0 + 16 * 1024;
    std::printf("body %.1f MB; best app %.1f MB/s, best curl %.1f MB/s\n", bodyBytes / 1e6,
                bestApp / 1e6, bestCurl / 1e6);
    std::printf("median of the rounds' app/curl throughput: %.0f %% (target >= 90 %%)\n",
                100 * ratio);
    std::printf("peak memory above idle %.1f MiB, limit %.1f MiB (folder + 16 MiB)\n",
                peakAboveIdleKb / 1024.0, limitKb / 1024.0);
    return ratio >= 0.9 && peakAboveIdleKb < limitKb ? 0 : 2;
}
