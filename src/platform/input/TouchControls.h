#pragma once

#include "platform/input/KeyCode.h"

#include <string_view>

namespace engine {

// The touch-controls package: named on-screen buttons and axes, which the
// keyboard and a game controller can drive too, plus key queries.
class TouchControls {
public:
    static bool getButton(std::string_view name);
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);
    static float getAxis(std::string_view name);
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);

    // Written by on-screen controls and input backends.
    static void setButton(std::string_view name, bool down);
    static void setAxis(std::string_view name, float value);
};

} // namespace engine
