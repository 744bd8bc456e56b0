// The stand-in cloud service as a process of its own, for the upload benchmark and
// the walks: prints "listening URL" once it accepts requests.
//   cloud_test_server [--port N] [--https CERTDIR] [--count-uploads] [--work-order ID]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "tests/support/CloudTestServer.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption port("port", "port to listen on (0: any)", "N", "0");
    const QCommandLineOption https("https", "serve HTTPS with the certificate in DIR", "DIR");
    const QCommandLineOption count("count-uploads", "count uploads instead of keeping them");
    const QCommandLineOption order("work-order", "serve a pending work order with this id", "ID");
    parser.addOptions({port, https, count, order});
    parser.addHelpOption();
    parser.process(app);

    testsupport::CloudTestServer server(parser.value(https));
    server.switches.keepUploads = !parser.isSet(count);
    for (const QString& id : parser.values(order)) {
        testsupport::CloudTestServer::ServedWorkOrder w;
        w.id = id.toInt();
        w.rootJson = QJsonDocument(QJsonObject{{"Title", "Work order " + id},
                                               {"MachineName", "Machine " + id},
                                               {"MeasureCid", "machine@test"},
                                               {"DueDate", QJsonValue::Null}})
                         .toJson();
        w.machineRecord = "Machine " + id.toUtf8() + ";0;0";
        server.workOrders.append(w);
    }
    if (!server.Start(quint16(parser.value(port).toUInt()))) {
        std::fprintf(stderr, "cloud_test_server: cannot listen\n");
        return 1;
    }
    std::printf("listening %s\n", qPrintable(server.Url()));
    std::fflush(stdout);
    return app.exec();
}
