#pragma once

#include <array>

#include "calc/ResultComponent.h"

// Two of the four feet of the train held fixed: every foot is measured against
// the straight line through the two locked feet. Feet along the train: 0 the S
// machine's outer foot, 1 its inner foot, 2 the M machine's front foot (F1), 3
// its rear foot (F2). On a flipped screen the boxes run the other way, so a
// locked box i stands for foot 3 − i.
class FeetLock {
public:
    using Positions = std::array<float, 4>;  // mm along the train
    using Values = std::array<float, 4>;     // mm

    // The positions 0, Fs2Fs, Fs2Fs + Fs2F, Fs2Fs + Fs2F + F2F.
    static Positions FootPositions(float Fs2Fs, float Fs2F, float F2F);

    // The foot's value against the line through the two feet locked in the
    // running model; 0 unless exactly two are locked (or without a model). NaN for
    // a foot outside 0 to 3.
    static float getFeetLockFloatValue(int foot, const Positions& x, const Values& y);
    static float CalculateFoot(int foot, int firstLocked, int secondLocked, const Positions& x,
                               const Values& y);
};

namespace DataHelpers {

// The feet-lock form of the shims: the measured vertical corrections at F1 and F2
// against the lock line. Copies F2F, Fs2Fs and Fs2F of its dimension model on
// every change.
class FeetLockShims : public ResultComponent {
    Q_OBJECT
public:
    explicit FeetLockShims(ZevMachineDimensionsModel* machineDimensions, QObject* parent = nullptr)
        : ResultComponent(machineDimensions, parent) {}

    static float F2F();
    static float Fs2Fs();
    static float Fs2F();

    static float getFeetLockShimsFloatValue(int foot);
    // The signed arrow of a foot from the measured vertical offset and angle and
    // the two foot values f1, f2; 0 (no arrow) without a result.
    static int GetFLShimArrow(int foot, float f1, float f2);

protected:
    void CopyDimensions(const ZevMachineDimensionsModel& model) override;
};

}  // namespace DataHelpers
