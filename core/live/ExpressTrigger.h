#pragma once

#include <cmath>
#include <limits>

// The express methods' automatic press of the sample button, shared by both workflows'
// sampling screens. It follows the M unit's rotation: once the shaft has stood still
// (less than 0.3 degrees between readings, no sample under way) for more than 2 s, the
// screen is asked whether to press. For the first point the press also wants the dip:
// the shaft turned down past -3 degrees, more than 3 below where it was first seen, and
// back up by more than 3.
class ExpressTrigger {
public:
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

    // A new rotation reading at time t (the app's clock, seconds); busy while a sample is
    // being taken. Once the shaft has stood still long enough, wants(dip) says whether the
    // screen would press now; true is returned then, and the press counts as a movement.
    template <class Wants>
    bool OnRotation(float angle, double t, bool busy, Wants&& wants) {
        if (std::isnan(xpressInitialAngle))
            xpressInitialAngle = angle;
        else if (angle < xpressMinusAngle)
            xpressMinusAngle = angle;

        bool press = false;
        if (busy || !(std::abs(angle - _previousMrX) < 0.3f)) {
            lastAngleMovement = t;
        } else if (t - lastAngleMovement > 2.0) {
            const bool dip = angle > xpressMinusAngle + 3.0f && xpressMinusAngle < -3.0f &&
                             xpressMinusAngle < xpressInitialAngle - 3.0f;
            press = wants(dip);
            if (press)
                lastAngleMovement = t;
        }
        _previousMrX = angle;
        return press;
    }

    // A new sampling: the first reading seen is the starting angle again.
    void Reset() {
        xpressInitialAngle = NaN;
        xpressMinusAngle = 0;
    }

    float xpressInitialAngle = NaN;
    float xpressMinusAngle = 0;
    float _previousMrX = NaN;
    // The last time the rotation moved, a sample was under way or the trigger fired.
    double lastAngleMovement = 0;
};
