/*
 * Adds a bolt count and a bolt-circle diameter to the inherited dimensions, so the flange
 * calculation can turn slopes into a correction at each bolt.
 */
#pragma once

#include <cstdint>

#include "calc/MachineDimensionsModel.h"

// The dimensions of a vertically mounted machine on a flange.
class DizMachineDimensionsModel : public MachineDimensionsModel {
    Q_OBJECT
public:
    explicit DizMachineDimensionsModel(QObject* parent = nullptr)
        : MachineDimensionsModel(parent) {}

    std::int32_t NumberOfBolts() const { return numberOfBolts_; }
    void SetNumberOfBolts(std::int32_t bolts) {
        numberOfBolts_ = bolts;
        raiseValuesChanged();
    }
    // Bolt-circle diameter (mm).
    float MachineDiameter() const { return machineDiameter_; }
    void SetMachineDiameter(float mm) { store(machineDiameter_, mm); }
    float MachineRadius() const { return machineDiameter_ * 0.5f; }

private:
    std::int32_t numberOfBolts_ = 0;
    // NaN until a diameter is set, so the radius derived from it is NaN too.
    float machineDiameter_ = NaN;
};
