// The stand-in cloud service as a process of its own, for the upload benchmark and
// the walks: prints "listening URL" once it accepts requests.
//   cloud_test_server [--port N] [--https CERTDIR] [--count-uploads] [--work-order ID]...
//                     [--user NAME] [--password TEXT] [--version V] [--log-requests]
// With --log-requests every request is printed as it arrives ("request POST /path"),
// then the user of a login and the JSON parts of an upload.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>

#include "tests/support/CloudTestServer.h"

namespace {

// The JSON parts of a multipart upload, each as compact JSON.
QList<QByteArray> JsonParts(const QByteArray& contentType, const QByteArray& body) {
    QList<QByteArray> parts;
    const auto match = QRegularExpression(QStringLiteral("boundary=\"?([^\";]+)"))
                           .match(QString::fromLatin1(contentType));
    if (!match.hasMatch())
        return parts;
    const QByteArray boundary = "--" + match.captured(1).toLatin1();
    qsizetype at = 0;
    while ((at = body.indexOf(boundary, at)) >= 0) {
        at += boundary.size();
        const qsizetype next = body.indexOf(boundary, at);
        const QByteArray part = body.mid(at, next < 0 ? -1 : next - at);
        const qsizetype split = part.indexOf("\r\n\r\n");
        if (split >= 0 && part.left(split).contains("application/json")) {
            const QJsonDocument doc = QJsonDocument::fromJson(part.mid(split + 4).trimmed());
            if (!doc.isNull())
                parts.append(doc.toJson(QJsonDocument::Compact));
        }
    }
    return parts;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption port("port", "port to listen on (0: any)", "N", "0");
    const QCommandLineOption https("https", "serve HTTPS with the certificate in DIR", "DIR");
    const QCommandLineOption count("count-uploads", "count uploads instead of keeping them");
    const QCommandLineOption order("work-order", "serve a pending work order with this id", "ID");
    const QCommandLineOption user("user", "the one user the service accepts", "NAME");
    const QCommandLineOption password("password", "that user's password", "TEXT");
    const QCommandLineOption version("version", "the service's controller version", "V");
    const QCommandLineOption logRequests("log-requests", "print every request as it arrives");
    parser.addOptions({port, https, count, order, user, password, version, logRequests});
    parser.addHelpOption();
    parser.process(app);

    testsupport::CloudTestServer server(parser.value(https));
    server.switches.keepUploads = !parser.isSet(count);
    if (parser.isSet(user))
        server.switches.user = parser.value(user);
    if (parser.isSet(password))
        server.switches.password = parser.value(password);
    if (parser.isSet(version))
        server.switches.version = parser.value(version);
    for (const QString& id : parser.values(order)) {
        testsupport::CloudTestServer::ServedWorkOrder w;
        w.id = id.toInt();
        w.rootJson = QJsonDocument(QJsonObject{{"Title", "Work order " + id},
                                               {"MachineName", "Machine " + id},
                                               {"MeasureCid", "machine@test"},
                                               {"DueDate", QJsonValue::Null}})
                         .toJson();
        // The machine's last horizontal record, its lines joined by ";".
        w.machineRecord = "Machine name:\tMachine " + id.toUtf8() +
                          ";Date:\t2026-01-10 09:00;Application:\tHorizontal;Unit:\tmm;"
                          "Resolution Angle:\t0.001;Resolution Offset:\t0.01;"
                          "Dist S-M\t300;Dist C-M\t120;Dist M-F\t250;Dist F-F\t400";
        server.workOrders.append(w);
    }
    if (!server.Start(quint16(parser.value(port).toUInt()))) {
        std::fprintf(stderr, "cloud_test_server: cannot listen\n");
        return 1;
    }
    std::printf("listening %s\n", qPrintable(server.Url()));
    std::fflush(stdout);
    QTimer report;
    qsizetype requestsTold = 0, uploadsTold = 0;
    if (parser.isSet(logRequests)) {
        QObject::connect(&report, &QTimer::timeout, [&] {
            for (; requestsTold < server.requests.size(); ++requestsTold) {
                const auto& r = server.requests[requestsTold];
                std::printf("request %s %s\n", r.method.constData(), qPrintable(r.path));
                // The user only: a password is never printed.
                if (r.path.endsWith(QLatin1String("/UserAccess")))
                    std::printf("login user %s\n",
                                qPrintable(QJsonDocument::fromJson(r.body)["user"].toString()));
            }
            for (; uploadsTold < server.uploads.size(); ++uploadsTold) {
                const auto& u = server.uploads[uploadsTold];
                for (const QByteArray& json : JsonParts(u.contentType, u.body))
                    std::printf("upload %s\n", json.constData());
            }
            std::fflush(stdout);
        });
        report.start(20);
    }
    return app.exec();
}
