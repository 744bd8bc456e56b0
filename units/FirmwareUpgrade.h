#pragma once

#include <QString>

// The firmware upgrade of the units. While it runs, discovery, connecting and the
// sampling loop hold still and its lines go to the upgrade.
class FirmwareUpgrade {
public:
    static bool isActive;
    // The upgrade file in the packaged firmware folder. Nothing sets it, so no upgrade
    // is offered.
    static QString UpgradeFileName;

    // The version the upgrade file brings: its name up to the last "." (a name without
    // one whole), empty while there is no file.
    static QString UpgradeVersionString();
};
