#pragma once

// The firmware upgrade of the units. While it runs, discovery, connecting and the
// sampling loop hold still and its lines go to the upgrade.
class FirmwareUpgrade {
public:
    static bool isActive;
};
