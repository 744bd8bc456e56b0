/*
 * Keeps the one transport behind a holder that service() fills on first use, unless setService has
 * installed another before.
 */
#include "units/Bluetooth.h"

#include "platform/StaticValue.h"
#include "units/AndroidBluetoothService.h"

bool Bluetooth::isLaserKit = false;

namespace {
std::unique_ptr<BluetoothService>& holder() {
    static platform::StaticValue<std::unique_ptr<BluetoothService>> instance;
    return instance.value;
}
}  // namespace

BluetoothService& Bluetooth::service() {
    auto& s = holder();
    if (!s)
        s = std::make_unique<Plugins::AndroidBluetoothService>();
    return *s;
}

void Bluetooth::setService(std::unique_ptr<BluetoothService> service) {
    // The replaced service is destroyed here, so references obtained earlier from service() must
    // not be used afterwards.
    holder() = std::move(service);
}

QString Bluetooth::convertInput(const QString&, const QString&, const QString& inputstring) {
    return inputstring;
}
