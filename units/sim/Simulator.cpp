#include "units/sim/Simulator.h"

#include <memory>

#include "units/Bluetooth.h"
#include "units/sim/DesktopBluetoothService.h"

DesktopBluetoothService& Simulator::InstallAsDefault(DataSimulator* dataSimulator) {
    auto service = std::make_unique<DesktopBluetoothService>();
    service->SetRoutineRunner(dataSimulator);
    DesktopBluetoothService& installed = *service;
    Bluetooth::setService(std::move(service));
    return installed;
}

DesktopBluetoothService* Simulator::Installed() {
    return dynamic_cast<DesktopBluetoothService*>(&Bluetooth::service());
}

DataSimulator* Simulator::Data() {
    DesktopBluetoothService* service = Installed();
    return service ? service->routineRunner() : nullptr;
}
