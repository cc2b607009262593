/*
 * One Mersenne Twister feeds every draw, so a seed fixes the whole sequence and each draw advances
 * it for all callers.
 */
#include "platform/core/Random.h"

#include "platform/core/Statics.h"

#include <random>
#include <utility>

namespace engine {

namespace {
std::mt19937& generator() {
    static std::mt19937 g(5489u);
    return g;
}
[[maybe_unused]] const bool registered = Statics::onReset([] { generator().seed(5489u); });
} // namespace

void Random::seed(uint32_t seed) { generator().seed(seed); }

int Random::range(int minInclusive, int maxInclusive) {
    // The distribution requires ordered bounds, so range(5, 1) draws from 1 to 5.
    if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
    return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(generator());
}

float Random::range(float min, float max) {
    if (min > max) std::swap(min, max);
    // For range(2, 6), a value of 0.25 gives 3.
    return min + (max - min) * value();
}

float Random::value() {
    return float(generator()() - std::mt19937::min()) / float(std::mt19937::max() - std::mt19937::min());
}

} // namespace engine
