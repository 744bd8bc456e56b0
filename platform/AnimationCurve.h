#pragma once

#include <vector>

namespace platform {

// One key of an AnimationCurve: the value at a time and the slopes (value per time)
// with which the curve arrives at and leaves it.
struct Keyframe {
    double time = 0.0;
    double value = 0.0;
    double inTangent = 0.0;
    double outTangent = 0.0;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// An easing or shape curve: cubic Hermite segments between keyframes kept in time
// order. Before the first key it holds the first value, after the last the last
// value; a curve with one key is constant, an empty curve is 0, and a NaN time gives
// NaN.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight from (t0, v0) to (t1, v1). With t0 == t1 the curve has one key (t0, v0).
    static AnimationCurve linear(double t0, double v0, double t1, double v1);
    // From (t0, v0) to (t1, v1) with flat tangents at both ends (slow in, slow out).
    static AnimationCurve easeInOut(double t0, double v0, double t1, double v1);

    double evaluate(double time) const;

    // Inserts the key in time order and returns its index.
    int addKey(const Keyframe& key);
    int addKey(double time, double value) { return addKey(Keyframe{time, value}); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int keyCount() const { return int(keys_.size()); }
    bool isEmpty() const { return keys_.empty(); }

    // Automatic tangents for every key: an inner key takes the mean of the slopes of
    // its two segments, and is flat where it is a peak or a dip so the curve does not
    // overshoot it; the first and last keys are flat.
    void smoothTangents();

private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform
