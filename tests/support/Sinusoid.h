#pragma once

// z = a + b cos θ + c sin θ with θ in degrees: the curve a detector reading
// follows over a turn of the shafts. Header-only.

#include <cmath>
#include <numbers>

namespace testsupport {

struct Sinusoid {
    double a = 0, b = 0, c = 0;
    float at(double degrees) const {
        const double th = degrees * std::numbers::pi / 180.0;
        return static_cast<float>(a + b * std::cos(th) + c * std::sin(th));
    }
};

}  // namespace testsupport
