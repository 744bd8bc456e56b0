// Feeds arbitrary bytes to the readers of the cloud service's answers: the MIME
// reader (with and without the answer's own Content-Type to fall back on), the
// Content-Type parser and the work order built from the root JSON. An answer comes
// from the network; nothing in it may crash, hang or trip a sanitizer: a bad one is
// an error text and no work order.
#include <cstddef>
#include <cstdint>

#include "fuzz/QuietMessages.h"
#include "storage/cloud/MimeEntity.h"
#include "storage/cloud/WorkOrderJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(fuzzsupport::QuietAppMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tamrik::MobileApp;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    AlignmentClient::ParseWorkOrderAnswer(bytes, {}, &error);
    AlignmentClient::ParseWorkOrderAnswer(bytes, "multipart/related; boundary=b; start=<r>",
                                          &error);
    if (const auto entity = Core::MimeReader::Load(bytes, {}, &error))
        for (const Core::MimeEntity::Part& part : entity->parts)
            Core::MimeContentType::Parse(part.Header("Content-Type"));
    Core::MimeContentType::Parse(bytes.left(bytes.indexOf('\n')));
    return 0;
}
