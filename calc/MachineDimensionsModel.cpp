/*
 * Holds the machine distances and a rod offset that follows the connected M unit's generation.
 * Setters and unit changes both end in raiseValuesChanged, even when the value stays the same.
 */
#include "calc/MachineDimensionsModel.h"

#include "calc/MUnitGeneration.h"

MachineDimensionsModel::MachineDimensionsModel(QObject* parent) : QObject(parent) {
    rodOffset_ = RodOffsetForConnectedUnit();
    connect(&MUnitGeneration::instance(), &MUnitGeneration::Changed, this,
            &MachineDimensionsModel::takeRodOffset);
}

float MachineDimensionsModel::RodOffsetForConnectedUnit() {
    const MUnitGeneration& gen = MUnitGeneration::instance();
    // GX9 is asked first and wins if both flags are set.
    if (gen.IsGX9())
        return RodOffsetGX9;
    if (gen.IsGX8())
        return RodOffsetGX8;
    return RodOffsetOther;
}

void MachineDimensionsModel::takeRodOffset() {
    rodOffset_ = RodOffsetForConnectedUnit();
    raiseValuesChanged();
}

void MachineDimensionsModel::store(float& field, float mm) {
    // Stored before raising, so listeners read the new value.
    field = mm;
    raiseValuesChanged();
}

void MachineDimensionsModel::SetS2M(float mm) {
    store(s2M_, mm);
}

void MachineDimensionsModel::SetC2M(float mm) {
    store(c2M_, mm);
}
