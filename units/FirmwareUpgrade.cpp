#include "units/FirmwareUpgrade.h"

#include "platform/Statics.h"

namespace {
const bool registered = [] {
    platform::registerStaticReset([] {
        FirmwareUpgrade::isActive = false;
        FirmwareUpgrade::UpgradeFileName.clear();
    });
    return true;
}();
}  // namespace

bool FirmwareUpgrade::isActive = false;
QString FirmwareUpgrade::UpgradeFileName;

QString FirmwareUpgrade::UpgradeVersionString() {
    const qsizetype dot = UpgradeFileName.lastIndexOf(u'.');
    return dot < 0 ? UpgradeFileName : UpgradeFileName.left(dot);
}
