/*
 * Creates the desktop simulator, hands its ownership to Bluetooth and keeps only a raw pointer to
 * find it again. Data goes through Installed, which first checks that pointer against the current
 * service.
 */
#include "units/sim/Simulator.h"

#include <memory>

#include "platform/StaticValue.h"
#include "units/Bluetooth.h"
#include "units/sim/DesktopBluetoothService.h"

namespace {

// The simulator this process installed last; it counts only while it is still the
// Bluetooth service.
DesktopBluetoothService*& installed() {
    static platform::StaticValue<DesktopBluetoothService*> service;
    return service.value;
}

}  // namespace

DesktopBluetoothService& Simulator::InstallAsDefault(DataSimulator* dataSimulator) {
    auto service = std::make_unique<DesktopBluetoothService>();
    service->SetRoutineRunner(dataSimulator);
    // Taken before the move, which leaves the unique_ptr empty.
    DesktopBluetoothService& made = *service;
    Bluetooth::setService(std::move(service));
    installed() = &made;
    return made;
}

DesktopBluetoothService* Simulator::Installed() {
    BluetoothService* current = &Bluetooth::service();
    // The stored pointer is only compared, not dereferenced, because its service may have been
    // replaced since.
    return installed() && current == installed() ? installed() : nullptr;
}

DataSimulator* Simulator::Data() {
    DesktopBluetoothService* service = Installed();
    return service ? service->routineRunner() : nullptr;
}
