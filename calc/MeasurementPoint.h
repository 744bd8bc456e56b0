#pragma once

#include <array>
#include <cstdint>

// The order of the positions of the clock methods; each value is the position's
// target rotation angle in degrees.
class MeasurementPoint {
public:
    enum PointOrder : std::int32_t { First = -90, Second = 0, Third = 90, Undefined = 91 };

    static constexpr std::array<PointOrder, 4> measuringSequence{First, Second, Third, Undefined};

    // The position of the model's current measurement point index (First while
    // none has been taken) and the one after it (Undefined from index 2 on).
    static PointOrder getCurrent();
    static PointOrder getNext();
    static float getTargetAngle();
};
