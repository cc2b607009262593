#pragma once

#include <string_view>

namespace engine {

// The touch-control names of the flight: every writer of flight input (keyboard
// mapping, on-screen controls, bots) and the controller use these.
struct FlightControls {
    // Axes, each -1 .. +1.
    static constexpr std::string_view Roll = "Roll";          // -1 left, +1 right
    static constexpr std::string_view Pitch = "Pitch";        // -1 nose down, +1 nose up
    static constexpr std::string_view Yaw = "Yaw";            // -1 left, +1 right
    static constexpr std::string_view Throttle = "Throttle";  // a rate: +1 opens, -1 closes
    // Button: toggles the landing gear when pressed.
    static constexpr std::string_view Gear = "Gear";
};

} // namespace engine
