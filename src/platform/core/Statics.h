#pragma once

#include <functional>

namespace engine {

// Process-wide statics register how to return to their start values, so every
// test (and every fresh engine) begins from a clean process state.
class Statics {
public:
    // Returns true so it can initialise a namespace-scope constant.
    static bool onReset(std::function<void()> reset);
    static void resetAll();
};

} // namespace engine
