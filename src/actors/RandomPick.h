#pragma once

#include "platform/core/Random.h"
#include "platform/core/math/Quaternion.h"

#include <vector>

// One entry chosen uniformly; the list must not be empty.
template <class T>
const T& pickAtRandom(const std::vector<T>& entries) {
    return entries[static_cast<size_t>(engine::Random::range(0, static_cast<int>(entries.size()) - 1))];
}

// An integer from -halfWidth to halfWidth - 1: a spot inside a spawner's square.
int randomSquareOffset(int halfWidth);

// Uniform over all orientations.
engine::Quaternion randomOrientation();
