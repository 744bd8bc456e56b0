#pragma once

class DataSimulator;
class DesktopBluetoothService;

// The desktop simulator as the app's Bluetooth transport.
class Simulator {
public:
    // Makes a desktop simulator the Bluetooth service, answering with the readings of
    // the scene's data simulator (which also runs its deliveries). Lines go to the
    // receiver named in CreateBTInstance. Returns the installed service.
    static DesktopBluetoothService& InstallAsDefault(DataSimulator* dataSimulator);
    // The installed simulator, or none when the Bluetooth service is another one.
    static DesktopBluetoothService* Installed();
    // Its data simulator, or none.
    static DataSimulator* Data();
};
