#pragma once

#include <cstdint>

namespace engine {

// Counts every change that can alter what a walk of the loaded scenes finds: an object
// made or gone, a destroy pending, an activation, a component added or removed, a scene
// swapped. A scan's result stays good while the count stands still.
class SceneChanges {
public:
    static uint64_t count() { return count_; }
    static void note() { ++count_; }

private:
    static inline uint64_t count_ = 0;
};

} // namespace engine
