#include "calc/MUnitGeneration.h"

#include "platform/Statics.h"

MUnitGeneration& MUnitGeneration::instance() {
    static MUnitGeneration* gen = [] {
        platform::registerStaticReset([] {
            // Keep the object (models hold connections to it); forget the unit.
            gen->isGX8_ = false;
            gen->isGX9_ = false;
        });
        return new MUnitGeneration;
    }();
    return *gen;
}

void MUnitGeneration::Set(bool isGX8, bool isGX9) {
    isGX8_ = isGX8;
    isGX9_ = isGX9;
    emit Changed();
}
