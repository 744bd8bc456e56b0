/*
 * Evaluates a keyframed curve by cubic Hermite interpolation. The constructor and addKey keep the
 * keys sorted by time, which the binary searches here rely on. Tangents are used as stored, so
 * after adding a key smoothTangents has to run again if the slopes should fit the new neighbours.
 */
#include "platform/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {
bool earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep their given order; between other keys such a pair
    // makes a step from the first value to the last.
    std::stable_sort(keys_.begin(), keys_.end(), earlier);
}

AnimationCurve AnimationCurve::linear(double t0, double v0, double t1, double v1) {
    // Equal times would make the slope below a division by zero.
    if (t0 == t1)
        return AnimationCurve({Keyframe{t0, v0}});
    const double slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(double t0, double v0, double t1, double v1) {
    if (t0 == t1)
        return AnimationCurve({Keyframe{t0, v0}});
    return AnimationCurve({Keyframe{t0, v0}, Keyframe{t1, v1}});
}

int AnimationCurve::addKey(const Keyframe& key) {
    // A new key goes behind those at the same time: adding time 1 to keys at 0, 1, 1, 2 returns
    // index 3.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key, earlier);
    it = keys_.insert(it, key);
    return int(it - keys_.begin());
}

double AnimationCurve::evaluate(double time) const {
    if (keys_.empty())
        return 0.0;
    if (std::isnan(time))
        return std::numeric_limits<double>::quiet_NaN();
    // This exit and the next leave only times strictly inside the key range, so the search below
    // finds a key that is neither the first nor the end.
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    // First key after time; the one before it is at or before time, strictly earlier
    // than it, so the segment has a length.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](double t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const double span = k1.time - k0.time;
    const double s = (time - k0.time) / span;
    const double s2 = s * s;
    const double s3 = s2 * s;
    // The Hermite weights of the two values and two tangents; halfway, at s = 0.5, they are 0.5,
    // 0.125, 0.5 and -0.125 in the order h00, h10, h01, h11.
    const double h00 = 2 * s3 - 3 * s2 + 1;
    const double h10 = s3 - 2 * s2 + s;
    const double h01 = -2 * s3 + 3 * s2;
    const double h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span converts them to slopes per unit of s.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

void AnimationCurve::smoothTangents() {
    const size_t n = keys_.size();
    for (size_t i = 0; i < n; ++i) {
        double tangent = 0.0;
        if (i > 0 && i + 1 < n) {
            const Keyframe& a = keys_[i - 1];
            const Keyframe& k = keys_[i];
            const Keyframe& b = keys_[i + 1];
            // Keys that share a time count as slope 0, which leaves the tangent flat. For keys (0,
            // 0), (1, 1), (2, 4) the slopes are 1 and 3, and the middle tangent is 2.
            const double before = k.time > a.time ? (k.value - a.value) / (k.time - a.time) : 0.0;
            const double after = b.time > k.time ? (b.value - k.value) / (b.time - k.time) : 0.0;
            // A peak or a dip (the slopes differ in sign, or one is flat) stays flat.
            if (before * after > 0.0)
                tangent = (before + after) / 2.0;
        }
        keys_[i].inTangent = keys_[i].outTangent = tangent;
    }
}

}  // namespace platform
