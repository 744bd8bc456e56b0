/*
 * Keeps the receiver's binding and the one installed plug-in. Both GetInstance and
 * A_SetupRxCallback have to supply a name before events can be delivered; until then postEvent
 * logs the line and drops it.
 */
#include "platform/BluetoothPlugin.h"

#include "platform/Log.h"
#include "platform/MessageTargets.h"
#include "platform/StaticValue.h"

namespace platform {

namespace {
std::unique_ptr<BluetoothPlugin>& installed() {
    static StaticValue<std::unique_ptr<BluetoothPlugin>> plugin;
    return plugin.value;
}
}  // namespace

bool BluetoothPlugin::GetInstance(const QString& receiverName, int /*mode*/) {
    receiverName_ = receiverName;
    return true;
}

void BluetoothPlugin::A_SetupRxCallback(const QString& methodName) {
    callbackMethod_ = methodName;
}

void BluetoothPlugin::postEvent(const QString& line) const {
    if (receiverName_.isEmpty() || callbackMethod_.isEmpty()) {
        Log::warning(lcBt(), QStringLiteral("Bluetooth plug-in has no receiver for: ") + line);
        return;
    }
    MessageTargets::post(receiverName_, callbackMethod_, line);
}

BluetoothPlugin* BluetoothPlugin::instance() {
    return installed().get();
}

void BluetoothPlugin::setInstance(std::unique_ptr<BluetoothPlugin> plugin) {
    // The holder owns the plug-in, so replacing it destroys the previous one and pointers taken
    // earlier from instance() become invalid.
    installed() = std::move(plugin);
}

}  // namespace platform
