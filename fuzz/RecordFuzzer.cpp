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
#include <memory>

#include "fuzz/QuietMessages.h"
#include "storage/CloudHelpers.h"
#include "storage/LocalWorkOrder.h"

namespace {

QString& workOrderPath() {
    static QString path;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(fuzzsupport::QuietAppMessages);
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
