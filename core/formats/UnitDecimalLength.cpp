/*
 * Holds one process-wide decimals setting behind a function-local static.
 */
#include "core/formats/UnitDecimalLength.h"

#include "platform/Statics.h"

namespace {
UnitDecimalLengths& length() {
    static UnitDecimalLengths value = [] {
        // The reset re-enters length(), so it must not run before this initializer has returned.
        platform::registerStaticReset([] { length() = UnitDecimalLengths::SHORT; });
        return UnitDecimalLengths::SHORT;
    }();
    return value;
}
}  // namespace

UnitDecimalLengths UnitDecimalLength::Length() {
    return length();
}

void UnitDecimalLength::SetLength(UnitDecimalLengths value) {
    length() = value;
}
