/*
 * Turns held keys into axis values that ramp over time, stepping each stored value towards the
 * wanted one and writing it out when it changed.
 */
#include "platform/input/KeyMap.h"

#include "platform/core/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {

// Opposite keys held together cancel to 0.
float heldDirection(const KeyMap::AxisKeys& keys, const std::function<bool(KeyCode)>& held) {
    auto any = [&held](const std::array<KeyCode, 2>& pair) { return held(pair[0]) || held(pair[1]); };
    return (any(keys.positive) ? 1.f : 0.f) - (any(keys.negative) ? 1.f : 0.f);
}

// One step of the value towards the wanted deflection at the axis's rate.
float ramped(float value, float wanted, const KeyMap::AxisKeys& keys, float dt) {
    if (keys.rampSeconds <= 0.f) return wanted;
    const bool returning = std::fabs(wanted) < std::fabs(value) || wanted * value < 0.f;
    // Roll, 0.6 over 0.3 s, moves out at 2 per second and back at 4.
    const float rate = keys.deflection / keys.rampSeconds * (returning ? KeyMap::returnSpeedUp : 1.f);
    const float step = rate * dt;
    // Landing exactly on the target avoids overshoot and lets update's equality test stop the
    // writes.
    if (std::fabs(wanted - value) <= step) return wanted;
    return value + (wanted > value ? step : -step);
}

} // namespace

void KeyMap::update(const std::function<bool(KeyCode)>& held, float dt,
                    const std::function<void(std::string_view, float)>& write) {
    for (size_t i = 0; i < axes.size(); ++i) {
        const AxisKeys& keys = axes[i];
        const float next = ramped(values_[i], heldDirection(keys, held) * keys.deflection, keys, dt);
        if (next == values_[i]) continue;
        values_[i] = next;
        write(keys.axis, next);
    }
}

} // namespace engine
