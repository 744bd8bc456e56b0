/*
 * Checks the upload of measurements, from files in a folder to the bytes a server receives. Fill()
 * loads a WorkOrderResult from the folder; its request body is then either drained directly and
 * compared with an expected text, or sent to the local test server and parsed again by Python.
 * Further tests make the server refuse, the peer stall or the body dry up, and check that the task
 * ends with an error. The last test covers the device that feeds the body to the request, written
 * to from other threads.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/Assets.h"
#include "storage/CloudHelpers.h"
#include "storage/cloud/WorkOrderResult.h"
#include "tests/storage/CloudFixture.h"

using namespace cloudtest;
using Tamrik::MobileApp::AlignmentClient::WorkOrderResult;
using Tamrik::MobileApp::Core::MimeBody;
using Tamrik::MobileApp::Core::MimeIdSource;

namespace {

// Content-IDs and the boundary fixed, so the body can be compared byte for byte.
class FixedIds : public MimeIdSource {
public:
    // Numbers the IDs in the order they are asked for, so the expected text also fixes that order.
    // The counter is mutable because the interface's method is const.
    QString NewContentId() const override { return QStringLiteral("cid-%1@test").arg(++n_); }
    QByteArray NewBoundary() const override { return "BOUNDARY"; }

private:
    mutable int n_ = 0;
};

// "+HH:MM" of the machine's zone at that local time.
QString Offset(const QDateTime& t) {
    // For -12600 seconds m is -210, which gives "-03:30". The sign is taken from m itself, since
    // an offset of less than an hour has 0 hours and would lose it.
    const int m = t.offsetFromUtc() / 60;
    return QString::asprintf("%c%02d:%02d", m < 0 ? '-' : '+', std::abs(m) / 60, std::abs(m) % 60);
}

QByteArray Drain(MimeBody& body) {
    // Bounds each wait, so that a writer that hangs cannot hang the test. Read() gives 0 at the
    // end, and also when the time-out passes with nothing read, so a stalled body shows up as a
    // short result.
    body.Buffer().Reader().SetReadTimeout(10000);
    QByteArray all;
    char chunk[4096];
    while (const qint64 n = body.Buffer().Reader().Read(chunk, sizeof chunk))
        all.append(chunk, n);
    return all;
}

// The entity as Python's own MIME parser reads it.
QJsonObject ParseWithPython(const QByteArray& entity) {
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(entity);
    // Python opens the file by name, so bytes still in Qt's buffer have to reach it first.
    file.flush();
    QProcess python;
    python.start("python3", {SHAFTALIGN_MIME_PARTS_PY, file.fileName()});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// A streamed body that arrives a piece per timer tick; it ends after all pieces, or
// goes quiet for good after stopAfter of them.
class TrickleDevice : public QIODevice {
public:
    static constexpr qint64 kPiece = 1024;
    TrickleDevice(int pieces, int stopAfter, int tickMs) : pieces_(pieces), stopAfter_(stopAfter) {
        // Unbuffered, so QIODevice keeps no bytes of its own and pending_ holds all that is
        // unread.
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QObject::connect(&tick_, &QTimer::timeout, this, [this] {
            // A stopAfter of -1 never matches, because given_ counts up from 0; such a device
            // stops only after its last piece.
            if (given_ == pieces_ || given_ == stopAfter_)
                return tick_.stop();
            pending_ += QByteArray(kPiece, char('a' + given_++ % 26));
            emit readyRead();
        });
        tick_.start(tickMs);
    }
    // The full length even for a device that goes quiet, so the request goes on expecting bytes
    // that do not come.
    qint64 Length() const { return pieces_ * kPiece; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return pending_.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // With nothing pending, -1 says the stream is over and 0 says that more may follow. A
        // device stopped early stays at 0 for good and so looks slow, not finished.
        if (pending_.isEmpty())
            return given_ == pieces_ ? -1 : 0;
        const qint64 n = std::min<qint64>(maxSize, pending_.size());
        std::memcpy(data, pending_.constData(), size_t(n));
        pending_.remove(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const int pieces_;
    const int stopAfter_;
    int given_ = 0;
    QByteArray pending_;
    QTimer tick_;
};

class UploadTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        ASSERT_TRUE(data.isValid());
        platform::Paths::setDataDir(data.path());
        folder = data.filePath("wo");
        QDir().mkpath(folder);
    }
    void File(const QString& name, const QByteArray& bytes, const QDateTime& time) {
        QFile f(QDir(folder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // setFileTime() needs an open file, and Append opens it without emptying it. The bytes
        // were flushed by the close before, so no later write moves the time on again.
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
    }
    void Fill(WorkOrderResult& result) {
        result.Measurements() = CloudHelpers::getMeasurements(folder);
        CloudHelpers::AlignmentReport report = CloudHelpers::getReport(folder);
        // A folder without a report leaves the result's report unset, which keeps the key out of
        // the JSON.
        if (report.Report)
            result.SetReport(report);
    }

    QTemporaryDir data;
    QString folder;
    const QByteArray record = "1\n2\n3\n4\n5\n6\n7\n8\nClock\n10\n";
    // The length is given because the bytes hold a NUL, at which a plain literal would end: 7
    // bytes up to and including it, then 12 for the boundary text, make 19. That text puts a
    // look-alike of the fixed boundary inside the content, which must still be copied unchanged.
    const QByteArray image =
        QByteArray("\x89PNG\r\n\0--BOUNDARY\r\n", 19) + QByteArray(300, '\xff');
    const QByteArray pdf = "%PDF-1.4\r\n%%EOF";
    // The 250 ms appear in the JSON as ".25", without the trailing zero; pdfTime has no fraction
    // and gets none.
    const QDateTime recordTime{QDate(2026, 3, 1), QTime(10, 0, 0, 250)};
    const QDateTime pdfTime{QDate(2026, 3, 1), QTime(11, 0)};
};

}  // namespace

TEST_F(UploadTest, WorkOrderBodyByteForByte) {
    File("r1.txt", record, recordTime);
    File("r1.png", image, recordTime);
    File("report.pdf", pdf, pdfTime);
    // Declared before the result that is given it, so it outlives the result.
    FixedIds ids;
    WorkOrderResult result(server.Url() + "x", nullptr, ids);
    result.SetWorkOrderId(7);
    result.SetName("");
    Fill(result);

    const std::unique_ptr<MimeBody> body = result.GetRequestHttpContent();
    // The IDs show the order in which they are drawn: the report takes cid-1, the record cid-2,
    // its image cid-3, and the root part cid-4 although it is written first. The JSON begins with
    // a byte order mark.
    const QByteArray root =
        "\xEF\xBB\xBF{\"RelatedWorkOrderId\":7,\"Name\":\"\",\"Report\":{\"Timestamp\":\"2026-03-"
        "01T11:00:00" +
        Offset(pdfTime).toUtf8() +
        "\",\"ReportCid\":\"cid-1@test\",\"AttachedAlignments\":[null]},\"Alignments\":[{"
        "\"Timestamp\":\"2026-03-01T10:00:00.25" +
        Offset(recordTime).toUtf8() +
        "\",\"MeasurementDataCid\":\"cid-2@test\",\"MeasurementImageCid\":\"cid-3@test\"}]}";
    // The entity's own headers are part of the streamed bytes. The start parameter names the root
    // part, and the text part, unlike the binary ones, has no Content-Transfer-Encoding.
    const QByteArray expected =
        "Content-Type: multipart/related; boundary=\"BOUNDARY\"; type=\"application/json\"; "
        "start-info=\"application/json\"; start=\"<cid-4@test>\"\r\n"
        "MIME-Version: 1.0\r\n\r\n"
        "--BOUNDARY\r\nContent-Type: application/json\r\nContent-ID: <cid-4@test>\r\n\r\n" +
        root +
        "\r\n--BOUNDARY\r\nContent-Type: application/octet-stream\r\n"
        "Content-Transfer-Encoding: binary\r\nContent-Description: Report\r\n"
        "Content-ID: <cid-1@test>\r\n\r\n" +
        pdf +
        "\r\n--BOUNDARY\r\nContent-Type: text/plain\r\nContent-Description: Measurements\r\n"
        "Content-ID: <cid-2@test>\r\n\r\n" +
        record +
        "\r\n--BOUNDARY\r\nContent-Type: application/octet-stream\r\n"
        "Content-Transfer-Encoding: binary\r\nContent-Description: MeasurementImage\r\n"
        "Content-ID: <cid-3@test>\r\n\r\n" +
        image + "\r\n--BOUNDARY--\r\n";
    const QByteArray written = Drain(*body);
    EXPECT_EQ(written, expected);
    // The announced length has to match the streamed bytes exactly, headers and closing boundary
    // included.
    EXPECT_EQ(body->Length(), expected.size());
}

TEST_F(UploadTest, MachineBodyHasNoWorkOrderAndNoImage) {
    File("machine.data", "M1\n0\n", recordTime);
    FixedIds ids;
    WorkOrderResult result(server.Url(), nullptr, ids);
    result.SetName("M1");
    // A machine file gives one measurement without an image. No work order ID is set, so it is
    // written as null, while the report and image keys are left out altogether; the record
    // therefore gets cid-1.
    result.Measurements() = *CloudHelpers::getMachineData(QDir(folder).filePath("machine.data"));
    const std::unique_ptr<MimeBody> body = result.GetRequestHttpContent();
    const QByteArray written = Drain(*body);
    EXPECT_TRUE(written.contains(
        "\xEF\xBB\xBF{\"RelatedWorkOrderId\":null,\"Name\":\"M1\","
        "\"Alignments\":[{\"Timestamp\":\"2026-03-01T10:00:00.25" +
        Offset(recordTime).toUtf8() + "\",\"MeasurementDataCid\":\"cid-1@test\"}]}\r\n"))
        << written.toStdString();
    EXPECT_FALSE(written.contains("MeasurementImage"));
}

TEST_F(UploadTest, ServerReceivesTheMessageAsAnyMimeReaderReadsIt) {
    File("r1.txt", record, recordTime);
    File("r1.png", image, recordTime);
    File("report.pdf", pdf, pdfTime);
    auto client = MakeClient(server.Url("p"));
    ASSERT_TRUE(LogIn(*client));
    std::unique_ptr<WorkOrderResult> result = client->WorkorderResult();
    result->SetWorkOrderId(7);
    Fill(*result);
    auto task = result->SendResultToServer();
    // Checked before Wait(): starting the upload must not count as having finished it.
    EXPECT_FALSE(result->IsTransactionFinished());
    ASSERT_TRUE(Wait(task));
    ASSERT_FALSE(task.IsFaulted()) << task.Error().toStdString();
    EXPECT_TRUE(result->IsTransactionFinished());
    EXPECT_EQ(server.requests.last().path,
              "/p/Orvant.Palvex.Server.Services/ZerithAlign/api/v1/Measurement");
    EXPECT_EQ(server.requests.last().authorization,
              QByteArray("Bearer ") + CloudTestServer::kToken);

    ASSERT_EQ(server.uploads.size(), 1);
    const CloudTestServer::Upload& upload = server.uploads.first();
    EXPECT_EQ(upload.contentLength.toLongLong(), upload.body.size());
    const QJsonObject message = ParseWithPython(upload.body);
    EXPECT_EQ(message["content_type"].toString(), "multipart/related");
    EXPECT_TRUE(message["defects"].toArray().isEmpty());
    const QJsonArray parts = message["parts"].toArray();
    // The root, the report, the record and its image.
    ASSERT_EQ(parts.size(), 4);
    auto header = [&](int i, const char* name) {
        return parts[i].toObject()["headers"].toObject()[name].toString();
    };
    auto content = [&](int i) {
        return QByteArray::fromBase64(parts[i].toObject()["content"].toString().toLatin1());
    };
    EXPECT_EQ(message["params"].toObject()["start"].toString(), header(0, "Content-ID"));
    const QByteArray rootBytes = content(0);
    ASSERT_TRUE(rootBytes.startsWith("\xEF\xBB\xBF"));
    // Skips the three bytes of the byte order mark, so that the parser gets the JSON alone.
    const QJsonObject root = QJsonDocument::fromJson(rootBytes.mid(3)).object();
    EXPECT_EQ(root["RelatedWorkOrderId"].toInt(), 7);
    const QJsonObject alignment = root["Alignments"].toArray()[0].toObject();
    // Each Content-ID named in the root leads to its part, with its own content.
    const std::tuple<QString, QString, QByteArray, QString> named[] = {
        {root["Report"].toObject()["ReportCid"].toString(), "Report", pdf, "binary"},
        {alignment["MeasurementDataCid"].toString(), "Measurements", record, ""},
        {alignment["MeasurementImageCid"].toString(), "MeasurementImage", image, "binary"},
    };
    // Part 0 is the root, so part i belongs to named[i - 1]. The JSON holds the bare ID and the
    // header wraps it in angle brackets. The record has no transfer encoding, and a missing header
    // reads as an empty string.
    for (int i = 1; i < 4; ++i) {
        const auto& [cid, description, bytes, encoding] = named[i - 1];
        SCOPED_TRACE(description.toStdString());
        EXPECT_EQ(header(i, "Content-ID"), "<" + cid + ">");
        EXPECT_EQ(header(i, "Content-Description"), description);
        EXPECT_EQ(header(i, "Content-Transfer-Encoding"), encoding);
        // Python's parser hands contents over with its own line breaks.
        EXPECT_EQ(content(i), QByteArray(bytes).replace("\r\n", "\n"));
    }
}

TEST_F(UploadTest, FailedUploadsLeaveTheFlagFalse) {
    File("r1.txt", record, recordTime);
    File("r1.png", image, recordTime);
    auto client = MakeClient(server.Url());
    ASSERT_TRUE(LogIn(*client));
    // Switched only after the login, which has to succeed for the upload itself to meet the 500.
    server.switches.status = 500;
    std::unique_ptr<WorkOrderResult> result = client->WorkorderResult();
    Fill(*result);
    auto task = result->SendResultToServer();
    ASSERT_TRUE(Wait(task));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(result->IsTransactionFinished());
    EXPECT_EQ(task.Error(), "Response status code does not indicate success: 500");

    // Here the connection itself fails, so there is no status to report, and only the fault is
    // checked.
    auto closed = MakeClient(ClosedUrl());
    auto refused = closed->WorkorderResult();
    Fill(*refused);
    auto none = refused->SendResultToServer();
    ASSERT_TRUE(Wait(none));
    EXPECT_TRUE(none.IsFaulted());
}

// A peer that accepts the connection and never reads: the upload must end with an
// error, its writer (blocked on a full stream) released. The task completes only
// after the writer has ended.
TEST_F(UploadTest, StalledPeerEndsTheUploadAndReleasesTheWriter) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // The port stays 0, so the system picks a free one; getsockname() reads it back for the URL.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing calls accept(): the kernel completes the connection from the backlog, so the client
    // can connect and send until the socket buffers are full.
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

    auto client =
        MakeClient(QStringLiteral("http://127.0.0.1:%1/").arg(ntohs(address.sin_port)), 300);
    std::unique_ptr<WorkOrderResult> result = client->WorkorderResult();
    // 16 MiB of image, meant to exceed what the sockets and the stream can hold, so that the
    // writer really blocks.
    result->Measurements().append({0, recordTime, record, QByteArray(16 << 20, 'i')});
    auto task = result->SendResultToServer();
    ASSERT_TRUE(Wait(task, 20000));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(result->IsTransactionFinished());
    // Destroyed while the listener is still open, so the clean-up gets no help from a connection
    // being cut.
    result.reset();
    ::close(listener);
}

// The inactivity time-out counts from the last step that moved: a body that trickles
// in for longer than the time-out is sent whole; one that goes quiet is cut.
TEST_F(UploadTest, StreamedBodyTimesOutOnlyWhenItStopsMoving) {
    const struct {
        const char* name;
        int stopAfter;
    } cases[] = {{"keeps moving", -1}, {"goes quiet", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpClient::Options options;
        options.inactivityTimeoutMs = 400;
        HttpClient http(options);
        http.SetDefaultHeader("Authorization", QByteArray("Bearer ") + CloudTestServer::kToken);
        // Twenty pieces 60 ms apart: three times the time-out in all.
        TrickleDevice body(20, c.stopAfter, 60);
        std::optional<HttpClient::Answer> answer;
        QElapsedTimer clock;
        clock.start();
        http.PostStream(QUrl(server.Url(QString(CloudTestServer::kBasePath) + "/Measurement")),
                        &body, body.Length(), "application/octet-stream", 1024,
                        [&](const HttpClient::Answer& a) { answer = a; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        if (c.stopAfter < 0) {
            EXPECT_TRUE(answer->Succeeded()) << answer->FailureText().toStdString();
            // Twenty pieces at 60 ms take about 1200 ms. The bound is 3 * 400 / 2 = 600, well past
            // one time-out yet with room for timers that run early.
            EXPECT_GE(clock.elapsed(), 3 * options.inactivityTimeoutMs / 2);
            EXPECT_EQ(server.uploadedBytes, body.Length());
        } else {
            EXPECT_TRUE(answer->transportFailed);
            // After four pieces, about 240 ms, nothing moves, and the request is cut no sooner
            // than a full time-out after its start.
            EXPECT_GE(clock.elapsed(), options.inactivityTimeoutMs);
        }
    }
    // Of the two bodies, only the one sent whole counts as an upload.
    EXPECT_EQ(server.uploadCount, 1);
}

// The request's side of the body: what is there, readyRead when more comes, and the
// writer's failure as a read error the request sees.
TEST(MimeBodyDeviceTest, HandsOverWhatIsThereAndEndsWithTheWritersError) {
    auto buffer = std::make_shared<Tamrik::MobileApp::Core::SlidingBuffer>(65536);
    Tamrik::MobileApp::Core::MimeBodyDevice device(buffer);
    QSignalSpy readyRead(&device, &QIODevice::readyRead);
    char out[16];
    // An empty but open buffer gives 0, not -1, so the request takes it as a pause and not as the
    // end.
    EXPECT_EQ(device.read(out, sizeof out), 0);
    std::thread writer([&] { buffer->Writer().Write("abcd", 4); });
    writer.join();
    // The writer has already been joined, and wait() looks for a signal that comes after its call.
    // So readyRead has to be delivered through this thread's event loop, not emitted directly on
    // the writer's thread.
    ASSERT_TRUE(readyRead.wait(5000));
    EXPECT_EQ(device.bytesAvailable(), 4);
    EXPECT_EQ(device.read(out, sizeof out), 4);
    std::thread failing([&] { buffer->Fail("disk gone"); });
    failing.join();
    // A failure brings no bytes but must still raise readyRead, or the request would not read
    // again and would miss the error.
    ASSERT_TRUE(readyRead.wait(5000));
    EXPECT_EQ(device.read(out, sizeof out), -1);
    EXPECT_EQ(device.errorString(), "disk gone");
}
