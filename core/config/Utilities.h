/*
 * Swaps two values, preferring a type's own swap over std::swap.
 */
#pragma once

#include <utility>

namespace Utilities {

template <class T>
void Swap(T& a, T& b) {
    using std::swap;
    swap(a, b);
}

}  // namespace Utilities
