#pragma once

#include <QString>
#include <memory>

#include "units/BluetoothService.h"

// Holder of the one Bluetooth transport. Unless another service is installed, it is
// the bridge to the platform plug-in (Plugins::AndroidBluetoothService).
class Bluetooth {
public:
    static BluetoothService& service();
    static BluetoothService& getService() { return service(); }
    static void setService(std::unique_ptr<BluetoothService> service);

    static bool isLaserKit;

    static QString convertInput(const QString& senderId, const QString& receiverId,
                                const QString& inputstring);
};
