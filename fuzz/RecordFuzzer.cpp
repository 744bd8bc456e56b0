// Feeds arbitrary text to the readers of stored files: the key-tab-value record
// parser and the machine-record build (both distance modes), and the "work.order"
// reader through a file. Records and work orders come from the cloud service and
// from earlier versions of the app; nothing in them may crash, hang or trip a
// sanitizer: a bad record builds none and a bad work order reads as none.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "storage/CloudHelpers.h"
#include "storage/LocalWorkOrder.h"

namespace {

QString& workOrderPath() {
    static QString path;
    return path;
}

void quiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (QLatin1String(context.category ? context.category : "").startsWith(QLatin1String("app.")))
        return;
    if (type >= QtWarningMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(quiet);
    static QTemporaryDir folder;
    workOrderPath() = QDir(folder.path()).filePath(QStringLiteral("work.order"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    LocalWorkOrders::Parser::Parse(lines);
    LocalWorkOrders::LocalWorkOrder::CreateWorkOrder(lines, true);
    LocalWorkOrders::LocalWorkOrder::CreateWorkOrder(lines, false);

    QFile file(workOrderPath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.close();
        if (const auto wo = CloudHelpers::readWoFromFile(workOrderPath()))
            CloudHelpers::writeWoToFile(*wo, workOrderPath());
    }
    return 0;
}
