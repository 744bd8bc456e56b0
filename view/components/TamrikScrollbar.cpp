#include "view/components/TamrikScrollbar.h"

#include <algorithm>
#include <cmath>

void TamrikScrollbar::SetDotCount(int n) {
    dotCount_ = std::max(0, n);
    OnScrollPositionChanged(0, y_);
}

void TamrikScrollbar::OnScrollPositionChanged(double, double y) {
    if (std::isfinite(y))
        y_ = std::clamp(y, 0.0, 1.0);
    const int n = dotCount_;
    // From the top (y = 1, dot 0) to the bottom (y = 0, the last dot).
    filledDot_ = n < 1 ? -1 : int(std::lround((1.0 - y_) * (n - 1)));
    Q_EMIT changed();
}
