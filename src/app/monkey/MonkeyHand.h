#pragma once

#include <cstdint>
#include <random>

namespace engine {
class Engine;
}

namespace app {

// The monkey's hands: now and then it presses a control the pointer can reach, as the
// scripts press one, and keeps changing the keys, buttons and axes it holds.
class MonkeyHand {
public:
    explicit MonkeyHand(std::uint32_t seed) : random_(seed) {}

    // One frame's worth of fidgeting, before the frame runs.
    void fidget(engine::Engine& engine);
    int presses() const { return presses_; }

private:
    void pressSomeControl(engine::Engine& engine);
    void changeKeys(engine::Engine& engine);
    void changeAxes(engine::Engine& engine);
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }

    std::mt19937 random_;
    int presses_ = 0;
};

} // namespace app
