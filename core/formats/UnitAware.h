#pragma once

#include <functional>
#include <utility>

// Tells whether the metric member applies. Asked on every access, so a pair follows the
// unit system when its decider reads the current one (InputContext::IsMetric).
using UnitDecider = std::function<bool()>;

// A value with a metric and an imperial variant: the metric one while the decider says
// true (without a decider, the imperial one).
template <class T>
class UnitAware {
public:
    UnitAware(T metric, T imperial, UnitDecider decider)
        : metric_(std::move(metric)),
          imperial_(std::move(imperial)),
          decider_(std::move(decider)) {}

    const T& access() const { return decider_ && decider_() ? metric_ : imperial_; }

    const T& metric() const { return metric_; }
    const T& imperial() const { return imperial_; }

private:
    T metric_;
    T imperial_;
    UnitDecider decider_;
};
