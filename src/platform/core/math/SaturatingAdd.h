#pragma once

#include <limits>

namespace engine {

// a + b held at the int limits instead of wrapping round, so a reward added to a
// cash near the top leaves it at the top, never negative.
constexpr int saturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

} // namespace engine
