#pragma once

namespace engine {

// Immediate-mode drawing of pictures on the screen, recorded each frame.
class Gui {
public:
    void beginFrame() {}
};

} // namespace engine
