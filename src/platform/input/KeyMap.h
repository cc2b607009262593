#pragma once

#include "platform/input/KeyCode.h"

#include <array>
#include <functional>
#include <string_view>

namespace engine {

// The keyboard's flight controls, the same in the window, in scripts and for bots: keys that
// press touch buttons, and keys that move the flight axes. A held key moves its axis towards
// the key's deflection over a few tenths of a second (and back when let go), so a tap nudges
// and a hold turns steadily; the deflections are gentler than a stick's full throw, so holding
// a key turns at a pace a player can follow.
class KeyMap {
public:
    struct ButtonKey {
        KeyCode key;
        std::string_view button;
    };
    struct AxisKeys {
        std::string_view axis;
        std::array<KeyCode, 2> negative;
        std::array<KeyCode, 2> positive;
        float deflection;     // the axis value a held key reaches
        float rampSeconds;    // from centre to that deflection; 0 for at once
    };

    static constexpr std::array buttons{
        ButtonKey{KeyCode::Space, "Fire1"}, ButtonKey{KeyCode::X, "Fire2"}, ButtonKey{KeyCode::C, "Camera"},
        ButtonKey{KeyCode::B, "LookBack"}, ButtonKey{KeyCode::G, "Gear"},
    };
    static constexpr std::array axes{
        AxisKeys{"Roll", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}, 0.6f, 0.3f},
        AxisKeys{"Pitch", {KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S}, 0.5f, 0.3f},
        AxisKeys{"Yaw", {KeyCode::Q, KeyCode::Q}, {KeyCode::E, KeyCode::E}, 0.8f, 0.3f},
        AxisKeys{"Throttle", {KeyCode::LeftControl, KeyCode::F}, {KeyCode::LeftShift, KeyCode::R}, 1.f, 0.f},
    };
    // Letting go brings an axis back this much faster than pressing moved it out.
    static constexpr float returnSpeedUp = 2.f;

    // Moves each axis for the keys held now over dt seconds and writes those that changed,
    // so other writers (on-screen controls, a stick) keep their values while the keys rest.
    void update(const std::function<bool(KeyCode)>& held, float dt,
                const std::function<void(std::string_view, float)>& write);
    void reset() { values_ = {}; }

private:
    std::array<float, axes.size()> values_{};
};

} // namespace engine
