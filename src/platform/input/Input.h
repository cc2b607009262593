#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/input/KeyCode.h"

namespace engine {

// Keyboard and pointer queries for this frame.
class Input {
public:
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    // Screen pixels, origin at the bottom left.
    static Vector2 mousePosition();
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
};

} // namespace engine
