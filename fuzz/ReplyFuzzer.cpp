// Feeds arbitrary text to the unit protocol of a running horizontal scene with two
// simulated units connected: each input line goes to the plug-in receiver (notices,
// replies, upgrade lines), straight to the reply parser, and to the simulated units
// as a command frame; then one frame runs. Nothing may crash, leak or trip a
// sanitizer, whatever the units or the plug-in send.
#include <QCoreApplication>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz/QuietMessages.h"
#include "platform/Statics.h"
#include "tests/units/SimulatedRig.h"

namespace {

using testsupport::SimulatedRig;

std::unique_ptr<SimulatedRig>& rig() {
    static std::unique_ptr<SimulatedRig> r;
    return r;
}

// A fresh scene with the GX9 pair measuring; again now and then, so the lists that
// discovery lines grow stay short.
void compose() {
    rig().reset();
    platform::resetStatics();
    rig() = std::make_unique<SimulatedRig>();
    rig()->connectPair(QStringLiteral("QX-M9-10009"), QStringLiteral("QX-S9-11009"));
    Context::DoAction(Actions::ID::changeView,
                      QVariant::fromValue(AppModel::ViewId::DIALS9_OCLOCK));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(fuzzsupport::QuietAppMessages);
    compose();
    // The scene goes before the process-wide values it uses, as in the app.
    std::atexit([] { rig().reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static long inputs = 0;
    if (++inputs % 20000 == 0 || rig()->model().DiscoveredSensors().size() > 64 ||
        DesktopBluetoothService::sendQueue().size() > 256)
        compose();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size() && i < 32; ++i) {
        const QString& line = lines[i];
        rig()->receiver.HandleMessage(line);
        rig()->sampler.HandleMessage(line);
        for (int field = 0; field <= 4; ++field)
            Communication::DataSampler::ParseMessage(line,
                                                     Communication::DataSampler::MsgContent(field));
        // Answered, not posted: the input's lines would outgrow the line pacing.
        if (DesktopBluetoothService* service = Simulator::Installed())
            service->Answer(line, int(i % 2) + 1);
    }
    SimulatedRig::frame(0.05);
    return 0;
}
