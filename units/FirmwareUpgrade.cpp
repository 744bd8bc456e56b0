#include "units/FirmwareUpgrade.h"

#include "platform/Statics.h"

namespace {
const bool registered = [] {
    platform::registerStaticReset([] { FirmwareUpgrade::isActive = false; });
    return true;
}();
}  // namespace

bool FirmwareUpgrade::isActive = false;
